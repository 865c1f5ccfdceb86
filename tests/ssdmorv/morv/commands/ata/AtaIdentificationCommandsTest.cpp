// The identification, power, reset, feature, microcode and log commands.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ssdmorv/morv/commands/ata/AtaLeafTable.h"

#include "morv/commands/ata/CFARequestExtendedErrorCode.h"
#include "morv/commands/ata/CheckPowerMode.h"
#include "morv/commands/ata/DeviceReset.h"
#include "morv/commands/ata/DownloadMicrocode.h"
#include "morv/commands/ata/DownloadMicrocodeDMA.h"
#include "morv/commands/ata/ExecuteDeviceDiagnostic.h"
#include "morv/commands/ata/IdentifyDevice.h"
#include "morv/commands/ata/Idle.h"
#include "morv/commands/ata/IdleImmediate.h"
#include "morv/commands/ata/InitializeDeviceParameters.h"
#include "morv/commands/ata/NOP.h"
#include "morv/commands/ata/ReadLogDMAExtended.h"
#include "morv/commands/ata/ReadLogExtended.h"
#include "morv/commands/ata/Recalibrate.h"
#include "morv/commands/ata/RequestSenseDataExtended.h"
#include "morv/commands/ata/SetDateAndTimeExtended.h"
#include "morv/commands/ata/SetFeatures.h"
#include "morv/commands/ata/SetMultipleMode.h"
#include "morv/commands/ata/Sleep.h"
#include "morv/commands/ata/Standby.h"
#include "morv/commands/ata/StandbyImmediate.h"
#include "morv/commands/ata/WriteLogDMAExtended.h"
#include "morv/commands/ata/WriteLogExtended.h"

namespace ata_identification_commands_test {

namespace ata = morv::commands::ata;
using namespace ata_leaf_table;

// Stands for a previous task file that the constructor has not written, which holds for every
// command in the table below, 48-bit or not.
const ata::TaskFile zero;

// Two rows stand out. IdentifyDevice is the only one with a non-zero transfer length, 1, matched
// by 0x01 in its count register. RequestSenseDataExtended is the only one that sets Device
// Diagnostic and clears Clear Prior Sticky Abort.
TEST(AtaIdentificationCommands, ConstructorsSetNameRegistersAndFlags) {
    // class, direction, DMA, 48-bit, current and previous task file, transfer
    // length, Device Diagnostic, Clear Prior Sticky Abort.
    checkConstructors({
        {make<ata::IdentifyDevice>(), "IdentifyDevice", In, false, false, tf(0, 0x01, 0, 0, 0, 0x40, 0xEC), zero, 1, false, true},
        {make<ata::CheckPowerMode>(), "CheckPowerMode", None, false, false, cmd(0xE5), zero, 0, false, true},
        {make<ata::Idle>(), "Idle", None, false, false, cmd(0xE3), zero, 0, false, true},
        {make<ata::IdleImmediate>(), "IdleImmediate", None, false, false, cmd(0xE1), zero, 0, false, true},
        {make<ata::Standby>(), "Standby", None, false, false, cmd(0xE2), zero, 0, false, true},
        {make<ata::StandbyImmediate>(), "StandbyImmediate", None, false, false, cmd(0xE0), zero, 0, false, true},
        {make<ata::Sleep>(), "Sleep", None, false, false, cmd(0xE6), zero, 0, false, true},
        {make<ata::DeviceReset>(), "DeviceReset", None, false, false, cmd(0x08), zero, 0, false, true},
        {make<ata::ExecuteDeviceDiagnostic>(), "ExecuteDeviceDiagnostic", None, false, false, cmd(0x90), zero, 0, false, true},
        {make<ata::Recalibrate>(), "Recalibrate", None, false, false, cmd(0x10), zero, 0, false, true},
        {make<ata::NOP>(), "NOP", None, false, false, cmd(0x00), zero, 0, false, true},
        {make<ata::InitializeDeviceParameters>(), "InitializeDeviceParameters", Out, false, false, cmd(0x91), zero, 0, false, true},
        {make<ata::SetFeatures>(), "SetFeatures", None, false, false, cmd(0xEF), zero, 0, false, true},
        {make<ata::SetMultipleMode>(), "SetMultipleMode", None, false, false, cmd(0xC6), zero, 0, false, true},
        {make<ata::SetDateAndTimeExtended>(), "SetDateAndTimeExtended", None, false, true, cmd(0x77), zero, 0, false, true},
        {make<ata::DownloadMicrocode>(), "DownloadMicrocode", Out, false, false, cmd(0x92), zero, 0, false, true},
        {make<ata::DownloadMicrocodeDMA>(), "DownloadMicrocodeDMA", Out, true, false, cmd(0x93), zero, 0, false, true},
        {make<ata::ReadLogExtended>(), "ReadLogExtended", In, false, true, cmd(0x2F), zero, 0, false, true},
        {make<ata::ReadLogDMAExtended>(), "ReadLogDMAExtended", In, true, true, cmd(0x47), zero, 0, false, true},
        {make<ata::WriteLogExtended>(), "WriteLogExtended", Out, false, true, cmd(0x3F), zero, 0, false, true},
        {make<ata::WriteLogDMAExtended>(), "WriteLogDMAExtended", Out, true, true, cmd(0x57), zero, 0, false, true},
        {make<ata::RequestSenseDataExtended>(), "RequestSenseDataExtended", None, false, true, cmd(0x0B), zero, 0, true, false},
        {make<ata::CFARequestExtendedErrorCode>(), "CFARequestExtendedErrorCode", None, false, false, cmd(0x03), zero, 0, false, true},
    });
}

// This command is not 48-bit, so both 16-bit values must fit in the current task file. The block
// count uses count for its low byte and lbaLow for its high byte; the buffer offset uses lbaMid
// and lbaHigh. The LBA registers therefore hold no address here.
TEST(AtaIdentificationCommands, DownloadMicrocodeSplitsCountAndOffset) {
    ata::DownloadMicrocode download;
    download.setSubcommand(0x0E);
    // Both bytes are 1, giving 256 + 1 = 257 blocks. Equal bytes cannot reveal a swap; the 0x8000
    // case further down does that.
    download.setBlockCount(0x0101);
    download.setBufferOffset(0x0203);
    const ata::TaskFile& t = download.getCurrentTaskFile();
    EXPECT_EQ(t.feature, 0x0E);
    EXPECT_EQ(t.count, 0x01);
    EXPECT_EQ(t.lbaLow, 0x01);
    EXPECT_EQ(t.lbaMid, 0x03);
    EXPECT_EQ(t.lbaHigh, 0x02);
    EXPECT_EQ(t.device, 0x40);
    EXPECT_EQ(t.command, 0x92);
    EXPECT_EQ(download.getTransferBlocks(), 257u);
    EXPECT_EQ(download.getFlags().dataOut, 1);
    EXPECT_EQ(download.getFlags().extended, 0);
    // Nothing may spill into the previous task file, because the extended flag is off and the text
    // dump would not show it.
    EXPECT_EQ(download.getPreviousTaskFile(), ata::TaskFile());

    ata::DownloadMicrocodeDMA dma;
    // A count of 0 is taken literally, unlike the sector count of the DMA read and write commands,
    // where 0 means the maximum.
    dma.setBlockCount(0);
    EXPECT_EQ(dma.getTransferBlocks(), 0u);
    // Only the top bit is set, so lbaLow must become 0x80 and the length 32768 blocks. It also
    // shows that a second call replaces the earlier count.
    dma.setBlockCount(0x8000);
    dma.setBufferOffset(0xFFFF);
    EXPECT_EQ(dma.getCurrentTaskFile().lbaLow, 0x80);
    EXPECT_EQ(dma.getCurrentTaskFile().lbaMid, 0xFF);
    EXPECT_EQ(dma.getCurrentTaskFile().lbaHigh, 0xFF);
    EXPECT_EQ(dma.getTransferBlocks(), 0x8000u);
}

// The page number is split over lbaMid of the two task files, not over neighbouring registers of
// one: 0x0102 gives 0x02 in the current and 0x01 in the previous. lbaLow of the current one holds
// the log address.
TEST(AtaIdentificationCommands, LogCommandsSplitPageNumberAndCount) {
    ata::ReadLogExtended read;
    read.setLogAddress(0x07);
    read.setPageNumber(0x0102);
    read.setPageCount(1);
    EXPECT_EQ(read.getCurrentTaskFile().lbaLow, 0x07);
    EXPECT_EQ(read.getCurrentTaskFile().lbaMid, 0x02);
    EXPECT_EQ(read.getPreviousTaskFile().lbaMid, 0x01);
    EXPECT_EQ(read.getCurrentTaskFile().count, 0x01);
    EXPECT_EQ(read.getPreviousTaskFile().count, 0x00);
    EXPECT_EQ(read.getTransferBlocks(), 1u);

    ata::ReadLogDMAExtended dma;
    // Feature and page count are split the same way, low byte to the current and high byte to the
    // previous task file. 0x0203 is a transfer of 515 pages.
    dma.setFeature(0x1234);
    dma.setPageCount(0x0203);
    EXPECT_EQ(dma.getCurrentTaskFile().feature, 0x34);
    EXPECT_EQ(dma.getPreviousTaskFile().feature, 0x12);
    EXPECT_EQ(dma.getCurrentTaskFile().count, 0x03);
    EXPECT_EQ(dma.getPreviousTaskFile().count, 0x02);
    EXPECT_EQ(dma.getTransferBlocks(), 0x203u);

    ata::WriteLogExtended write;
    // Zero pages means a transfer length of 0. The log commands do not share the zero rule of the
    // 48-bit sector counts.
    write.setPageCount(0);
    EXPECT_EQ(write.getCurrentTaskFile().count, 0);
    EXPECT_EQ(write.getPreviousTaskFile().count, 0);
    EXPECT_EQ(write.getTransferBlocks(), 0u);  // not 65536
}

// The constructor table checks the same two flags as values; this checks that they also reach the
// printed text.
TEST(AtaIdentificationCommands, RequestSenseDataExtendedPrintsItsUnusualFlags) {
    const std::string text = ata::RequestSenseDataExtended().toString();
    EXPECT_NE(text.find("  Device Diagnostic         : True\n"), std::string::npos);
    EXPECT_NE(text.find("  Clear Prior Sticky Abort  : False\n"), std::string::npos);
}

TEST(AtaIdentificationCommands, TimestampFillsLbaRegistersButNotLba) {
    ata::SetDateAndTimeExtended setTime;
    // The timestamp uses the six LBA registers with the 48-bit layout: 34, 12, 7F in the current
    // task file and 01, 00, 00 in the previous one. The top 16 bits, 0xFFFF, are dropped.
    setTime.setTimestamp(0xFFFF0000017F1234ull);
    // The value is a time, not an address, so lba must stay 0 although the LBA registers are
    // filled. Code that needs the timestamp has to read the registers.
    EXPECT_EQ(setTime.getLba(), 0u);
    EXPECT_EQ(setTime.getCurrentTaskFile().lbaLow, 0x34);
    EXPECT_EQ(setTime.getCurrentTaskFile().lbaMid, 0x12);
    EXPECT_EQ(setTime.getCurrentTaskFile().lbaHigh, 0x7F);
    EXPECT_EQ(setTime.getPreviousTaskFile().lbaLow, 0x01);
    EXPECT_EQ(setTime.getPreviousTaskFile().lbaMid, 0x00);
    EXPECT_EQ(setTime.getPreviousTaskFile().lbaHigh, 0x00);
}

TEST(AtaIdentificationCommands, PowerAndFeatureSettersWriteTheirRegisters) {
    ata::SetFeatures features;
    features.setFeature(0x03);
    // The count is also copied to transferBlocks (0x45 = 69), even though the constructor gives
    // SetFeatures no data direction.
    features.setSectorCount(0x45);
    // A 28-bit address: bits 27:24, here 0xA, join the 0x40 in device to give 0x4A, and the low
    // byte 0xF1 goes to lbaLow.
    features.setLba(0x0ABCDEF1);
    EXPECT_EQ(features.getCurrentTaskFile().feature, 0x03);
    EXPECT_EQ(features.getCurrentTaskFile().count, 0x45);
    EXPECT_EQ(features.getTransferBlocks(), 0x45u);
    EXPECT_EQ(features.getCurrentTaskFile().lbaLow, 0xF1);
    EXPECT_EQ(features.getCurrentTaskFile().device, 0x4A);
    EXPECT_EQ(features.getLba(), 0x0ABCDEF1u);

    ata::Standby standby;
    // The timer shares the count register with sector counts but is no length, so transferBlocks
    // must remain 0.
    standby.setStandbyTimer(0xF0);
    EXPECT_EQ(standby.getCurrentTaskFile().count, 0xF0);
    EXPECT_EQ(standby.getTransferBlocks(), 0u);

    ata::IdleImmediate idle;
    idle.setFeature(0x44);
    idle.setCount(0);
    // Bits 23:16 of the value, 0x55, belong in lbaHigh.
    idle.setLba(0x554E4C);
    EXPECT_EQ(idle.getCurrentTaskFile().feature, 0x44);
    EXPECT_EQ(idle.getCurrentTaskFile().lbaHigh, 0x55);
    EXPECT_EQ(idle.getTransferBlocks(), 0u);
}

}  // namespace ata_identification_commands_test
