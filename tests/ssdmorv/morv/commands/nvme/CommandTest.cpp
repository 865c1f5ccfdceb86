/*
 * Exercises the two base classes directly: Command, which holds the 64-byte entry, flags, transfer
 * sizes and completion data, and AdminCommand, which starts as an admin command without data and
 * adds setters for the entry's common fields. Setters write little-endian values into the entry,
 * while flags and sizes are kept beside it and never show up in its bytes. Cloning and assignment
 * work at the level of Command, so the concrete class is lost but its name and contents are
 * carried along.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "morv/commands/nvme/AdminCommand.h"
#include "morv/commands/nvme/Command.h"
#include "morv/commands/nvme/FirmwareCommit.h"
#include "morv/commands/nvme/Identify.h"
#include "morv/commands/nvme/SubmissionEntry.h"

namespace nvme_command_test {

using namespace morv::commands::nvme;

bool allZero(const SubmissionEntry& entry) {
    for (uint8_t byte : entry) {
        if (byte != 0) {
            return false;
        }
    }
    return true;
}

// Does nothing, because the clone test needs only a function address that it can compare.
void noteCompletion(morv::core::CompletionInfo*) {}

// A plain Command has no direction flag set, not even dataNone, unlike AdminCommand. The flags are
// summed so that one comparison with 0 covers all six.
TEST(NvmeCommand, NewCommandIsSixtyFourZeroBytesWithNoFlags) {
    Command command("Anything");
    EXPECT_TRUE(allZero(command.getNvmeCmd()));
    const Flags& flags = command.getFlags();
    EXPECT_EQ(flags.dataIn + flags.dataOut + flags.dataNone + flags.dataBi + flags.admin +
                  flags.asynchronous,
              0);
    EXPECT_EQ(command.getTransferBlocks(), 0u);
    EXPECT_EQ(command.getTransferBytes(), 0u);
    EXPECT_EQ(command.getSubmissionQueueId(), 0u);
    EXPECT_EQ(command.getCommandSet(), "NVME");
    EXPECT_EQ(command.getName(), "Anything");
    EXPECT_EQ(commandSetName, "NVME");
    // Checked at compile time, so changing the limit stops the build instead of failing a test.
    static_assert(constants::MAX_OUTSTANDING_AER == 16, "16 outstanding event requests");
}

// Code that reads Flags as raw bytes depends on the member order and on one byte per member.
// Inserting, widening or reordering members would move dataBi from offset 3 or asynchronous from
// offset 5.
TEST(NvmeCommand, FlagsAreSixBytesInWireOrder) {
    Command command("x");
    Flags& flags = command.getMutableFlags();
    flags.dataBi = 1;
    flags.asynchronous = 1;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&command.getFlags());
    EXPECT_EQ(bytes[3], 1);
    EXPECT_EQ(bytes[5], 1);
    EXPECT_EQ(bytes[0] + bytes[1] + bytes[2] + bytes[4], 0);
}

// Dword 1 starts at byte 4. Checking single bytes pins the order in memory, which readDword alone
// could hide if the writing and reading helpers were both changed.
TEST(NvmeCommand, NamespaceIdGoesToDwordOneLittleEndian) {
    Command command("x");
    command.setNamespaceId(0x12345678);
    const SubmissionEntry& entry = command.getNvmeCmd();
    EXPECT_EQ(entry[4], 0x78);
    EXPECT_EQ(entry[5], 0x56);
    EXPECT_EQ(entry[6], 0x34);
    EXPECT_EQ(entry[7], 0x12);
    EXPECT_EQ(readDword(entry, 1), 0x12345678u);
}

// The largest 32-bit size must come back unsigned, without sign extension, and must leave the
// entry untouched.
TEST(NvmeCommand, SetTransferBytesTakesThirtyTwoBits) {
    Command command("x");
    command.setTransferBytes(0xFFFFFFFFu);
    EXPECT_EQ(command.getTransferBytes(), 0xFFFFFFFFull);
    EXPECT_TRUE(allZero(command.getNvmeCmd()));
}

// The threshold is 0xC0 for admin commands and 0x80 for the others, and the cases sit on both
// sides of each. Opcode 0x80 alone decides nothing: it is vendor specific only when the admin flag
// is clear.
TEST(NvmeCommand, VendorSpecificThresholdDependsOnTheAdminFlag) {
    struct Case {
        bool admin;
        uint8_t opcode;
        bool vendorSpecific;
    };
    const Case cases[] = {
        {true, 0xC0, true},  {true, 0xBF, false},  {true, 0xFF, true},  {true, 0x80, false},
        {false, 0x80, true}, {false, 0x7F, false}, {false, 0xC0, true}, {false, 0x00, false},
    };
    for (const Case& c : cases) {
        Command command("x");
        command.getMutableFlags().admin = c.admin;
        writeOpcode(command.getMutableNvmeCmd(), c.opcode);
        // The opcode is converted to int for the message because a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(command.isVendorSpecific(), c.vendorSpecific)
            << "admin " << c.admin << " opcode " << int(c.opcode);
    }
}

// The clone is a Command and not an Identify, so Identify's own setters are out of reach on it,
// although it still reports that name.
TEST(NvmeCommand, CloneOfALeafIsAPlainCommandCarryingEverything) {
    Identify identify;
    identify.setCns(1);
    identify.setNamespaceId(7);
    int context = 0;
    morv::core::CompletionInfo& info = identify.getCompletionInfo();
    info.context = &context;
    info.callback = &noteCompletion;
    info.statusCode = 25;
    info.data = morv::core::Payload(4);
    info.elapsedMicroseconds = 12.5;

    std::unique_ptr<morv::core::Command> clone = identify.clone();
    // This is an ASSERT because the static_cast below is valid only if the object really is a
    // Command.
    ASSERT_EQ(typeid(*clone), typeid(Command));
    const Command& copy = static_cast<const Command&>(*clone);
    EXPECT_EQ(copy.getName(), "Identify");
    EXPECT_EQ(copy.getCommandSet(), "NVME");
    EXPECT_EQ(copy.getNvmeCmd(), identify.getNvmeCmd());
    EXPECT_EQ(copy.getFlags().dataIn, 1);
    EXPECT_EQ(copy.getFlags().admin, 1);
    EXPECT_EQ(copy.getTransferBytes(), 4096u);
    EXPECT_EQ(copy.getTransferBlocks(), 0u);

    const morv::core::CompletionInfo& copied = copy.getCompletionInfo();
    EXPECT_EQ(copied.context, &context);
    EXPECT_EQ(copied.callback, &noteCompletion);
    EXPECT_EQ(copied.statusCode, 25);
    EXPECT_EQ(copied.elapsedMicroseconds, 12.5);
    // Equal addresses mean that the clone did not copy the payload: both commands refer to the
    // same bytes.
    EXPECT_EQ(copied.data.getData(), info.data.getData()) << "the payload shares its bytes";
}

// The cast selects Command's assignment, which overwrites the name too. The target stays an
// AdminCommand object but now calls itself "FirmwareActivate".
TEST(NvmeCommand, CopyOntoAnotherClassTakesItsNameAndSet) {
    FirmwareCommit commit;
    commit.setFirmwareSlot(2);
    AdminCommand target;
    static_cast<Command&>(target) = commit;
    EXPECT_EQ(target.getName(), "FirmwareActivate");
    EXPECT_EQ(target.getCommandSet(), "NVME");
    EXPECT_EQ(target.getNvmeCmd(), commit.getNvmeCmd());
    EXPECT_EQ(target.getFlags().dataNone, 1);
}

TEST(NvmeAdminCommand, StartsAsNonDataAdminWithAZeroEntry) {
    AdminCommand command;
    EXPECT_EQ(command.getName(), "AdminCommand");
    EXPECT_TRUE(allZero(command.getNvmeCmd()));
    const Flags& flags = command.getFlags();
    EXPECT_EQ(flags.admin, 1);
    EXPECT_EQ(flags.dataNone, 1);
    EXPECT_EQ(flags.dataIn + flags.dataOut + flags.dataBi + flags.asynchronous, 0);
    EXPECT_FALSE(command.isDataIn());
}

// dataIn, dataOut and dataNone exclude one another. dataBi and asynchronous are set beforehand to
// show that a change of direction does not clear them.
TEST(NvmeAdminCommand, DirectionSettersPickOneAndLeaveTheOtherFlags) {
    AdminCommand command;
    command.getMutableFlags().dataBi = 1;
    command.getMutableFlags().asynchronous = 1;

    command.setDataOut();
    EXPECT_EQ(command.getFlags().dataOut, 1);
    EXPECT_EQ(command.getFlags().dataNone, 0);
    EXPECT_EQ(command.getFlags().dataIn, 0);

    command.setDataIn();
    EXPECT_TRUE(command.isDataIn());
    EXPECT_EQ(command.getFlags().dataOut, 0);

    command.setDataNone();
    EXPECT_EQ(command.getFlags().dataNone, 1);
    EXPECT_EQ(command.getFlags().dataIn + command.getFlags().dataOut, 0);
    EXPECT_EQ(command.getFlags().dataBi, 1);
    EXPECT_EQ(command.getFlags().asynchronous, 1);
    EXPECT_EQ(command.getFlags().admin, 1);
}

TEST(NvmeAdminCommand, FieldSettersWriteTheirPlaceInTheEntry) {
    AdminCommand command;
    command.setOpcode(0xC5);
    command.setDword10(0x10101010);
    command.setDword11(0x11111111);
    command.setDword12(0x12121212);
    command.setDword13(0x13131313);
    command.setDword14(0x14141414);
    command.setDword15(0x15151515);
    command.setMetadataPointer(0x0403020104030201ull);
    command.setPrpEntry1(0x0605040306050403ull);
    command.setPrpEntry2(0x0807060508070605ull);

    const SubmissionEntry& entry = command.getNvmeCmd();
    EXPECT_EQ(entry[0], 0xC5);
    // Dword n was given the byte 0x10 + n - 10 four times over, so dword 12 must read 0x12 *
    // 0x01010101 = 0x12121212. A setter writing to the wrong dword would break the pattern.
    for (unsigned dword = 10; dword <= 15; ++dword) {
        EXPECT_EQ(readDword(entry, dword), 0x01010101u * (0x10 + dword - 10)) << dword;
    }
    EXPECT_EQ(readDword(entry, 4), 0x04030201u);
    EXPECT_EQ(readDword(entry, 5), 0x04030201u);
    EXPECT_EQ(entry[16], 0x01);
    EXPECT_EQ(readDwordPair(entry, 6), 0x0605040306050403ull);
    EXPECT_EQ(entry[24], 0x03);
    EXPECT_EQ(readDwordPair(entry, 8), 0x0807060508070605ull);
    EXPECT_EQ(entry[32], 0x05);
    // Dwords 1 to 3 have no setter in this test, so any bit found there would have spilled over
    // from a neighbour.
    EXPECT_EQ(readDword(entry, 1) | readDword(entry, 2) | readDword(entry, 3), 0u);
    EXPECT_TRUE(command.isVendorSpecific());
}

}  // namespace nvme_command_test
