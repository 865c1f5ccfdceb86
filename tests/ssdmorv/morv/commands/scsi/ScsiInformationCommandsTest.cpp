// The device information, management and buffer commands.
#include <gtest/gtest.h>

#include <vector>

#include "ssdmorv/morv/commands/scsi/ScsiLeafTable.h"

#include "morv/commands/scsi/FormatUnit.h"
#include "morv/commands/scsi/Inquiry.h"
#include "morv/commands/scsi/LogSense.h"
#include "morv/commands/scsi/ModeSelect10.h"
#include "morv/commands/scsi/ModeSense10.h"
#include "morv/commands/scsi/ReadBuffer.h"
#include "morv/commands/scsi/ReadCapacity10.h"
#include "morv/commands/scsi/ReadCapacity16.h"
#include "morv/commands/scsi/ReadDefectData10.h"
#include "morv/commands/scsi/ReadDefectData12.h"
#include "morv/commands/scsi/RequestSense.h"
#include "morv/commands/scsi/Rezero.h"
#include "morv/commands/scsi/Sanitize.h"
#include "morv/commands/scsi/SecurityProtocolIn.h"
#include "morv/commands/scsi/SecurityProtocolOut.h"
#include "morv/commands/scsi/SendDiagnostic.h"
#include "morv/commands/scsi/StartStopUnit.h"
#include "morv/commands/scsi/TestUnit.h"
#include "morv/commands/scsi/WriteBuffer.h"

namespace scsi_information_commands_test {

namespace scsi = morv::commands::scsi;

using namespace scsi_leaf_table;

// Some commands start with more than an operation code. ReadCapacity10 and ReadCapacity16 already
// expect 8 and 32 bytes, although the latter's CDB length field is still zero. RequestSense starts
// with length 0xFF in byte 4 but counts one block and no bytes. TestUnit has operation code 0, so
// its list of nonzero bytes is empty.
TEST(ScsiInformationCommands, ConstructorsCreateTheirCdb) {
    // Transcribed from the constructor table: class, kind, CDB, and sizes.
    checkConstructors({
        {make<scsi::Inquiry>(), "Inquiry", In, zeros(6, {{0, 0x12}}), 0, 0},
        {make<scsi::LogSense>(), "LogSense", In, zeros(10, {{0, 0x4D}}), 0, 0},
        {make<scsi::ModeSense10>(), "ModeSense10", In, zeros(10, {{0, 0x5A}}), 0, 0},
        {make<scsi::ModeSelect10>(), "ModeSelect10", Out, zeros(10, {{0, 0x55}}), 0, 0},
        {make<scsi::ReadCapacity10>(), "ReadCapacity10", In, zeros(10, {{0, 0x25}}), 0, 8},
        {make<scsi::ReadCapacity16>(), "ReadCapacity16", In, zeros(16, {{0, 0x9E}, {1, 0x10}}), 0, 32},
        {make<scsi::ReadDefectData10>(), "ReadDefectData10", In, zeros(10, {{0, 0x37}}), 0, 0},
        {make<scsi::ReadDefectData12>(), "ReadDefectData12", In, zeros(12, {{0, 0xB7}}), 0, 0},
        {make<scsi::RequestSense>(), "RequestSense", In, {0x03, 0, 0, 0, 0xFF, 0}, 1, 0},
        {make<scsi::TestUnit>(), "TestUnit", None, zeros(6, {}), 0, 0},
        {make<scsi::Rezero>(), "Rezero", None, zeros(6, {{0, 0x01}}), 0, 0},
        {make<scsi::StartStopUnit>(), "StartStopUnit", None, zeros(6, {{0, 0x1B}}), 0, 0},
        {make<scsi::SendDiagnostic>(), "SendDiagnostic", None, zeros(6, {{0, 0x1D}}), 0, 0},
        {make<scsi::FormatUnit>(), "FormatUnit", Out, zeros(6, {{0, 0x04}}), 0, 0},
        {make<scsi::Sanitize>(), "Sanitize", Out, zeros(10, {{0, 0x48}}), 0, 0},
        {make<scsi::SecurityProtocolIn>(), "SecurityProtocolIn", In, zeros(12, {{0, 0xA2}}), 0, 0},
        {make<scsi::SecurityProtocolOut>(), "SecurityProtocolOut", Out, zeros(12, {{0, 0xB5}}), 0, 0},
        {make<scsi::ReadBuffer>(), "ReadBuffer", In, zeros(10, {{0, 0x3C}}), 0, 0},
        {make<scsi::WriteBuffer>(), "WriteBuffer", Out, zeros(10, {{0, 0x3B}}), 0, 0},
    });
}

// An allocation length goes to the CDB field and to the transfer byte count, and setters called
// afterwards must leave both intact.
TEST(ScsiInformationCommands, LengthSettersWriteTheCdbAndTheByteCount) {
    scsi::Inquiry inquiry;
    inquiry.setAllocationLength(128);
    EXPECT_EQ(cdbOf(inquiry), (std::vector<uint8_t>{0x12, 0, 0, 0x00, 0x80, 0}));
    EXPECT_EQ(inquiry.getTransferBytes(), 128u);
    // EVPD is bit 0 of byte 1 and the page code is byte 2; the length 0x0080 in bytes 3 and 4
    // stays as it was.
    inquiry.setEvpd(true);
    inquiry.setPageCode(0x80);
    EXPECT_EQ(cdbOf(inquiry), (std::vector<uint8_t>{0x12, 0x01, 0x80, 0x00, 0x80, 0}));

    scsi::ReadCapacity16 capacity;
    capacity.setAllocationLength(32);
    EXPECT_EQ(cdbOf(capacity), zeros(16, {{0, 0x9E}, {1, 0x10}, {13, 0x20}}));
    // The LBA fills bytes 2 to 9 and PMI is bit 0 of byte 14, on either side of the length in
    // bytes 10 to 13, whose 0x20 must survive.
    capacity.setLba(0x0102030405060708ull);
    capacity.setPmi(true);
    EXPECT_EQ(cdbOf(capacity), (std::vector<uint8_t>{0x9E, 0x10, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0,
                                                     0x20, 0x01, 0}));
    EXPECT_EQ(capacity.getLba(), 0x0102030405060708ull);

    // This command has no length setter call here: its 8 bytes come from the constructor, and
    // setting the LBA must not disturb them.
    scsi::ReadCapacity10 capacity10;
    capacity10.setLba(0xAABBCCDD);
    EXPECT_EQ(cdbOf(capacity10), (std::vector<uint8_t>{0x25, 0, 0xAA, 0xBB, 0xCC, 0xDD, 0, 0, 0, 0}));
    EXPECT_EQ(capacity10.getLba(), 0xAABBCCDDu);
    EXPECT_EQ(capacity10.getTransferBytes(), 8u);

    scsi::ReadDefectData12 defects;
    defects.setAllocationLength(0x01020304);
    EXPECT_EQ(defects.getTransferBytes(), 0x01020304u);
    EXPECT_EQ(cdbOf(defects), zeros(12, {{0, 0xB7}, {6, 1}, {7, 2}, {8, 3}, {9, 4}}));
}

// Fields that share a byte are set in turn, and some are cleared again, to show that each setter
// changes its own bits. In FormatUnit, 0x40 and 0x20 combine to 0x60, and clearing the first
// leaves 0x20.
TEST(ScsiInformationCommands, BitAndFieldSettersKeepNeighbouringBits) {
    scsi::FormatUnit format;
    format.setRtoReq(true);
    EXPECT_EQ(format.getCdb()[1], 0x40);
    format.setLonglist(true);
    EXPECT_EQ(format.getCdb()[1], 0x60);
    format.setRtoReq(false);
    EXPECT_EQ(format.getCdb()[1], 0x20);

    scsi::ReadDefectData10 defects10;
    defects10.setReqPlist(true);
    EXPECT_EQ(defects10.getCdb()[2], 0x10);
    defects10.setDefectListFormat(5);
    EXPECT_EQ(defects10.getCdb()[2], 0x15);

    // The two defect commands hold the same fields in different bytes, byte 2 in the ten-byte form
    // and byte 1 here. The setters are also called in the opposite order.
    scsi::ReadDefectData12 defects12;
    defects12.setDefectListFormat(4);
    EXPECT_EQ(defects12.getCdb()[1], 0x04);
    defects12.setReqPlist(true);
    EXPECT_EQ(defects12.getCdb()[1], 0x14);

    scsi::Sanitize sanitize;
    sanitize.setImmed(true);
    sanitize.setServiceAction(2);
    EXPECT_EQ(sanitize.getCdb()[1], 0x82);

    scsi::ModeSelect10 select;
    select.setControl(0x80);
    EXPECT_EQ(select.getCdb()[9], 0x80);

    // The page control is the top two bits and the page code the low six. Changing pc from 1 to 2
    // must clear the old bit: merging would give 0xFF instead of 0xBF.
    scsi::LogSense logSense;
    logSense.setPc(1);
    logSense.setPageCode(0x3F);
    EXPECT_EQ(logSense.getCdb()[2], 0x7F);
    logSense.setPc(2);
    EXPECT_EQ(logSense.getCdb()[2], 0xBF);

    // The power condition is the high half of byte 4 and START its bit 0, giving 0xF1. The
    // modifier has four bits in byte 3, so 0xFF is cut to 0x0F.
    scsi::StartStopUnit startStop;
    startStop.setPowerCondition(0x0F);
    startStop.setStart(true);
    startStop.setPowerConditionModifier(0xFF);
    EXPECT_EQ(cdbOf(startStop), (std::vector<uint8_t>{0x1B, 0, 0, 0x0F, 0xF1, 0}));
}

TEST(ScsiInformationCommands, BufferCommandsKeepTheWholeLengthBesideTheCdb) {
    scsi::WriteBuffer write;
    write.setMode(0x0E);
    write.setBufferOffset(0x010000);
    write.setParameterListLength(0x8000);
    EXPECT_EQ(cdbOf(write), (std::vector<uint8_t>{0x3B, 0x0E, 0, 0x01, 0, 0, 0x00, 0x80, 0x00, 0}));
    EXPECT_EQ(write.getTransferBytes(), 0x8000u);
    // One more than the 24-bit field can hold, so bytes 6 to 8 become zero. The byte count keeps
    // the full value, so the two no longer agree and the count is the one to use for the real
    // size.
    write.setParameterListLength(0x1000000);
    EXPECT_EQ(write.getCdb()[6], 0);
    EXPECT_EQ(write.getCdb()[7], 0);
    EXPECT_EQ(write.getCdb()[8], 0);
    EXPECT_EQ(write.getTransferBytes(), 0x1000000u);

    scsi::ReadBuffer read;
    read.setBufferOffset(0x12345);
    read.setBufferId(7);
    // The mode has five bits, so 0xFF is stored as 0x1F and the top bits of byte 1 stay clear.
    read.setMode(0xFF);
    EXPECT_EQ(cdbOf(read), (std::vector<uint8_t>{0x3C, 0x1F, 7, 0x01, 0x23, 0x45, 0, 0, 0, 0}));
}

// With INC_512 set (bit 7 of byte 4), the CDB length counts 512-byte units, rounded up, and the
// byte count becomes the rounded size. 513 needs 2 units and so 1024 bytes, 512 needs exactly 1,
// and 0 stays 0.
TEST(ScsiInformationCommands, SecurityProtocolLengthFollowsInc512) {
    scsi::SecurityProtocolIn in;
    in.setInc512(true);
    in.setAllocationLength(513);
    EXPECT_EQ(cdbOf(in), zeros(12, {{0, 0xA2}, {4, 0x80}, {9, 0x02}}));
    EXPECT_EQ(in.getTransferBytes(), 1024u);
    in.setAllocationLength(512);
    EXPECT_EQ(in.getCdb()[9], 0x01);
    EXPECT_EQ(in.getTransferBytes(), 512u);
    in.setAllocationLength(0);
    EXPECT_EQ(in.getCdb()[9], 0x00);
    EXPECT_EQ(in.getTransferBytes(), 0u);
    // Rounding up gives 0x800000 units, seen as 0x80 in byte 7. That is 2^32 bytes, one more than
    // 32 bits can hold, so the count has to be 64 bits wide.
    in.setAllocationLength(0xFFFFFFFF);
    EXPECT_EQ(cdbOf(in), zeros(12, {{0, 0xA2}, {4, 0x80}, {7, 0x80}}));
    EXPECT_EQ(in.getTransferBytes(), 0x100000000ull);  // never wrapped to 0

    scsi::SecurityProtocolOut out;
    out.setSecurityProtocol(0xEF);
    out.setSpSpecific(0x1234);
    out.setTransferLength(1000);
    EXPECT_EQ(cdbOf(out), zeros(12, {{0, 0xB5}, {1, 0xEF}, {2, 0x12}, {3, 0x34}, {8, 0x03}, {9, 0xE8}}));
    EXPECT_EQ(out.getTransferBytes(), 1000u);
    // Switching the unit after the length was set re-encodes it: 1000 bytes (0x03E8) become 2
    // units, and the count rises to 1024.
    out.setInc512(true);
    EXPECT_EQ(out.getCdb()[4], 0x80);
    EXPECT_EQ(out.getCdb()[8], 0x00);
    EXPECT_EQ(out.getCdb()[9], 0x02);
    EXPECT_EQ(out.getTransferBytes(), 1024u);
    // Switching back encodes the rounded 1024 as 0x0400. The original 1000 is not restored, so set
    // the unit before the length when the exact size matters.
    out.setInc512(false);
    EXPECT_EQ(out.getCdb()[4], 0x00);
    EXPECT_EQ(out.getCdb()[8], 0x04);
    EXPECT_EQ(out.getCdb()[9], 0x00);
    EXPECT_EQ(out.getTransferBytes(), 1024u);
}

}  // namespace scsi_information_commands_test
