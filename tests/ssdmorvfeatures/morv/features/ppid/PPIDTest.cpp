/*
 * Drives the PPID feature against a scripted command path, so that the bytes of each command can
 * be checked without a drive. A test prepares device properties, builds a PPID on the device,
 * calls setPPID or getPPID and then inspects the recorded commands in the shared State. The ATA
 * fixture keeps the last written page and hands it back on a read, which makes round trips
 * possible. The NVMe fixture needs no read script, because the text is taken from a device
 * property. The command sets have to be attached before the PPID is built, since its constructor
 * already settles the protocol.
 */
#include "morv/features/ppid/PPID.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ScriptedPath.h"
#include "morv/commands/nvme/SubmissionEntry.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "support/core/StringLogCapture.h"
#include "support/features/MadeUpQuirkLine.h"

namespace morv {
namespace features {
namespace ppid {
namespace {

using product_identifiers::setBoolProperty;
using test::ScriptedPath;
using test::asAta;
using test::asNvme;

// A device with the Vaxel flag and nothing else: enough to pass the first check, but a command set
// still has to be attached before a read or write can succeed.
std::shared_ptr<core::Device> vaxelDevice() {
    auto device = std::make_shared<core::Device>();
    setBoolProperty(device->getProperties(), core::attributes::Vaxel(), true);
    return device;
}

// Several faults are present at once, and each step clears the one just reported, which uncovers
// the next: not a Vaxel drive, RAID volume, disable logical state, then no command set. Reordering
// the checks in the feature would change which status comes first.
TEST(PPIDChecksTest, ChecksRunInOrderAndTheProtocolIsChosenOnce) {
    test::StringLogCapture log;
    auto device = std::make_shared<core::Device>();
    setBoolProperty(device->getProperties(), core::attributes::RAID(), true);
    core::setProperty(device->getProperties(), core::Property(core::attributes::ErrorString(), "bad"));
    PPID feature(device);
    // No command set is bound, and the message is logged by the constructor, before any read or
    // write is tried.
    EXPECT_EQ(1, log.count("Drive has an unsupported protocol."));
    std::string text = "kept";
    EXPECT_EQ(status::driveNotVaxelSsd(), feature.getPPID(text));
    setBoolProperty(device->getProperties(), core::attributes::Vaxel(), true);
    EXPECT_EQ(status::cannotRunOnRaidVolume(), feature.setPPID("ABC"));
    device->removeProperty(core::attributes::RAID());
    EXPECT_EQ(status::driveDisableLogicalState(), feature.canRun());
    device->removeProperty(core::attributes::ErrorString());
    EXPECT_EQ(core::status::commandSetNotSupported(), feature.getPPID(text));
    // None of the refused reads may touch the caller's string.
    EXPECT_EQ("kept", text);
}

class PPIDAtaTest : public ::testing::Test {
protected:
    PPIDAtaTest() {
        // Plays the drive: a 0x3F write replaces the stored page, and a command on log address
        // 0x9A gets that page and readStatus. Other commands keep the default answer, success with
        // no data, so the reads that come before the PPID page do not disturb the test.
        state->script = [this](const core::Command& command, const core::Payload& in, core::CommandResult& record) {
            const auto& ata = dynamic_cast<const commands::ata::Command&>(command);
            if (ata.getCurrentTaskFile().command == 0x3F) {
                page = core::Payload(in.getData(), in.getSize());
            } else if (ata.getCurrentTaskFile().lbaLow == 0x9A) {
                record.setOutputPayload(core::Payload(page.getData(), page.getSize()));
                record.setStatus(readStatus);
            }
        };
    }

    std::shared_ptr<core::Device> device = vaxelDevice();
    // Both command sets are offered, yet the tests of this fixture expect ATA commands, so ATA has
    // to win when a device has both.
    std::shared_ptr<ScriptedPath::State> state = ScriptedPath::attach(*device, {"ATA", "NVME"});
    // Starts as a full sector; a test can replace it with a shorter page to imitate a truncated
    // answer.
    core::Payload page{512};
    core::Status readStatus;
};

TEST_F(PPIDAtaTest, WritesTheTextInAtaStringOrderAndReadsItBack) {
    PPID feature(device);
    ASSERT_EQ(core::status::completedSuccessfully(), feature.setPPID("ABC"));
    ASSERT_EQ(1u, state->sent.size());
    const auto& write = asAta(state->sent[0])->getCurrentTaskFile();
    EXPECT_EQ(0x3F, write.command);
    EXPECT_EQ(0x9A, write.lbaLow);
    EXPECT_EQ(1, write.count);
    EXPECT_EQ(0, write.lbaMid);
    ASSERT_EQ(512u, page.getSize());
    // "ABC" is padded with a blank to an even length and each pair is swapped: "AB" becomes "BA",
    // "C " becomes " C".
    EXPECT_EQ(0, std::memcmp(page.getData(), "BA C", 4));
    // The padding on the drive goes no further than the last pair. The remaining bytes must be
    // zero, and the blanks up to 24 characters appear when the text is read.
    for (uint32_t index = 4; index < 512; ++index) {
        ASSERT_EQ(0, page.getData()[index]) << index;
    }
    std::string text;
    ASSERT_EQ(core::status::completedSuccessfully(), feature.getPPID(text));
    EXPECT_EQ("ABC" + std::string(21, ' '), text);
}

TEST_F(PPIDAtaTest, LengthLimitAndCharacterRepair) {
    PPID feature(device);
    // One character over the limit is refused outright, not cut to 24, and no command is sent.
    EXPECT_EQ(status::invalidPpid(), feature.setPPID(std::string(25, 'A')));
    EXPECT_TRUE(state->sent.empty());
    // Exactly 24 characters, 3 + 21, so the length passes. The '~' is replaced by a blank, while
    // lower-case letters are kept.
    ASSERT_EQ(core::status::completedSuccessfully(), feature.setPPID("ab~" + std::string(21, 'Z')));
    std::string text;
    ASSERT_EQ(core::status::completedSuccessfully(), feature.getPPID(text));
    EXPECT_EQ("ab " + std::string(21, 'Z'), text);
}

TEST_F(PPIDAtaTest, APageWithoutSectorSizeIs512Bytes) {
    // A sector size of zero would otherwise make an empty page; the write has to fall back to 512
    // bytes.
    core::setProperty(device->getProperties(), core::Property(core::attributes::SectorSize(), uint32_t(0)));
    PPID feature(device);
    ASSERT_EQ(core::status::completedSuccessfully(), feature.setPPID("ABCDE"));
    EXPECT_EQ(512u, page.getSize());
    // Five characters become three pairs: "AB" to "BA", "CD" to "DC", and "E" with its padding
    // blank to " E".
    EXPECT_EQ(0, std::memcmp(page.getData(), "BADC E", 6));
}

TEST_F(PPIDAtaTest, AShortOrFailedReadLeavesTheTextAlone) {
    PPID feature(device);
    std::string text = "kept";
    // One byte less than the 24 characters of the field. The command itself succeeds here, so the
    // refusal comes from the length alone.
    page = core::Payload(23);
    EXPECT_EQ(status::failedRetrieveDataDevice(), feature.getPPID(text));
    EXPECT_EQ("kept", text);
    // The page is still too short, but now the drive's own status is returned, which shows that
    // the status is judged before the length.
    readStatus = core::Status(0, 5, "failed");
    EXPECT_EQ(core::Status(0, 5, ""), feature.getPPID(text));
    EXPECT_EQ("kept", text);
}

class PPIDNvmeTest : public ::testing::Test {
protected:
    void setVendorArea(uint32_t size) {
        core::Payload area(size);
        // The four bytes lie at offsets 20 to 23, so a smaller area must not be written to.
        if (size >= 24) {
            std::memcpy(area.getData() + 20, "P\0Q7", 4);
        }
        device->setProperty(core::Property(core::attributes::VendorUniqueIdentifyPayload(), area));
    }

    std::shared_ptr<core::Device> device = vaxelDevice();
    std::shared_ptr<ScriptedPath::State> state = ScriptedPath::attach(*device, {"NVME"});
};

// The product and the SMI flag decide two things independently: the order of the three characters
// in dword 13 and the subcommand in dword 12. One device serves all cases, so both properties are
// overwritten and the record is cleared before a new PPID is built.
TEST_F(PPIDNvmeTest, PacksThreeCharactersByDriveKind) {
    struct Case {
        std::string text;
        bool smi;
        std::string product;
        uint32_t dword13;
        uint8_t subcommand;
    };
    // With SMI, "A01" packs as 0x00413031, first character highest; without it as 0x00313041,
    // first character lowest. Blanks at either end and the control character are dropped before
    // packing. "lovul" and "SOGUR" show that the product is compared without regard to case. The
    // literal with \x01 is split because a hex escape would otherwise swallow the following "01".
    const Case cases[] = {
        {" A01", true, "Lemal", 0x00413031, 0x27},  {"A01 ", false, "lovul", 0x00313041, 0x27},
        {"A\x01" "01", false, "SOGUR", 0x00313041, 0x27}, {"A01", false, "Kinik", 0x00313041, 0x27},
        {"A01", false, "Lorok", 0x00313041, 0x20},
    };
    for (const Case& c : cases) {
        setBoolProperty(device->getProperties(), core::attributes::SMI(), c.smi);
        core::setProperty(device->getProperties(), core::Property(core::attributes::Product(), c.product));
        state->sent.clear();
        PPID feature(device);
        ASSERT_EQ(core::status::completedSuccessfully(), feature.setPPID(c.text)) << c.product;
        ASSERT_EQ(1u, state->sent.size());
        const auto& entry = asNvme(state->sent[0])->getNvmeCmd();
        EXPECT_EQ(0xC0, commands::nvme::readOpcode(entry));
        EXPECT_EQ(0x80u, commands::nvme::readDword(entry, 10));
        EXPECT_EQ(c.subcommand, commands::nvme::readDword(entry, 12)) << c.product;
        EXPECT_EQ(c.dword13, commands::nvme::readDword(entry, 13)) << c.product;
        // Dword 1 is the namespace ID; the write addresses no namespace and carries no data,
        // because the text travels in dword 13.
        EXPECT_EQ(0u, commands::nvme::readDword(entry, 1));
        EXPECT_EQ(0u, state->sent[0].input.getSize());
    }
}

// The same product name is written twice, before and after it is given the quirk, so the change
// from 0x20 to 0x27 can come from nothing but the catalog entry.
TEST_F(PPIDNvmeTest, ALineGivenTheOwnSubcommandQuirkInTheCatalogWritesWithIt) {
    core::setProperty(device->getProperties(),
                      core::Property(core::attributes::Product(), test::MadeUpQuirkLine::name()));
    const auto subcommandOfOneWrite = [this]() {
        state->sent.clear();
        EXPECT_EQ(core::status::completedSuccessfully(), PPID(device).setPPID("A01"));
        // When there is not exactly one command, the lambda returns a value that matches neither
        // expected subcommand.
        return state->sent.size() == 1 ? commands::nvme::readDword(asNvme(state->sent[0])->getNvmeCmd(), 12) : ~0u;
    };
    EXPECT_EQ(0x20u, subcommandOfOneWrite());
    test::MadeUpQuirkLine line(product_identifiers::vaxel_ssd::catalog::Quirk::ppidOwnSubcommand);
    EXPECT_EQ(0x27u, subcommandOfOneWrite());
}

// The lengths lie on both sides of three, and 24 is included because it is valid on ATA. The
// message speaks of 24 characters on NVMe as well.
TEST_F(PPIDNvmeTest, OnlyExactlyThreeCharactersAreWritten) {
    PPID feature(device);
    for (const std::string& text : std::vector<std::string>{"A0", "A012", "", std::string(24, 'A')}) {
        core::Status result = feature.setPPID(text);
        EXPECT_EQ(status::invalidPpid(), result) << text;
        EXPECT_EQ("Invalid PPID. Max size is 24 characters", result.getMessage());
    }
    EXPECT_TRUE(state->sent.empty());
}

TEST_F(PPIDNvmeTest, ReadsFourRawBytesOfTheVendorArea) {
    PPID feature(device);
    std::string text = "kept";
    // One byte below the required size, although offsets 20 to 23 are filled: the size of the
    // whole area is checked, not just the bytes that are read.
    setVendorArea(1023);
    EXPECT_EQ(status::failedRetrieveDataDevice(), feature.getPPID(text));
    EXPECT_EQ("kept", text);
    setVendorArea(1024);
    ASSERT_EQ(core::status::completedSuccessfully(), feature.getPPID(text));
    // The length is given explicitly because a string built from the literal alone would end at
    // the zero byte. The read neither stops there nor pads to 24 characters.
    EXPECT_EQ(std::string("P\0Q7", 4), text);
    EXPECT_TRUE(state->sent.empty());
}

}  // namespace
}  // namespace ppid
}  // namespace features
}  // namespace morv
