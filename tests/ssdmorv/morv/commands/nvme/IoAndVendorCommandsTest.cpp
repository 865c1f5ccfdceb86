/*
 * Checks the NVMe I/O commands and a group of vendor specific admin commands with the same
 * table-driven scheme: constructor results, the bit ranges of setters and the transfer size
 * derived from a count. Block commands size their transfer in logical blocks, while the others
 * here use bytes, and some commands store a count without any transfer following from it. The
 * hand-written tests at the end cover what a table row does not show, such as repeated calls,
 * independent flag bits and fixed dwords that must survive.
 */
#include <gtest/gtest.h>

#include "morv/commands/nvme/Compare.h"
#include "morv/commands/nvme/DatasetManagement.h"
#include "morv/commands/nvme/EyeDiagram.h"
#include "morv/commands/nvme/Flush.h"
#include "morv/commands/nvme/Read.h"
#include "morv/commands/nvme/ReservationAcquire.h"
#include "morv/commands/nvme/ReservationRegister.h"
#include "morv/commands/nvme/ReservationRelease.h"
#include "morv/commands/nvme/ReservationReport.h"
#include "morv/commands/nvme/SubmissionEntry.h"
#include "morv/commands/nvme/TestCmdRead.h"
#include "morv/commands/nvme/TestCmdWrite.h"
#include "morv/commands/nvme/VUChangeDefinition.h"
#include "morv/commands/nvme/VUNonDataCommand.h"
#include "morv/commands/nvme/VUReadCommand.h"
#include "morv/commands/nvme/VUStartForceFlush.h"
#include "morv/commands/nvme/VUStopForceFlush.h"
#include "morv/commands/nvme/Verify.h"
#include "morv/commands/nvme/Write.h"
#include "morv/commands/nvme/WriteUncorrectable.h"
#include "morv/commands/nvme/WriteZeroes.h"
#include "morv/commands/nvme/ZoneAppend.h"
#include "morv/commands/nvme/ZoneManagement.h"
#include "ssdmorv/morv/commands/nvme/NvmeLeafChecks.h"

namespace io_and_vendor_commands_test {

using namespace morv::commands::nvme;
using namespace nvme_checks;

constexpr Direction In = Direction::In;
constexpr Direction Out = Direction::Out;
constexpr Direction None = Direction::None;

// I/O opcodes overlap the admin ones, so the admin column matters: 0x02 is Read here but
// GetLogPage among the admin commands. The opcodes stay below 0x80, where the vendor range for
// non-admin commands begins. The reservation commands have fixed payloads of 8-byte keys, two for
// register and acquire (16 bytes) and one for release (8 bytes). The direction does not always
// follow the low two opcode bits: 0x79 ends in 01, like Write, yet ZoneManagement starts as None.
TEST(NvmeIoCommands, ConstructorsBuildTheirCommand) {
    // class, command name, opcode, admin, direction, transfer bytes, vendor specific
    const Construct rows[] = {
        {"Flush", NVME_MAKE(Flush), "Flush", 0x00, 0, None, 0, false},
        {"Write", NVME_MAKE(Write), "Write", 0x01, 0, Out, 0, false},
        {"Read", NVME_MAKE(Read), "Read", 0x02, 0, In, 0, false},
        {"WriteUncorrectable", NVME_MAKE(WriteUncorrectable), "WriteUncorrectable", 0x04, 0, None,
         0, false},
        {"Compare", NVME_MAKE(Compare), "Compare", 0x05, 0, Out, 0, false},
        {"WriteZeroes", NVME_MAKE(WriteZeroes), "WriteZeroes", 0x08, 0, None, 0, false},
        {"DatasetManagement", NVME_MAKE(DatasetManagement), "DatasetManagement", 0x09, 0, Out, 0,
         false},
        {"Verify", NVME_MAKE(Verify), "Verify", 0x0C, 0, None, 0, false},
        {"ReservationRegister", NVME_MAKE(ReservationRegister), "ReservationRegister", 0x0D, 0, Out,
         16, false},
        {"ReservationReport", NVME_MAKE(ReservationReport), "ReservationReport", 0x0E, 0, In, 0,
         false},
        {"ReservationAcquire", NVME_MAKE(ReservationAcquire), "ReservationAcquire", 0x11, 0, Out,
         16, false},
        {"ReservationRelease", NVME_MAKE(ReservationRelease), "ReservationRelease", 0x15, 0, Out, 8,
         false},
        {"ZoneAppend", NVME_MAKE(ZoneAppend), "ZoneAppend", 0x55, 0, Out, 0, false},
        {"ZoneManagement", NVME_MAKE(ZoneManagement), "ZoneManagement", 0x79, 0, None, 0, false},
    };
    // Guards against a row being dropped, which the loop alone would not notice. A new I/O command
    // class means raising the number.
    EXPECT_EQ(std::size(rows), 14u);
    for (const Construct& row : rows) {
        checkConstruct(row);
    }
}

// These are admin commands with opcodes from 0xC0 upwards, which is what makes isVendorSpecific
// true for them. VUChangeDefinition and EyeDiagram have their size from the constructor; the
// others report 0 bytes until a count setter runs or because they move nothing.
TEST(NvmeVendorCommands, ConstructorsBuildTheirCommand) {
    const Construct rows[] = {
        {"VUNonDataCommand", NVME_MAKE(VUNonDataCommand), "VUNonDataCommand", 0xC0, 1, None, 0,
         true},
        {"VUReadCommand", NVME_MAKE(VUReadCommand), "VUReadCommand", 0xC2, 1, In, 0, true},
        {"VUChangeDefinition", NVME_MAKE(VUChangeDefinition), "VUChangeDefinition", 0xCD, 1, Out,
         512, true},
        {"TestCmdWrite", NVME_MAKE(TestCmdWrite), "TestCmdWrite", 0xE1, 1, Out, 0, true},
        {"TestCmdRead", NVME_MAKE(TestCmdRead), "TestCmdRead", 0xE2, 1, In, 0, true},
        {"EyeDiagram", NVME_MAKE(EyeDiagram), "EyeDiagram", 0xF2, 1, In, 4096, true},
        {"VUStartForceFlush", NVME_MAKE(VUStartForceFlush), "VUStartForceFlush", 0xF3, 1, None, 0,
         true},
        {"VUStopForceFlush", NVME_MAKE(VUStopForceFlush), "VUStopForceFlush", 0xF4, 1, None, 0,
         true},
    };
    for (const Construct& row : rows) {
        checkConstruct(row);
    }
}

// EyeDiagram's dword 10 agrees with its transfer size, 1024 dwords * 4 = 4096 bytes. In
// VUChangeDefinition dword 10 holds 1 although 512 bytes are sent, so it cannot be read as a dword
// count there.
TEST(NvmeVendorCommands, ConstructorsFillTheirFixedDwords) {
    VUChangeDefinition change;
    EXPECT_EQ(readDword(change.getNvmeCmd(), 10), 1u);
    EyeDiagram eye;
    EXPECT_EQ(readDword(eye.getNvmeCmd(), 10), 1024u);
    EXPECT_EQ(readDword(eye.getNvmeCmd(), 12), 10u);
    // Dwords 10 and 12 are left out because a constructor fills them. Combining both commands with
    // OR needs just one comparison for each dword.
    for (unsigned dword : {1u, 11u, 13u, 14u, 15u}) {
        EXPECT_EQ(readDword(change.getNvmeCmd(), dword) | readDword(eye.getNvmeCmd(), dword), 0u);
    }
}

// Dword 12 is the crowded one: retry in bit 31, unit access in bit 30, protection in bits 29 to
// 26, deallocate in bit 25, directive type in bits 23 to 20 and the block count in bits 15 to 0.
// Each setter must leave its neighbours alone, so that calls can come in any order. In
// setNumberOfRanges the last value, 8, means that the whole dword is replaced but only the low
// eight bits of the argument are kept: 0x1FF is stored as 0x000000FF.
TEST(NvmeIoCommands, FieldSettersReplaceOnlyTheirBits) {
    // The read and write family, one row per cell marked in its table.
    const Field rows[] = {
        NVME_FIELD(Read, setNumberOfLogicalBlocks, 12, 15, 0),
        NVME_FIELD(Read, setLimitedRetry, 12, 31, 31),
        NVME_FIELD(Read, setForceUnitAccess, 12, 30, 30),
        NVME_FIELD(Read, setProtectionInformationField, 12, 29, 26),
        NVME_FIELD(Read, setAccessFrequency, 13, 3, 0),
        NVME_FIELD(Read, setAccessLatency, 13, 5, 4),
        NVME_FIELD(Read, setSequentialRequest, 13, 6, 6),
        NVME_FIELD(Read, setIncompressible, 13, 7, 7),
        NVME_FIELD(Read, setInitialReferenceTag, 14, 31, 0),
        NVME_FIELD(Read, setApplicationTag, 15, 15, 0),
        NVME_FIELD(Read, setApplicationTagMask, 15, 31, 16),

        NVME_FIELD(Write, setNumberOfLogicalBlocks, 12, 15, 0),
        NVME_FIELD(Write, setLimitedRetry, 12, 31, 31),
        NVME_FIELD(Write, setForceUnitAccess, 12, 30, 30),
        NVME_FIELD(Write, setProtectionInformationField, 12, 29, 26),
        NVME_FIELD(Write, setDirectiveType, 12, 23, 20),
        NVME_FIELD(Write, setAccessFrequency, 13, 3, 0),
        NVME_FIELD(Write, setAccessLatency, 13, 5, 4),
        NVME_FIELD(Write, setSequentialRequest, 13, 6, 6),
        NVME_FIELD(Write, setIncompressible, 13, 7, 7),
        NVME_FIELD(Write, setDirectiveSpecific, 13, 31, 16),
        NVME_FIELD(Write, setInitialReferenceTag, 14, 31, 0),
        NVME_FIELD(Write, setApplicationTag, 15, 15, 0),
        NVME_FIELD(Write, setApplicationTagMask, 15, 31, 16),

        NVME_FIELD(Compare, setNumberOfLogicalBlocks, 12, 15, 0),
        NVME_FIELD(Compare, setLimitedRetry, 12, 31, 31),
        NVME_FIELD(Compare, setForceUnitAccess, 12, 30, 30),
        NVME_FIELD(Compare, setProtectionInformationField, 12, 29, 26),
        NVME_FIELD(Compare, setInitialReferenceTag, 14, 31, 0),
        NVME_FIELD(Compare, setApplicationTag, 15, 15, 0),
        NVME_FIELD(Compare, setApplicationTagMask, 15, 31, 16),

        NVME_FIELD(Verify, setNumberOfLogicalBlocks, 12, 15, 0),
        NVME_FIELD(Verify, setLimitedRetry, 12, 31, 31),
        NVME_FIELD(Verify, setForceUnitAccess, 12, 30, 30),
        NVME_FIELD(Verify, setProtectionInformationField, 12, 29, 26),
        NVME_FIELD(Verify, setInitialReferenceTag, 14, 31, 0),
        NVME_FIELD(Verify, setApplicationTag, 15, 15, 0),
        NVME_FIELD(Verify, setApplicationTagMask, 15, 31, 16),

        NVME_FIELD(WriteZeroes, setNumberOfLogicalBlocks, 12, 15, 0),
        NVME_FIELD(WriteZeroes, setLimitedRetry, 12, 31, 31),
        NVME_FIELD(WriteZeroes, setForceUnitAccess, 12, 30, 30),
        NVME_FIELD(WriteZeroes, setProtectionInformationField, 12, 29, 26),
        NVME_FIELD(WriteZeroes, setDeallocate, 12, 25, 25),
        NVME_FIELD(WriteZeroes, setInitialReferenceTag, 14, 31, 0),
        NVME_FIELD(WriteZeroes, setApplicationTag, 15, 15, 0),
        NVME_FIELD(WriteZeroes, setApplicationTagMask, 15, 31, 16),

        NVME_FIELD(ZoneAppend, setNumberOfLogicalBlocks, 12, 15, 0),
        NVME_FIELD(ZoneAppend, setLimitedRetry, 12, 31, 31),
        NVME_FIELD(ZoneAppend, setForceUnitAccess, 12, 30, 30),
        NVME_FIELD(ZoneAppend, setProtectionInformationField, 12, 29, 26),
        NVME_FIELD(ZoneAppend, setInitialReferenceTag, 14, 31, 0),
        NVME_FIELD(ZoneAppend, setApplicationTag, 15, 15, 0),
        NVME_FIELD(ZoneAppend, setApplicationTagMask, 15, 31, 16),

        NVME_FIELD(WriteUncorrectable, setNumberOfLogicalBlocks, 12, 15, 0),

        NVME_FIELD(DatasetManagement, setNumberOfRanges, 10, 31, 0, 8),
        NVME_FIELD(DatasetManagement, setAttributeIntegralDatasetForRead, 11, 0, 0),
        NVME_FIELD(DatasetManagement, setAttributeIntegralDatasetForWrite, 11, 1, 1),
        NVME_FIELD(DatasetManagement, setAttributeDeallocate, 11, 2, 2),
        NVME_FIELD(ReservationRegister, setRegistrationAction, 10, 2, 0),
        NVME_FIELD(ReservationRegister, setIgnoreExistingKey, 10, 3, 3),
        NVME_FIELD(ReservationRegister, setChangePersistThroughPowerLoss, 10, 31, 30),
        NVME_FIELD(ReservationAcquire, setAcquireAction, 10, 2, 0),
        NVME_FIELD(ReservationAcquire, setIgnoreExistingKey, 10, 3, 3),
        NVME_FIELD(ReservationAcquire, setReservationType, 10, 15, 8),
        NVME_FIELD(ReservationRelease, setReleaseAction, 10, 2, 0),
        NVME_FIELD(ReservationRelease, setIgnoreExistingKey, 10, 3, 3),
        NVME_FIELD(ReservationRelease, setReservationType, 10, 15, 8),
        NVME_FIELD(ReservationReport, setNumberOfDwords, 10, 31, 0),
        NVME_FIELD(ReservationReport, setExtendedDataStructure, 11, 0, 0),
        NVME_FIELD(ZoneManagement, setZoneSendAction, 13, 7, 0),
        NVME_FIELD(ZoneManagement, setSelectAll, 13, 8, 8),
        NVME_FIELD(ZoneManagement, setZoneSendActionSpecificOption, 13, 9, 9),
    };
    for (const Field& row : rows) {
        checkField(row);
    }
}

// Several setters here own a whole dword but keep only part of the argument, as the fifth number
// tells. The names do not reveal this: setDword13 keeps all 32 bits in VUReadCommand but only
// eight in the TestCmd classes, where 0x1234 would be stored as 0x34. EyeDiagram treats dword 13
// as two separate 16-bit halves.
TEST(NvmeVendorCommands, FieldSettersReplaceOnlyTheirBits) {
    const Field rows[] = {
        NVME_FIELD(VUReadCommand, setNumberOfDwords, 10, 31, 0),
        NVME_FIELD(VUReadCommand, setSubcommand, 12, 31, 0, 8),
        NVME_FIELD(VUReadCommand, setDword13, 13, 31, 0),
        NVME_FIELD(VUNonDataCommand, setNumberOfDwords, 10, 31, 0),
        NVME_FIELD(VUNonDataCommand, setSubcommand, 12, 31, 0, 8),
        NVME_FIELD(VUNonDataCommand, setDword13, 13, 31, 0),
        NVME_FIELD(TestCmdRead, setNumberOfDwords, 10, 31, 0),
        NVME_FIELD(TestCmdRead, setDword11, 11, 31, 0),
        NVME_FIELD(TestCmdRead, setDword12, 12, 31, 0),
        NVME_FIELD(TestCmdRead, setDword13, 13, 31, 0, 8),
        NVME_FIELD(TestCmdWrite, setNumberOfDwords, 10, 31, 0),
        NVME_FIELD(TestCmdWrite, setDword11, 11, 31, 0),
        NVME_FIELD(TestCmdWrite, setDword12, 12, 31, 0),
        NVME_FIELD(TestCmdWrite, setDword13, 13, 31, 0, 8),
        NVME_FIELD(VUChangeDefinition, setDefinition, 12, 31, 0, 24),
        NVME_FIELD(EyeDiagram, setDword13Upper, 13, 31, 16),
        NVME_FIELD(EyeDiagram, setDword13Lower, 13, 15, 0),
    };
    for (const Field& row : rows) {
        checkField(row);
    }
}

// The low half of the address goes to dword 10 and the high half to dword 11. Every nibble of the
// test value but the two outermost differs from its neighbour's mirror position, so swapped or
// truncated halves cannot pass.
TEST(NvmeIoCommands, SixtyFourBitAddressesSpanDwordsTenAndEleven) {
    struct Row {
        // Holds the class name, which is printed on failure to tell which row broke.
        const char* setter;
        Factory make;
        Setter set;
    };
    const Row rows[] = {
        {"Read", NVME_MAKE(Read), NVME_SET(Read, setStartingLba)},
        {"Write", NVME_MAKE(Write), NVME_SET(Write, setStartingLba)},
        {"Compare", NVME_MAKE(Compare), NVME_SET(Compare, setStartingLba)},
        {"Verify", NVME_MAKE(Verify), NVME_SET(Verify, setStartingLba)},
        {"WriteZeroes", NVME_MAKE(WriteZeroes), NVME_SET(WriteZeroes, setStartingLba)},
        {"WriteUncorrectable", NVME_MAKE(WriteUncorrectable),
         NVME_SET(WriteUncorrectable, setStartingLba)},
        {"ZoneAppend", NVME_MAKE(ZoneAppend), NVME_SET(ZoneAppend, setZoneStartingLba)},
        {"ZoneManagement", NVME_MAKE(ZoneManagement), NVME_SET(ZoneManagement, setStartingLba)},
    };
    for (const Row& row : rows) {
        std::unique_ptr<Command> command = row.make();
        // The dword above the address is seeded so that a write running past dword 11 would show;
        // the one below is expected to be zero still.
        writeDword(command->getMutableNvmeCmd(), 12, 0x5A5A5A5A);
        row.set(*command, 0x0123456789ABCDEFull);
        EXPECT_EQ(readDword(command->getNvmeCmd(), 10), 0x89ABCDEFu) << row.setter;
        EXPECT_EQ(readDword(command->getNvmeCmd(), 11), 0x01234567u) << row.setter;
        EXPECT_EQ(readDword(command->getNvmeCmd(), 12), 0x5A5A5A5Au) << row.setter;
        EXPECT_EQ(readDword(command->getNvmeCmd(), 9), 0u) << row.setter;
    }
}

// The block commands take a zero-based count: 7 means 8 blocks, and 0xFFFF gives 65536, so the
// addition must not be done in 16 bits. Their byte size stays 0, as the argument says nothing
// about the block size. Verify, WriteZeroes and WriteUncorrectable take the same argument but move
// no data, so both sizes stay 0. A dataset range takes 16 bytes, and its count is zero-based as
// well: (255 + 1) * 16 = 4096.
TEST(NvmeIoCommands, CountSettersSizeTheTransfer) {
    // setter, argument, transfer bytes, transfer blocks
    const Transfer rows[] = {
        NVME_TRANSFER(Read, setNumberOfLogicalBlocks, 7, 0, 8),
        NVME_TRANSFER(Read, setNumberOfLogicalBlocks, 0xFFFF, 0, 65536),
        NVME_TRANSFER(Write, setNumberOfLogicalBlocks, 0xFFFF, 0, 65536),
        NVME_TRANSFER(Compare, setNumberOfLogicalBlocks, 0xFFFF, 0, 65536),
        NVME_TRANSFER(ZoneAppend, setNumberOfLogicalBlocks, 0xFFFF, 0, 65536),
        NVME_TRANSFER(ZoneAppend, setNumberOfLogicalBlocks, 0, 0, 1),
        NVME_TRANSFER(Verify, setNumberOfLogicalBlocks, 7, 0, 0),
        NVME_TRANSFER(WriteZeroes, setNumberOfLogicalBlocks, 7, 0, 0),
        NVME_TRANSFER(WriteUncorrectable, setNumberOfLogicalBlocks, 7, 0, 0),
        NVME_TRANSFER(DatasetManagement, setNumberOfRanges, 0, 16, 0),
        NVME_TRANSFER(DatasetManagement, setNumberOfRanges, 255, 4096, 0),
        NVME_TRANSFER(ReservationReport, setNumberOfDwords, 3, 16, 0),
        NVME_TRANSFER(ReservationReport, setNumberOfDwords, 0xFFFFFFFF, 0, 0),
        NVME_TRANSFER(VUReadCommand, setNumberOfDwords, 1024, 4096, 0),
        NVME_TRANSFER(VUReadCommand, setNumberOfDwords, 0x40000000, 0, 0),
        NVME_TRANSFER(VUNonDataCommand, setNumberOfDwords, 128, 512, 0),
        NVME_TRANSFER(VUNonDataCommand, setNumberOfDwords, 0x40000001, 4, 0),
        NVME_TRANSFER(TestCmdRead, setNumberOfDwords, 0x40000000, 0x100000000ull, 0),
        NVME_TRANSFER(TestCmdWrite, setNumberOfDwords, 0xFFFFFFFF, 0x3FFFFFFFCull, 0),
    };
    // The vendor commands take the real dword count but differ in width. VUReadCommand and
    // VUNonDataCommand multiply in 32 bits, so 0x40000000 wraps to 0 bytes and 0x40000001 to 4.
    // The TestCmd classes keep the full 64-bit product, 0x100000000 for the same 0x40000000.
    // ReservationReport adds one first, so 0xFFFFFFFF wraps to 0.
    for (const Transfer& row : rows) {
        checkTransfer(row);
    }
}

// The block count reaches the entry, but the transfer size stays 0 because the drive checks the
// blocks without sending them. The number of blocks covered has to be taken from dword 12, not
// from getTransferBlocks.
TEST(NvmeIoCommands, VerifyKeepsNoDataAfterACount) {
    Verify verify;
    verify.setNumberOfLogicalBlocks(7);
    EXPECT_EQ(readDword(verify.getNvmeCmd(), 12), 7u);
    EXPECT_EQ(verify.getTransferBlocks(), 0u);
    EXPECT_EQ(verify.getTransferBytes(), 0u);
    EXPECT_EQ(verify.getFlags().dataNone, 1);
}

// The first call sets all four bits, 0x3C000000. The second must clear them before writing 1,
// which leaves 0x04000000 plus the block count; a plain OR would keep 0x3C.
TEST(NvmeIoCommands, ProtectionFieldIsReplacedNotMerged) {
    Read read;
    read.setNumberOfLogicalBlocks(0x1234);
    read.setProtectionInformationField(0x0F);
    read.setProtectionInformationField(0x01);
    EXPECT_EQ(readDword(read.getNvmeCmd(), 12), 0x04001234u);

    Compare compare;
    compare.setProtectionInformationField(0x0F);
    compare.setProtectionInformationField(0x01);
    // The shift binds tighter than the mask, so this takes bits 29 to 26 down to the bottom and
    // compares just those four.
    EXPECT_EQ(readDword(compare.getNvmeCmd(), 12) >> 26 & 0xF, 1u);
}

// Retry is bit 31 and unit access bit 30, so both together give 0xC in the top digit, unit access
// alone 0x4 and retry alone 0x8. Passing false must clear the setter's own bit and nothing else.
TEST(NvmeIoCommands, LimitedRetryAndForceUnitAccessAreIndependent) {
    Write write;
    write.setNumberOfLogicalBlocks(0xABCD);
    write.setLimitedRetry(true);
    write.setForceUnitAccess(true);
    EXPECT_EQ(readDword(write.getNvmeCmd(), 12), 0xC000ABCDu);
    write.setLimitedRetry(false);
    EXPECT_EQ(readDword(write.getNvmeCmd(), 12), 0x4000ABCDu);
    write.setLimitedRetry(true);
    write.setForceUnitAccess(false);
    EXPECT_EQ(readDword(write.getNvmeCmd(), 12), 0x8000ABCDu);
    // Toggling the flags does not disturb the size computed earlier: 0xABCD + 1 blocks.
    EXPECT_EQ(write.getTransferBlocks(), 0xABCEu);
}

// The top byte of the argument is dropped, and neither the fixed 1 in dword 10 nor the 512-byte
// payload depends on the definition.
TEST(NvmeVendorCommands, ChangeDefinitionKeepsTwentyFourBits) {
    VUChangeDefinition change;
    change.setDefinition(0xFFFFFFFF);
    EXPECT_EQ(readDword(change.getNvmeCmd(), 12), 0x00FFFFFFu);
    EXPECT_EQ(readDword(change.getNvmeCmd(), 10), 1u);
    EXPECT_EQ(change.getTransferBytes(), 512u);
}

// Dword 12 starts as all ones to prove that the setter replaces the whole dword and not just the
// low byte it keeps. Dword 13 is filled beforehand so that a write reaching too far would be seen.
TEST(NvmeVendorCommands, SubcommandFillsDwordTwelveAlone) {
    VUReadCommand read;
    writeDword(read.getMutableNvmeCmd(), 12, 0xFFFFFFFF);
    read.setDword13(0xDEADBEEF);
    read.setSubcommand(0x58);
    EXPECT_EQ(readDword(read.getNvmeCmd(), 12), 0x00000058u);
    EXPECT_EQ(readDword(read.getNvmeCmd(), 13), 0xDEADBEEFu);
}

// The count is stored as given, 128 = 0x80, and still yields 128 * 4 = 512 bytes although the
// command is flagged as having no data. For this class a nonzero byte size therefore does not
// imply a data phase; the flags decide the direction.
TEST(NvmeVendorCommands, NonDataCountStillSizesItsTransfer) {
    VUNonDataCommand command;
    command.setSubcommand(0x11);
    command.setNumberOfDwords(128);
    command.setDword13(0x00010203);
    EXPECT_EQ(readDword(command.getNvmeCmd(), 10), 0x80u);
    EXPECT_EQ(command.getTransferBytes(), 512u);
    EXPECT_EQ(command.getFlags().dataNone, 1);
    EXPECT_EQ(command.getFlags().dataIn + command.getFlags().dataOut, 0);
}

// The upper half is set first, so the later write to the lower half must preserve it. Setting the
// upper half to 0 then has to clear it while 0x5678 stays.
TEST(NvmeVendorCommands, EyeDiagramHalvesOfDwordThirteen) {
    EyeDiagram eye;
    eye.setDword13Upper(0x1234);
    eye.setDword13Lower(0x5678);
    EXPECT_EQ(readDword(eye.getNvmeCmd(), 13), 0x12345678u);
    eye.setDword13Upper(0);
    EXPECT_EQ(readDword(eye.getNvmeCmd(), 13), 0x00005678u);
}

}  // namespace io_and_vendor_commands_test
