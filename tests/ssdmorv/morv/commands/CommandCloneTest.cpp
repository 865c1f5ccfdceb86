/*
 * Checks that cloning a command keeps its state while the leaf class is given up for the base
 * class of its command set. Each row of a table supplies a function that builds and fills a
 * command, the exact class expected of the clone, and a function that compares the two. The single
 * test runs each row through clone() twice and also compares names, text and XML. The fill
 * functions use values that differ from field to field, so a field that is dropped, cut short or
 * swapped with another shows up. A field added to a command set needs a value and a comparison
 * here as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "morv/commands/ata/ReadDMAExtended.h"
#include "morv/commands/block/Read.h"
#include "morv/commands/linux_nvme_driver/NVMeReset.h"
#include "morv/commands/nvme/Read.h"
#include "morv/commands/oc_ssd/VectorChunkCopy.h"
#include "morv/commands/scsi/Read16.h"
#include "morv/core/XmlObject.h"

namespace morv {
namespace commands {
namespace {

// The transfer byte count of a SCSI command is set only by the leaves whose
// CDB carries a byte length; this one also has an LBA and a block count.
class ScsiRead16WithByteCount : public scsi::Read16 {
public:
    using scsi::Read16::recordTransferBytes;
};

// Does nothing because only its address matters: it gives the callback field a value that can be
// compared.
void noteCompletion(core::CompletionInfo*) {}

// Supplies an address for the context field; its value is not used.
int completionContext;

// Every field of the completion block, none left at its default.
void fillCompletionInfo(core::CompletionInfo& info) {
    info.context = &completionContext;
    info.callback = &noteCompletion;
    info.statusCode = -71;
    info.data = core::Payload(std::vector<uint8_t>{0x3C, 0x91, 0x07}.data(), 3);
    info.bytesTransferred = 0x2A5;
    info.elapsedMicroseconds = 81.25;
}

// Works on the common queueable base, so the block, NVMe and oc_ssd rows can share it. The name a
// stands for the copy and b for the original throughout.
void expectSameCompletionInfo(const core::QueueableCommand& copy,
                              const core::QueueableCommand& original) {
    const core::CompletionInfo& a = copy.getCompletionInfo();
    const core::CompletionInfo& b = original.getCompletionInfo();
    EXPECT_EQ(a.context, b.context);
    EXPECT_EQ(a.callback, b.callback);
    EXPECT_EQ(a.statusCode, b.statusCode);
    EXPECT_EQ(a.data.getData(), b.data.getData()) << "the payload shares its bytes";
    EXPECT_EQ(a.bytesTransferred, b.bytesTransferred);
    // Exact comparison suits this floating-point field, because cloning copies the value and does
    // no arithmetic on it.
    EXPECT_EQ(a.elapsedMicroseconds, b.elapsedMicroseconds);
}

void fillNvmeFields(nvme::Command& command) {
    for (size_t i = 0; i < command.getMutableNvmeCmd().size(); ++i) {
        // The cast keeps the low byte: index 0 gives 0xA1, index 1 gives 0xA8, and index 14 gives
        // 0x103, stored as 0x03. As 7 is odd, no value repeats within 256 entries, so a moved or
        // missing byte is noticed. The loop overwrites whatever earlier setters left in the array.
        command.getMutableNvmeCmd()[i] = static_cast<uint8_t>(0xA1 + 7 * i);
    }
    nvme::Flags& flags = command.getMutableFlags();
    // All flags are set together, though they contradict each other as a real transfer direction,
    // so that each one has to be copied.
    flags.dataIn = 1;
    flags.dataOut = 1;
    flags.dataNone = 1;
    flags.dataBi = 1;
    flags.admin = 1;
    flags.asynchronous = 1;
    command.setTransferBytes(0x6E00);
    fillCompletionInfo(command.getCompletionInfo());
}

// Takes the core base class so that it fits CloneCase::expectSame and can stand in the nvme row
// directly. The reference casts throw std::bad_cast if a command is of another set, which fails
// the test.
void expectSameNvmeFields(const core::Command& copyBase, const core::Command& originalBase) {
    const auto& copy = dynamic_cast<const nvme::Command&>(copyBase);
    const auto& original = dynamic_cast<const nvme::Command&>(originalBase);
    EXPECT_EQ(copy.getNvmeCmd(), original.getNvmeCmd());
    const nvme::Flags& a = copy.getFlags();
    const nvme::Flags& b = original.getFlags();
    // Gathering the flags in a vector shows all of them when one differs. Both lists must name the
    // flags in the same order.
    EXPECT_EQ(std::vector<int>({a.dataIn, a.dataOut, a.dataNone, a.dataBi, a.admin, a.asynchronous}),
              std::vector<int>({b.dataIn, b.dataOut, b.dataNone, b.dataBi, b.admin, b.asynchronous}));
    EXPECT_EQ(copy.getTransferBlocks(), original.getTransferBlocks());
    EXPECT_EQ(copy.getTransferBytes(), original.getTransferBytes());
    EXPECT_EQ(copy.getSubmissionQueueId(), original.getSubmissionQueueId());
    expectSameCompletionInfo(copy, original);
}

// One command family. A std::type_index is used because std::type_info cannot be copied into a
// vector; it has no default value, so a row has to name its class.
struct CloneCase {
    const char* family;
    std::function<std::unique_ptr<core::Command>()> make;
    // The class a clone has: the command set's base class.
    std::type_index cloneType;
    // The copy comes first and the original second; with both of the same type, swapped arguments
    // would compile.
    std::function<void(const core::Command& copy, const core::Command& original)> expectSame;
};

std::vector<CloneCase> cloneCases() {
    return {
        {"ata",
         [] {
             auto command = std::make_unique<ata::ReadDMAExtended>();
             // Fills all 48 bits with six different bytes, so a lost or exchanged byte changes the
             // address read back at the end of this row.
             command->setLba(0x5D3C19E2A7B4ull);
             command->setSectorCount(0x1234);
             // These fields are written straight into the two task files after the address and
             // count setters, each with its own value, so exchanging the current and previous
             // files would show. None of them may disturb the address, which is still expected
             // unchanged.
             ata::TaskFile& current = command->getMutableCurrentTaskFile();
             current.feature = 0x11;
             current.unused = 0x22;
             ata::TaskFile& previous = command->getMutablePreviousTaskFile();
             previous.feature = 0x33;
             previous.device = 0x44;
             previous.command = 0x55;
             previous.unused = 0x66;
             ata::Flags& flags = command->getMutableFlags();
             flags.dataIn = 1;
             flags.dataOut = 1;
             flags.dataNone = 1;
             flags.deviceDiagnostic = 1;
             flags.dma = 1;
             flags.extended = 1;
             flags.ignoreDriverLimitations = 1;
             // The one flag set to 0 among flags set to 1, so the row also notices a clone that
             // simply sets them all.
             flags.clearPriorStickyAbort = 0;
             // Differs from the sector count 0x1234 above, so a clone that worked out the block
             // count from the task file would fail.
             command->setTransferBlocks(0x0BCD);
             return command;
         },
         typeid(ata::Command),
         [](const core::Command& copyBase, const core::Command& originalBase) {
             const auto& copy = dynamic_cast<const ata::Command&>(copyBase);
             const auto& original = dynamic_cast<const ata::Command&>(originalBase);
             EXPECT_EQ(copy.getCurrentTaskFile(), original.getCurrentTaskFile());
             EXPECT_EQ(copy.getPreviousTaskFile(), original.getPreviousTaskFile());
             const ata::Flags& a = copy.getFlags();
             const ata::Flags& b = original.getFlags();
             EXPECT_EQ(std::vector<int>({a.dataIn, a.dataOut, a.dataNone, a.deviceDiagnostic, a.dma,
                                         a.extended, a.ignoreDriverLimitations,
                                         a.clearPriorStickyAbort}),
                       std::vector<int>({b.dataIn, b.dataOut, b.dataNone, b.deviceDiagnostic, b.dma,
                                         b.extended, b.ignoreDriverLimitations,
                                         b.clearPriorStickyAbort}));
             EXPECT_EQ(copy.getTransferBlocks(), original.getTransferBlocks());
             // Compared with the literal rather than the original, which also catches an address
             // that was already wrong before cloning.
             EXPECT_EQ(copy.getLba(), 0x5D3C19E2A7B4ull);
         }},
        {"block",
         [] {
             auto command = std::make_unique<block::Read>();
             command->getMutableFlags().read = 1;
             command->getMutableFlags().write = 1;
             command->getMutableFlags().asynchronous = 1;
             command->setTransferBlocks(0x91);
             // Needs more than 32 bits; cut to 32 it would read 0x66554433.
             command->setLba(0x7766554433ull);
             command->setTag(0xC0FFEE);
             fillCompletionInfo(command->getCompletionInfo());
             return command;
         },
         typeid(block::Command),
         [](const core::Command& copyBase, const core::Command& originalBase) {
             const auto& copy = dynamic_cast<const block::Command&>(copyBase);
             const auto& original = dynamic_cast<const block::Command&>(originalBase);
             const block::Flags& a = copy.getFlags();
             const block::Flags& b = original.getFlags();
             EXPECT_EQ(std::vector<int>({a.read, a.write, a.asynchronous}),
                       std::vector<int>({b.read, b.write, b.asynchronous}));
             EXPECT_EQ(copy.getTransferBlocks(), original.getTransferBlocks());
             EXPECT_EQ(copy.getLba(), original.getLba());
             EXPECT_EQ(copy.getTag(), 0xC0FFEEu);
             expectSameCompletionInfo(copy, original);
         }},
        {"linux_nvme_driver",
         [] {
             auto command = std::make_unique<linux_nvme_driver::NVMeReset>();
             command->setIoctlCode(0xBEEF7);
             return command;
         },
         typeid(linux_nvme_driver::Command),
         [](const core::Command& copy, const core::Command& original) {
             EXPECT_EQ(dynamic_cast<const linux_nvme_driver::Command&>(copy).getIoctlCode(),
                       dynamic_cast<const linux_nvme_driver::Command&>(original).getIoctlCode());
         }},
        {"nvme",
         [] {
             auto command = std::make_unique<nvme::Read>();
             // Comes before fillNvmeFields, which rewrites the whole command array, so the array
             // comparison sees the byte pattern and not this count.
             command->setNumberOfLogicalBlocks(0x2F);
             fillNvmeFields(*command);
             return command;
         },
         typeid(nvme::Command), &expectSameNvmeFields},
        {"oc_ssd",
         [] {
             auto command = std::make_unique<oc_ssd::VectorChunkCopy>();
             // Runs before the oc_ssd setters, so the pattern cannot overwrite anything they may
             // store in the command.
             fillNvmeFields(*command);
             command->setMetadata(core::Payload(std::vector<uint8_t>{0x5E, 0x6F}.data(), 2));
             // The two lists differ in length and contents, so a clone that exchanged them or used
             // one for both would fail.
             command->setLbaList({0x10, 0x2000, 0x30000});
             command->setDestinationList({0x44, 0x5500});
             return command;
         },
         typeid(oc_ssd::Command),
         [](const core::Command& copyBase, const core::Command& originalBase) {
             expectSameNvmeFields(copyBase, originalBase);
             const auto& copy = dynamic_cast<const oc_ssd::Command&>(copyBase);
             const auto& original = dynamic_cast<const oc_ssd::Command&>(originalBase);
             // Compares addresses, so the clone must share the metadata bytes and not hold an
             // equal copy.
             EXPECT_EQ(copy.getMetadata().getData(), original.getMetadata().getData());
             EXPECT_EQ(copy.getLbaList(), std::vector<uint64_t>({0x10, 0x2000, 0x30000}));
             EXPECT_EQ(copy.getDestinationList(), std::vector<uint64_t>({0x44, 0x5500}));
         }},
        {"scsi",
         [] {
             auto command = std::make_unique<ScsiRead16WithByteCount>();
             command->setLba(0x0102030405060708ull);
             command->setTransferLength(0x0A0B0C0D);
             // Larger than 32 bits, so a narrowed copy would read 0x34567890. It is also unrelated
             // to the block count 0x0A0B0C0D, which shows that the two are carried separately.
             command->recordTransferBytes(0x1234567890ull);
             command->getMutableFlags().dataIn = 1;
             command->getMutableFlags().dataOut = 1;
             command->getMutableFlags().dataNone = 1;
             return command;
         },
         typeid(scsi::Command),
         [](const core::Command& copyBase, const core::Command& originalBase) {
             const auto& copy = dynamic_cast<const scsi::Command&>(copyBase);
             const auto& original = dynamic_cast<const scsi::Command&>(originalBase);
             EXPECT_EQ(copy.getCdb().getData(), original.getCdb().getData())
                 << "the CDB is shared, as every payload";
             const scsi::Flags& a = copy.getFlags();
             const scsi::Flags& b = original.getFlags();
             EXPECT_EQ(std::vector<int>({a.dataIn, a.dataOut, a.dataNone}),
                       std::vector<int>({b.dataIn, b.dataOut, b.dataNone}));
             // The transfer length written into the command must come back as the block count,
             // also from the clone.
             EXPECT_EQ(copy.getTransferBlocks(), 0x0A0B0C0Du);
             EXPECT_EQ(copy.getTransferBytes(), 0x1234567890ull);
             EXPECT_EQ(copy.getLba(), 0x0102030405060708ull);
         }},
    };
}

// Gives the XML as a string so that two commands can be compared by their complete exported form.
std::string xmlText(const core::Command& command) {
    std::string text;
    command.toXml()->writeXml(text);
    return text;
}

TEST(CommandClone, EveryFamilyClonesEveryFieldIntoItsSetsBaseClass) {
    for (const CloneCase& row : cloneCases()) {
        SCOPED_TRACE(row.family);
        std::unique_ptr<core::Command> original = row.make();
        std::unique_ptr<core::Command> copy = original->clone();
        // Must come before typeid, which throws when it is applied to a dereferenced null pointer.
        // A failure here ends the whole test, including the families still to come.
        ASSERT_NE(copy, nullptr);
        // typeid looks at the object itself, so this demands exactly the base class; a clone that
        // was still the leaf class would fail, where a dynamic_cast would accept it.
        EXPECT_EQ(std::type_index(typeid(*copy)), row.cloneType);
        EXPECT_EQ(copy->getName(), original->getName());
        EXPECT_EQ(copy->getCommandSet(), original->getCommandSet());
        row.expectSame(*copy, *original);
        EXPECT_EQ(copy->toString(), original->toString());
        EXPECT_EQ(xmlText(*copy), xmlText(*original));

        // A clone of the clone is the same again.
        std::unique_ptr<core::Command> second = copy->clone();
        // Here clone() runs on the base-class object instead of the leaf. Comparing with the first
        // original, not with the copy, reveals a loss in either step.
        row.expectSame(*second, *original);
        EXPECT_EQ(second->toString(), original->toString());
    }
}

}  // namespace
}  // namespace commands
}  // namespace morv
