// The read, write, verify, queued, buffer, cache and stream commands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ssdmorv/morv/commands/ata/AtaLeafTable.h"

#include "morv/commands/ata/CFAEraseSectors.h"
#include "morv/commands/ata/ConfigureStream.h"
#include "morv/commands/ata/DataSetManagement.h"
#include "morv/commands/ata/FlushCache.h"
#include "morv/commands/ata/FlushCacheExtended.h"
#include "morv/commands/ata/ReadBuffer.h"
#include "morv/commands/ata/ReadDMA.h"
#include "morv/commands/ata/ReadDMAExtended.h"
#include "morv/commands/ata/ReadFPDMAQueued.h"
#include "morv/commands/ata/ReadMultiple.h"
#include "morv/commands/ata/ReadMultipleExtended.h"
#include "morv/commands/ata/ReadPIO.h"
#include "morv/commands/ata/ReadPIOExtended.h"
#include "morv/commands/ata/ReadVerifySectors.h"
#include "morv/commands/ata/ReadVerifySectorsExtended.h"
#include "morv/commands/ata/ReceiveFPDMAQueued.h"
#include "morv/commands/ata/Seek.h"
#include "morv/commands/ata/SendFPDMAQueued.h"
#include "morv/commands/ata/WriteBuffer.h"
#include "morv/commands/ata/WriteDMA.h"
#include "morv/commands/ata/WriteDMAExtended.h"
#include "morv/commands/ata/WriteDMAFUAExtended.h"
#include "morv/commands/ata/WriteFPDMAQueued.h"
#include "morv/commands/ata/WriteMultiple.h"
#include "morv/commands/ata/WriteMultipleExtended.h"
#include "morv/commands/ata/WriteMultipleFUAExtended.h"
#include "morv/commands/ata/WritePIO.h"
#include "morv/commands/ata/WritePIOExtended.h"
#include "morv/commands/ata/WriteUncorrectableExtended.h"
#include "morv/commands/scsi/AtaPassThrough.h"

namespace ata_data_commands_test {

namespace ata = morv::commands::ata;
namespace scsi = morv::commands::scsi;
using namespace ata_leaf_table;

// Expected previous task file for every row below: the constructors leave it clear, even those of
// the 48-bit commands.
const ata::TaskFile zero;

// Each row gives an instance, its name, data direction, DMA flag, 48-bit flag, current and
// previous task file, transfer length, Device Diagnostic and Clear Prior Sticky Abort. ReadBuffer
// and WriteBuffer start with a transfer length of 1; the others start at 0.
TEST(AtaDataCommands, ConstructorsSetNameRegistersAndFlags) {
    // The direction tells whether data crosses the interface, not whether the media is read or
    // written. The verify commands and WriteUncorrectableExtended are therefore None, while
    // DataSetManagement is Out because it sends a list of ranges.
    checkConstructors({
        {make<ata::ReadPIO>(), "ReadPIO", In, false, false, cmd(0x20), zero, 0, false, true},
        {make<ata::ReadPIOExtended>(), "ReadPIOExtended", In, false, true, cmd(0x24), zero, 0, false, true},
        {make<ata::ReadDMA>(), "ReadDMA", In, true, false, cmd(0xC8), zero, 0, false, true},
        {make<ata::ReadDMAExtended>(), "ReadDMAExtended", In, true, true, cmd(0x25), zero, 0, false, true},
        {make<ata::ReadMultiple>(), "ReadMultiple", In, false, false, cmd(0xC4), zero, 0, false, true},
        {make<ata::ReadMultipleExtended>(), "ReadMultipleExtended", In, false, true, cmd(0x29), zero, 0, false, true},
        {make<ata::ReadVerifySectors>(), "ReadVerifySectors", None, false, false, cmd(0x40), zero, 0, false, true},
        {make<ata::ReadVerifySectorsExtended>(), "ReadVerifySectorsExtended", None, false, true, cmd(0x42), zero, 0, false, true},
        {make<ata::ReadFPDMAQueued>(), "ReadFPDMAQueued", In, true, true, cmd(0x60), zero, 0, false, true},
        {make<ata::ReceiveFPDMAQueued>(), "ReceiveFPDMAQueued", In, true, true, cmd(0x65), zero, 0, false, true},
        {make<ata::WritePIO>(), "WritePIO", Out, false, false, cmd(0x30), zero, 0, false, true},
        {make<ata::WritePIOExtended>(), "WritePIOExtended", Out, false, true, cmd(0x34), zero, 0, false, true},
        {make<ata::WriteDMA>(), "WriteDMA", Out, true, false, cmd(0xCA), zero, 0, false, true},
        {make<ata::WriteDMAExtended>(), "WriteDMAExtended", Out, true, true, cmd(0x35), zero, 0, false, true},
        {make<ata::WriteDMAFUAExtended>(), "WriteDMAFUAExtended", Out, true, true, cmd(0x3D), zero, 0, false, true},
        {make<ata::WriteMultiple>(), "WriteMultiple", Out, false, false, cmd(0xC5), zero, 0, false, true},
        {make<ata::WriteMultipleExtended>(), "WriteMultipleExtended", Out, false, true, cmd(0x39), zero, 0, false, true},
        {make<ata::WriteMultipleFUAExtended>(), "WriteMultipleFUAExtended", Out, false, true, cmd(0xCE), zero, 0, false, true},
        {make<ata::WriteFPDMAQueued>(), "WriteFPDMAQueued", Out, true, true, cmd(0x61), zero, 0, false, true},
        {make<ata::SendFPDMAQueued>(), "SendFPDMAQueued", Out, true, true, cmd(0x64), zero, 0, false, true},
        {make<ata::WriteUncorrectableExtended>(), "WriteUncorrectableExtended", None, false, true, cmd(0x45), zero, 0, false, true},
        {make<ata::ReadBuffer>(), "ReadBuffer", In, false, false, cmd(0xE4), zero, 1, false, true},
        {make<ata::WriteBuffer>(), "WriteBuffer", Out, false, false, cmd(0xE8), zero, 1, false, true},
        {make<ata::Seek>(), "Seek", None, false, false, cmd(0x70), zero, 0, false, true},
        {make<ata::FlushCache>(), "FlushCache", None, false, false, cmd(0xE7), zero, 0, false, true},
        {make<ata::FlushCacheExtended>(), "FlushCacheExtended", None, false, true, cmd(0xEA), zero, 0, false, true},
        {make<ata::DataSetManagement>(), "DataSetManagement", Out, true, true, cmd(0x06), zero, 0, false, true},
        {make<ata::CFAEraseSectors>(), "CFAEraseSectors", None, false, false, cmd(0xC0), zero, 0, false, true},
        {make<ata::ConfigureStream>(), "ConfigureStream", None, false, true, cmd(0x51), zero, 0, false, true},
    });
}

TEST(AtaDataCommands, ReadDmaWrapsIntoATwelveByteCdb) {
    ata::ReadDMA read;
    read.setLba(0x0FFFFFFF);
    // In this command a count of 0 means 256 sectors. The register holds just 0x00, so the real
    // length survives only in transferBlocks, which the wrapped command must take over.
    read.setSectorCount(0);
    EXPECT_EQ(read.getCurrentTaskFile(), tf(0, 0x00, 0xFF, 0xFF, 0xFF, 0x4F, 0xC8));
    EXPECT_EQ(read.getTransferBlocks(), 256u);
    EXPECT_EQ(read.getLba(), 0x0FFFFFFFu);
    std::unique_ptr<scsi::Command> wrapped = scsi::createAtaPassThroughCommand(read);
    const morv::core::Payload& cdb = wrapped->getCdb();
    // Copying into a vector makes one comparison check both length and content. Bytes 3 to 9 are
    // the registers expected above in the same order, from feature 0x00 to device 0x4F and command
    // 0xC8.
    EXPECT_EQ(std::vector<uint8_t>(cdb.getData(), cdb.getData() + cdb.getSize()),
              (std::vector<uint8_t>{0xA1, 0x0C, 0x2E, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x4F, 0xC8, 0x00, 0x00}));
    EXPECT_EQ(wrapped->getTransferBlocks(), 256u);
}

TEST(AtaDataCommands, SectorCountsFollowTheirShape) {
    ata::WriteDMAExtended write;
    // The low byte is 0 but the count is not. The rule that 0 means 65536 must look at the full 16
    // bits, so this gives 256 blocks.
    write.setSectorCount(0x0100);
    EXPECT_EQ(write.getCurrentTaskFile().count, 0x00);
    EXPECT_EQ(write.getPreviousTaskFile().count, 0x01);
    EXPECT_EQ(write.getTransferBlocks(), 256u);
    write.setSectorCount(0);
    EXPECT_EQ(write.getTransferBlocks(), 65536u);
    // Bits 47:40 (0xBE) and 39:32 (0xEF) belong in lbaHigh and lbaMid of the previous task file. A
    // setter that cut the address to 32 bits would leave both at 0.
    write.setLba(0x0000BEEF12345678ull);
    EXPECT_EQ(write.getPreviousTaskFile().lbaHigh, 0xBE);
    EXPECT_EQ(write.getPreviousTaskFile().lbaMid, 0xEF);

    // Verify commands have the drive check sectors without sending them to the host. The count
    // reaches its registers, but transferBlocks stays 0, also for the non-zero 0x1234 further
    // down.
    ata::ReadVerifySectors verify;
    verify.setSectorCount(0);
    EXPECT_EQ(verify.getCurrentTaskFile().count, 0x00);
    EXPECT_EQ(verify.getTransferBlocks(), 0u);
    ata::ReadVerifySectorsExtended verifyExtended;
    verifyExtended.setSectorCount(0x1234);
    EXPECT_EQ(verifyExtended.getPreviousTaskFile().count, 0x12);
    EXPECT_EQ(verifyExtended.getTransferBlocks(), 0u);

    // Copied unchanged, 0 included.
    ata::CFAEraseSectors erase;
    erase.setSectorCount(0);
    EXPECT_EQ(erase.getTransferBlocks(), 0u);
    ata::DataSetManagement trim;
    trim.setSectorCount(0);
    EXPECT_EQ(trim.getTransferBlocks(), 0u);
    // Trim is bit 0 of the feature register, apart from the count set before it.
    trim.setTrim(true);
    EXPECT_EQ(trim.getCurrentTaskFile().feature, 0x01);
    ata::WriteUncorrectableExtended uncorrectable;
    // transferBlocks follows the count here even though the constructor table lists this command
    // with no data direction, so a non-zero transferBlocks does not by itself mean that data
    // moves.
    uncorrectable.setSectorCount(3);
    // The 16-bit feature is split like a 48-bit count: low byte 0x55 to the current task file,
    // high byte 0xAA to the previous one.
    uncorrectable.setFeature(0xAA55);
    EXPECT_EQ(uncorrectable.getTransferBlocks(), 3u);
    EXPECT_EQ(uncorrectable.getCurrentTaskFile().feature, 0x55);
    EXPECT_EQ(uncorrectable.getPreviousTaskFile().feature, 0xAA);

    ata::ConfigureStream stream;
    // A plain register write: the 9 lands in count and is not taken as a transfer length.
    stream.setCount(9);
    EXPECT_EQ(stream.getCurrentTaskFile().count, 9);
    EXPECT_EQ(stream.getTransferBlocks(), 0u);
}

// Queued commands use the registers differently. The sector count goes into the two feature
// registers, which frees the count registers: the current one holds the tag in bits 7:3, the
// previous one the priority in bits 7:6. Setters that share a register must keep each other's
// bits.
TEST(AtaDataCommands, QueuedCommandsKeepCountInFeatureAndQueueFieldsInCount) {
    ata::ReadFPDMAQueued read;
    // Seeds the bits below the tag so that the check can tell merging from overwriting: (31 << 3)
    // | 0x05 = 0xFD.
    read.getMutableCurrentTaskFile().count = 0x05;
    read.setTag(31);
    EXPECT_EQ(read.getCurrentTaskFile().count, 0xFD);  // bits 2:0 kept
    read.getMutableCurrentTaskFile().count = 0;
    read.setTag(31);
    EXPECT_EQ(read.getCurrentTaskFile().count, 0xF8);
    // 2 << 6 = 0x80, written to the count of the previous task file. The tag in the current one
    // must not move.
    read.setPriority(2);
    EXPECT_EQ(read.getPreviousTaskFile().count, 0x80);
    EXPECT_EQ(read.getCurrentTaskFile().count, 0xF8);
    read.setSectorCount(8);
    EXPECT_EQ(read.getCurrentTaskFile().feature, 0x08);
    EXPECT_EQ(read.getPreviousTaskFile().feature, 0x00);
    EXPECT_EQ(read.getTransferBlocks(), 8u);
    // Force unit access is bit 7 of device, so 0x40 becomes 0xC0. Switching it off again must
    // leave the LBA mode bit 0x40 in place.
    read.setForceUnitAccess(true);
    EXPECT_EQ(read.getCurrentTaskFile().device, 0xC0);
    read.setForceUnitAccess(false);
    EXPECT_EQ(read.getCurrentTaskFile().device, 0x40);

    ata::ReceiveFPDMAQueued receive;
    // The subcommand takes bits 4:0 of the previous count, the same register as the priority: (3
    // << 6) | 1 = 0xC1.
    receive.setSubcommand(1);
    receive.setPriority(3);
    EXPECT_EQ(receive.getPreviousTaskFile().count, 0xC1);
    // 0xFF is cut to its five bits, 0x1F. Added to the priority 0xC0 that gives 0xDF, so an
    // oversized subcommand cannot change the priority.
    receive.setSubcommand(0xFF);
    EXPECT_EQ(receive.getPreviousTaskFile().count, 0xDF);  // bits 7:5 kept
    // A count of 0 stands for 65536 here too, although it is stored in the feature registers.
    receive.setSectorCount(0);
    EXPECT_EQ(receive.getTransferBlocks(), 65536u);

    ata::SendFPDMAQueued send;
    // The bit lives in the unused byte of the current task file, which the text dump prints like
    // the other registers.
    send.setUnusedBit0(true);
    EXPECT_EQ(send.getCurrentTaskFile().unused, 0x01);
    EXPECT_NE(send.toString().find("  Unused           : 0x01 (1)\n"), std::string::npos);
    send.setUnusedBit0(false);
    EXPECT_EQ(send.getCurrentTaskFile().unused, 0x00);

    ata::WriteFPDMAQueued write;
    // 0x0102 fills the feature registers with 0x02 and 0x01. The count register then holds the tag
    // alone, 1 << 3 = 0x08.
    write.setSectorCount(0x0102);
    write.setTag(1);
    EXPECT_EQ(write.getCurrentTaskFile().feature, 0x02);
    EXPECT_EQ(write.getPreviousTaskFile().feature, 0x01);
    EXPECT_EQ(write.getCurrentTaskFile().count, 0x08);
}

}  // namespace ata_data_commands_test
