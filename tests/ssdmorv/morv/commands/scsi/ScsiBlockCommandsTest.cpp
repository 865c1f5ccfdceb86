// The block access commands.
#include <gtest/gtest.h>

#include <vector>

#include "ssdmorv/morv/commands/scsi/ScsiLeafTable.h"

#include "morv/commands/scsi/CompareAndWrite.h"
#include "morv/commands/scsi/Read10.h"
#include "morv/commands/scsi/Read12.h"
#include "morv/commands/scsi/Read16.h"
#include "morv/commands/scsi/Read32.h"
#include "morv/commands/scsi/Read6.h"
#include "morv/commands/scsi/ReadLong10.h"
#include "morv/commands/scsi/ReadLong16.h"
#include "morv/commands/scsi/SynchronizeCache10.h"
#include "morv/commands/scsi/SynchronizeCache16.h"
#include "morv/commands/scsi/Unmap.h"
#include "morv/commands/scsi/Verify10.h"
#include "morv/commands/scsi/Write10.h"
#include "morv/commands/scsi/Write12.h"
#include "morv/commands/scsi/Write16.h"
#include "morv/commands/scsi/Write32.h"
#include "morv/commands/scsi/Write6.h"
#include "morv/commands/scsi/WriteAtomic16.h"
#include "morv/commands/scsi/WriteAtomic32.h"
#include "morv/commands/scsi/WriteLong10.h"
#include "morv/commands/scsi/WriteLong16.h"

namespace scsi_block_commands_test {

namespace scsi = morv::commands::scsi;

using namespace scsi_leaf_table;

// A row gives a default-built command, its name, its data direction, the exact CDB it must start
// with and two initial transfer sizes, the last of them in bytes. zeros(n, pairs) stands for an
// n-byte CDB that is zero except at the listed index and value pairs. The 32-byte rows share
// operation code 0x7F, so byte 9 tells them apart, and byte 7 holds 0x18 for the 24 bytes that
// follow the first eight.
TEST(ScsiBlockCommands, ConstructorsCreateTheirCdb) {
    checkConstructors({
        {make<scsi::Read6>(), "Read6", In, zeros(6, {{0, 0x08}}), 0, 0},
        {make<scsi::Read10>(), "Read10", In, zeros(10, {{0, 0x28}}), 0, 0},
        {make<scsi::Read12>(), "Read12", In, zeros(12, {{0, 0xA8}}), 0, 0},
        {make<scsi::Read16>(), "Read16", In, zeros(16, {{0, 0x88}}), 0, 0},
        {make<scsi::Read32>(), "Read32", In, zeros(32, {{0, 0x7F}, {7, 0x18}, {8, 0x00}, {9, 0x09}}), 0, 0},
        {make<scsi::Write6>(), "Write6", Out, zeros(6, {{0, 0x0A}}), 0, 0},
        {make<scsi::Write10>(), "Write10", Out, zeros(10, {{0, 0x2A}}), 0, 0},
        {make<scsi::Write12>(), "Write12", Out, zeros(12, {{0, 0xAA}}), 0, 0},
        {make<scsi::Write16>(), "Write16", Out, zeros(16, {{0, 0x8A}}), 0, 0},
        {make<scsi::Write32>(), "Write32", Out, zeros(32, {{0, 0x7F}, {7, 0x18}, {8, 0x00}, {9, 0x0B}}), 0, 0},
        {make<scsi::WriteAtomic16>(), "WriteAtomic16", Out, zeros(16, {{0, 0x9C}}), 0, 0},
        {make<scsi::WriteAtomic32>(), "WriteAtomic32", Out, zeros(32, {{0, 0x7F}, {7, 0x18}, {9, 0x0F}}), 0, 0},
        {make<scsi::CompareAndWrite>(), "CompareAndWrite", Out, zeros(16, {{0, 0x89}}), 0, 0},
        {make<scsi::Verify10>(), "Verify10", In, zeros(10, {{0, 0x2F}}), 0, 0},
        {make<scsi::ReadLong10>(), "ReadLong10", In, zeros(10, {{0, 0x3E}}), 0, 0},
        {make<scsi::ReadLong16>(), "ReadLong16", In, zeros(16, {{0, 0x9E}, {1, 0x11}}), 0, 0},
        {make<scsi::WriteLong10>(), "WriteLong10", Out, zeros(10, {{0, 0x3F}}), 0, 0},
        {make<scsi::WriteLong16>(), "WriteLong16", Out, zeros(16, {{0, 0x9F}, {1, 0x11}}), 0, 0},
        {make<scsi::SynchronizeCache10>(), "SynchronizeCache10", In, zeros(10, {{0, 0x35}}), 0, 0},
        {make<scsi::SynchronizeCache16>(), "SynchronizeCache16", In, zeros(16, {{0, 0x91}}), 0, 0},
        {make<scsi::Unmap>(), "Unmap", Out, zeros(10, {{0, 0x42}}), 0, 0},
    });
}

// An LBA setter writes the CDB field most significant byte first and also stores the argument, so
// getLba() and the CDB can differ when the field is narrower than the value.
TEST(ScsiBlockCommands, LbaSettersWriteBigEndianAndKeepTheWholeValue) {
    scsi::Read10 read10;
    read10.setLba(0x12345678);
    EXPECT_EQ(cdbOf(read10), (std::vector<uint8_t>{0x28, 0, 0x12, 0x34, 0x56, 0x78, 0, 0, 0, 0}));
    EXPECT_EQ(read10.getLba(), 0x12345678u);

    // The 64-bit LBA fills bytes 2 to 9 with a different value in each, so a swapped or shifted
    // byte would show.
    scsi::Read16 read16;
    read16.setLba(0x0102030405060708ull);
    EXPECT_EQ(cdbOf(read16), (std::vector<uint8_t>{0x88, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0}));

    // The six-byte CDB has 21 LBA bits: the low five of byte 1, then bytes 2 and 3. 0x3FFFFF needs
    // 22, so the CDB receives 0x1FFFFF while getLba() still returns the whole argument.
    scsi::Read6 read6;
    read6.setLba(0x3FFFFF);
    EXPECT_EQ(cdbOf(read6), (std::vector<uint8_t>{0x08, 0x1F, 0xFF, 0xFF, 0, 0}));
    EXPECT_EQ(read6.getLba(), 0x3FFFFFu);

    // In the 32-byte layout the control byte is byte 1 instead of the last byte, and the LBA sits
    // in bytes 12 to 19.
    scsi::Write32 write32;
    write32.setLba(0x1122334455667788ull);
    write32.setControl(0xC0);
    EXPECT_EQ(cdbOf(write32), zeros(32, {{0, 0x7F}, {1, 0xC0}, {7, 0x18}, {9, 0x0B}, {12, 0x11}, {13, 0x22},
                                         {14, 0x33}, {15, 0x44}, {16, 0x55}, {17, 0x66}, {18, 0x77}, {19, 0x88}}));
}

// A length setter updates the CDB and one of two counters: blocks where the length counts logical
// blocks, bytes where it is a plain byte count.
TEST(ScsiBlockCommands, TransferLengthsSetBlocksOrBytes) {
    scsi::Read10 read10;
    read10.setTransferLength(8);
    EXPECT_EQ(read10.getCdb()[7], 0x00);
    EXPECT_EQ(read10.getCdb()[8], 0x08);
    EXPECT_EQ(read10.getTransferBlocks(), 8u);
    read10.setTransferLength(0xFFFF);
    EXPECT_EQ(read10.getCdb()[7], 0xFF);
    EXPECT_EQ(read10.getCdb()[8], 0xFF);
    EXPECT_EQ(read10.getTransferBlocks(), 65535u);

    // A zero length is reported as zero blocks and not translated into another count. The length
    // field is the single byte 4.
    scsi::Write6 write6;
    write6.setTransferLength(0);
    EXPECT_EQ(write6.getTransferBlocks(), 0u);
    write6.setTransferLength(0x80);
    EXPECT_EQ(write6.getCdb()[4], 0x80);
    EXPECT_EQ(write6.getTransferBlocks(), 0x80u);

    scsi::Read32 read32;
    read32.setTransferLength(0x01020304);
    EXPECT_EQ(read32.getTransferBlocks(), 0x01020304u);
    EXPECT_EQ(cdbOf(read32), zeros(32, {{0, 0x7F}, {7, 0x18}, {9, 0x09}, {28, 1}, {29, 2}, {30, 3}, {31, 4}}));

    scsi::Verify10 verify;
    verify.setVerificationLength(16);
    EXPECT_EQ(verify.getTransferBlocks(), 16u);
    EXPECT_EQ(verify.getCdb()[8], 16);

    // The count is reported as set, 4, and is not doubled for the separate compare and write data.
    scsi::CompareAndWrite compare;
    compare.setNumberOfLogicalBlocks(4);
    EXPECT_EQ(compare.getCdb()[13], 0x04);
    EXPECT_EQ(compare.getTransferBlocks(), 4u);

    // The boundary size takes bytes 10 and 11, directly before the length in 12 and 13. Setting it
    // must change neither the length bytes nor the block count.
    scsi::WriteAtomic16 atomic;
    atomic.setTransferLength(0x0102);
    atomic.setBoundarySize(0xA0B0);
    EXPECT_EQ(atomic.getTransferBlocks(), 0x0102u);
    EXPECT_EQ(cdbOf(atomic), zeros(16, {{0, 0x9C}, {10, 0xA0}, {11, 0xB0}, {12, 1}, {13, 2}}));

    // 520 is 0x0208, split over bytes 12 and 13. It is a byte count, so the block count has to
    // stay 0.
    scsi::ReadLong16 long16;
    long16.setByteTransferLength(520);
    EXPECT_EQ(long16.getTransferBytes(), 520u);
    EXPECT_EQ(long16.getTransferBlocks(), 0u);
    EXPECT_EQ(long16.getCdb()[12], 0x02);
    EXPECT_EQ(long16.getCdb()[13], 0x08);

    scsi::Unmap unmap;
    unmap.setParameterListLength(24);
    unmap.setAnchor(true);
    EXPECT_EQ(unmap.getTransferBytes(), 24u);
    EXPECT_EQ(cdbOf(unmap), zeros(10, {{0, 0x42}, {1, 0x01}, {8, 24}}));
}

// Several fields share one CDB byte, so a setter must replace its own bits and leave the rest
// alone. In Write12 the protect field is bits 7 to 5 (5 gives 0xA0, 7 gives 0xE0), DPO is 0x10,
// FUA 0x08 and FUA_NV 0x02, which adds up to 0xEA at the end.
TEST(ScsiBlockCommands, ByteOneFieldsKeepTheirNeighbours) {
    scsi::Write12 write12;
    write12.setWrProtect(5);
    EXPECT_EQ(write12.getCdb()[1], 0xA0);
    write12.setWrProtect(7);
    write12.setDpo(true);
    EXPECT_EQ(write12.getCdb()[1], 0xF0);
    write12.setDpo(false);
    EXPECT_EQ(write12.getCdb()[1], 0xE0);
    write12.setFua(true);
    write12.setFuaNv(true);
    EXPECT_EQ(write12.getCdb()[1], 0xEA);

    // The 32-byte form keeps these flags in byte 10: 1 in the top three bits gives 0x20, and FUA
    // adds 0x08. Byte 1 is the control byte there and must stay untouched.
    scsi::Read32 read32;
    read32.setRdProtect(1);
    read32.setFua(true);
    EXPECT_EQ(read32.getCdb()[10], 0x28);
    EXPECT_EQ(read32.getCdb()[1], 0x00);

    scsi::ReadLong10 long10;
    long10.setCorrct(true);
    EXPECT_EQ(long10.getCdb()[1], 0x02);

    // The service action occupies the low five bits of byte 1, so CORRCT lives in bit 0 of byte 14
    // here, unlike ReadLong10, where it is bit 1 of byte 1.
    scsi::WriteLong16 long16;
    long16.setServiceAction(0x1F);
    EXPECT_EQ(long16.getCdb()[1], 0x1F);
    long16.setCorrct(true);
    EXPECT_EQ(long16.getCdb()[14], 0x01);
}

// Values wider than the field are cut, not rejected: 0xFF becomes 0x3F in the six-bit field and
// 0x1F in the five-bit one. The byte that holds the group number depends on the layout.
TEST(ScsiBlockCommands, GroupNumbersHaveSixBitsOnlyInWriteAtomic) {
    scsi::WriteAtomic16 atomic16;
    atomic16.setGroupNumber(0x3F);
    EXPECT_EQ(atomic16.getCdb()[14], 0x3F);
    scsi::WriteAtomic32 atomic32;
    atomic32.setGroupNumber(0xFF);
    EXPECT_EQ(atomic32.getCdb()[6], 0x3F);

    scsi::Read16 read16;
    read16.setGroupNumber(0x3F);
    EXPECT_EQ(read16.getCdb()[14], 0x1F);
    scsi::Write10 write10;
    write10.setGroupNumber(0xFF);
    EXPECT_EQ(write10.getCdb()[6], 0x1F);
    scsi::Read12 read12;
    read12.setGroupNumber(0xFF);
    EXPECT_EQ(read12.getCdb()[10], 0x1F);
}

}  // namespace scsi_block_commands_test
