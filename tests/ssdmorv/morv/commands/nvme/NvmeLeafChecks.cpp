/*
 * Takes one table row at a time, builds a command through the row's factory and compares it with
 * the values in the row. Since each check makes its own command, no state passes between rows. The
 * expectations are non-fatal, so one run can report several mismatches, and the scoped trace ties
 * each to its row.
 */
#include "ssdmorv/morv/commands/nvme/NvmeLeafChecks.h"

#include <gtest/gtest.h>

#include "morv/commands/nvme/SubmissionEntry.h"

namespace nvme_checks {

using morv::commands::nvme::Flags;
using morv::commands::nvme::readDword;
using morv::commands::nvme::readOpcode;
using morv::commands::nvme::SubmissionEntry;

namespace {

// XORs a different repeated byte into each dword, so a setter that hits the wrong dword shows up:
// dword 1 gives 0xA4C2975B, dword 2 gives 0xA7C19458.
uint32_t pattern(unsigned dword) { return 0xA5C3965Au ^ (dword * 0x01010101u); }

bool sameFlags(const Flags& a, const Flags& b) {
    return a.dataIn == b.dataIn && a.dataOut == b.dataOut && a.dataNone == b.dataNone &&
           a.dataBi == b.dataBi && a.admin == b.admin && a.asynchronous == b.asynchronous;
}

}  // namespace

void checkConstruct(const Construct& row) {
    SCOPED_TRACE(row.className);
    std::unique_ptr<Command> command = row.make();
    EXPECT_EQ(command->getName(), row.name);
    EXPECT_EQ(command->getCommandSet(), "NVME");
    const SubmissionEntry& entry = command->getNvmeCmd();
    EXPECT_EQ(readOpcode(entry), row.opcode);
    const Flags& flags = command->getFlags();
    EXPECT_EQ(flags.admin, row.admin);
    EXPECT_EQ(flags.asynchronous, row.asynchronous);
    EXPECT_EQ(flags.dataIn, row.direction == Direction::In ? 1 : 0);
    EXPECT_EQ(flags.dataOut, row.direction == Direction::Out ? 1 : 0);
    EXPECT_EQ(flags.dataNone, row.direction == Direction::None ? 1 : 0);
    EXPECT_EQ(flags.dataBi, 0);
    EXPECT_EQ(command->getTransferBytes(), row.transferBytes);
    EXPECT_EQ(command->getTransferBlocks(), 0u);
    EXPECT_EQ(command->isVendorSpecific(), row.vendorSpecific);
}

void checkField(const Field& row) {
    SCOPED_TRACE(row.setter);
    std::unique_ptr<Command> command = row.make();
    SubmissionEntry& entry = command->getMutableNvmeCmd();
    // Starts at 1 to keep the opcode in dword 0. A row must therefore name a dword from 1 to 15,
    // because the expectations below assume the pattern is there.
    for (unsigned dword = 1; dword < 16; ++dword) {
        morv::commands::nvme::writeDword(entry, dword, pattern(dword));
    }
    const SubmissionEntry before = entry;
    const Flags flagsBefore = command->getFlags();

    const unsigned width = row.high - row.low + 1;
    const uint64_t fieldOnes = width >= 32 ? 0xFFFFFFFFull : (1ull << width) - 1;
    // An argument narrower than its field must leave the upper field bits zero. With high 15, low
    // 8 and argumentBits 4, mask is 0xFF00 but ones is 0x0F00.
    const uint64_t argumentOnes =
        row.argumentBits == 0 ? fieldOnes : (1ull << row.argumentBits) - 1;
    const uint32_t mask = static_cast<uint32_t>(fieldOnes << row.low);
    const uint32_t ones = static_cast<uint32_t>(argumentOnes << row.low);

    row.set(*command, ~0ull);
    EXPECT_EQ(readDword(entry, row.dword), (pattern(row.dword) & ~mask) | ones)
        << "all ones in dword " << row.dword;
    for (unsigned dword = 0; dword < 16; ++dword) {
        if (dword != row.dword) {
            EXPECT_EQ(readDword(entry, dword), readDword(before, dword)) << "dword " << dword;
        }
    }
    // Runs after the all-ones call on the same entry, so a setter that only ORs its bits in would
    // fail here.
    row.set(*command, 0);
    EXPECT_EQ(readDword(entry, row.dword), pattern(row.dword) & ~mask) << "zero";
    EXPECT_TRUE(sameFlags(command->getFlags(), flagsBefore)) << "setters never touch the flags";
}

void checkTransfer(const Transfer& row) {
    SCOPED_TRACE(row.setter);
    std::unique_ptr<Command> command = row.make();
    row.set(*command, row.argument);
    EXPECT_EQ(command->getTransferBytes(), row.transferBytes) << "argument " << row.argument;
    EXPECT_EQ(command->getTransferBlocks(), row.transferBlocks) << "argument " << row.argument;
}

}  // namespace nvme_checks
