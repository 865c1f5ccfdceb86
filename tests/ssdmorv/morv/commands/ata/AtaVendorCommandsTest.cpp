// The vendor-unique and generic commands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ssdmorv/morv/commands/ata/AtaLeafTable.h"

#include "morv/commands/ata/Generic28.h"
#include "morv/commands/ata/Generic48.h"
#include "morv/commands/ata/VUCommandF0Series.h"
#include "morv/commands/ata/VUCommandFBSeries.h"
#include "morv/commands/ata/VendorDataSetManagement.h"
#include "morv/commands/ata/VendorReadDMA.h"
#include "morv/commands/ata/VendorReadDMAExtended.h"
#include "morv/commands/scsi/AtaPassThrough.h"

namespace ata_vendor_commands_test {

namespace ata = morv::commands::ata;
namespace scsi = morv::commands::scsi;
using namespace ata_leaf_table;

// Expected previous half for every row below; none of these constructors puts anything there, not
// even the extended ones.
const ata::TaskFile zero;

// The F0 and FB rows use tf because their Device starts at 00h, where cmd would expect 40h. Their
// reported names also differ from the class names. Unset means that all three direction flags are
// 0, so the caller has to choose a direction.
TEST(AtaVendorCommands, ConstructorsSetNameRegistersAndFlags) {
    checkConstructors({
        {make<ata::VUCommandF0Series>(), "VendorUniqueF0SeriesCommand", Unset, false, false, tf(0, 0, 0, 0, 0, 0x00, 0xF0), zero, 0, false, true},
        {make<ata::VUCommandFBSeries>(), "VendorUniqueFBSeriesCommand", Unset, false, false, tf(0, 0, 0, 0, 0, 0x00, 0xFB), zero, 0, false, true},
        {make<ata::VendorReadDMA>(), "VendorReadDMA", In, true, false, cmd(0x83), zero, 0, false, true},
        {make<ata::VendorReadDMAExtended>(), "VendorReadDMAExtended", In, true, true, cmd(0x82), zero, 0, false, true},
        {make<ata::VendorDataSetManagement>(), "VendorDataSetManagement", Out, true, false, cmd(0x84), zero, 0, false, true},
        {make<ata::Generic28>(), "Generic28", Unset, false, false, cmd(0x00), zero, 0, false, true},
        {make<ata::Generic48>(), "Generic48", Unset, false, true, cmd(0x00), zero, 0, false, true},
    });
}

// A direction setter must clear the other two flags as well as set its own, because one object can
// be switched from one direction to another.
TEST(AtaVendorCommands, DirectionSettersWriteAllThreeFlags) {
    ata::VUCommandFBSeries fb;
    fb.setFeature(0x01);
    fb.setSectorCount(2);
    fb.setDirectionIn();
    EXPECT_EQ(fb.getCurrentTaskFile(), tf(0x01, 0x02, 0, 0, 0, 0x00, 0xFB));
    EXPECT_EQ(fb.getTransferBlocks(), 2u);
    EXPECT_EQ(fb.getFlags().dataIn, 1);
    EXPECT_EQ(fb.getFlags().dataOut, 0);
    EXPECT_EQ(fb.getFlags().dataNone, 0);
    EXPECT_EQ(fb.getFlags().dma, 0);
    // Wrapping happens after the direction is set, since the CDB depends on it: protocol 4, PIO
    // data-in, gives byte 1 = 08h. In byte 2, 2Eh holds the direction bit 08h and says that the
    // length, in blocks, is in the sector count.
    std::unique_ptr<scsi::Command> wrapped = scsi::createAtaPassThroughCommand(fb);
    const morv::core::Payload& cdb = wrapped->getCdb();
    EXPECT_EQ(std::vector<uint8_t>(cdb.getData(), cdb.getData() + cdb.getSize()),
              (std::vector<uint8_t>{0xA1, 0x08, 0x2E, 0x01, 0x02, 0x00, 0x00, 0x00, 0x00, 0xFB, 0x00, 0x00}));
    EXPECT_EQ(wrapped->getTransferBlocks(), 2u);

    fb.setDirectionOut();
    EXPECT_EQ(fb.getFlags().dataIn + fb.getFlags().dataNone, 0);
    EXPECT_EQ(fb.getFlags().dataOut, 1);
    fb.setDirectionNone();
    EXPECT_EQ(fb.getFlags().dataIn + fb.getFlags().dataOut, 0);
    EXPECT_EQ(fb.getFlags().dataNone, 1);
    // DMA is independent of direction: a caller sets it through the mutable flags, and a later
    // direction change must not drop it.
    fb.getMutableFlags().dma = 1;
    fb.setDirectionIn();
    EXPECT_EQ(fb.getFlags().dma, 1);  // left alone

    // Address bits 27:24 go to the low nibble of Device. The base value is 00h for this command,
    // so the result is 0Ah and not 4Ah.
    ata::VUCommandF0Series f0;
    f0.setLba(0x0A000000);
    EXPECT_EQ(f0.getCurrentTaskFile(), tf(0, 0, 0, 0, 0, 0x0A, 0xF0));
    // These commands take a zero count literally, as 0 blocks.
    f0.setSectorCount(0);
    EXPECT_EQ(f0.getTransferBlocks(), 0u);
}

// The order of the two count setters matters for the transfer blocks, though not for the
// registers. The current count sets the block total, and the previous count then adds the high
// byte.
TEST(AtaVendorCommands, GenericPreviousCountFeedsTransferBlocksHighByte) {
    ata::Generic48 inOrder;
    // 10h first gives 16 blocks; the previous count 01h then makes it 0110h = 272.
    inOrder.setSectorCount(0x10);
    inOrder.setPreviousSectorCount(0x01);
    EXPECT_EQ(inOrder.getCurrentTaskFile().count, 0x10);
    EXPECT_EQ(inOrder.getPreviousTaskFile().count, 0x01);
    EXPECT_EQ(inOrder.getTransferBlocks(), 272u);

    // In this order setSectorCount comes last and sets the total to 16 again, while both task
    // files equal those above.
    ata::Generic48 otherOrder;
    otherOrder.setPreviousSectorCount(0x01);
    otherOrder.setSectorCount(0x10);
    EXPECT_EQ(otherOrder.getCurrentTaskFile(), inOrder.getCurrentTaskFile());
    EXPECT_EQ(otherOrder.getPreviousTaskFile(), inOrder.getPreviousTaskFile());
    EXPECT_EQ(otherOrder.getTransferBlocks(), 16u);

    // A different value in each register shows up any setter that writes to the wrong place. These
    // setters write raw registers, so getLba stays 0 whatever the LBA bytes hold.
    ata::Generic48 all;
    all.setFeature(1);
    all.setLbaLow(2);
    all.setLbaMid(3);
    all.setLbaHigh(4);
    all.setDevice(0xE0);
    all.setCommand(0x25);
    all.setUnused(0x80);
    all.setPreviousFeature(5);
    all.setPreviousLbaLow(6);
    all.setPreviousLbaMid(7);
    all.setPreviousLbaHigh(8);
    ata::TaskFile current = tf(1, 0, 2, 3, 4, 0xE0, 0x25);
    // tf has no parameter for this member, so the expected value is set by hand.
    current.unused = 0x80;
    EXPECT_EQ(all.getCurrentTaskFile(), current);
    EXPECT_EQ(all.getPreviousTaskFile(), tf(5, 0, 6, 7, 8, 0, 0));
    EXPECT_EQ(all.getLba(), 0u);

    ata::Generic28 generic28;
    generic28.setSectorCount(0);
    generic28.setCommand(0xEC);
    generic28.setUnused(0x01);
    EXPECT_EQ(generic28.getTransferBlocks(), 0u);
    EXPECT_EQ(generic28.getCurrentTaskFile().command, 0xEC);
    EXPECT_EQ(generic28.getCurrentTaskFile().unused, 0x01);
}

// What a zero count means depends on the command: 65536 blocks for the extended read, 256 for the
// 28-bit read, and 0 for data set management.
TEST(AtaVendorCommands, VendorDataCommandSetters) {
    ata::VendorReadDMAExtended readExtended;
    readExtended.setSectorCount(0);
    EXPECT_EQ(readExtended.getTransferBlocks(), 65536u);
    // Of 010203040506h the previous half gets the high three bytes, lowest first: 03h, 02h, 01h.
    readExtended.setLba(0x0000010203040506ull);
    EXPECT_EQ(readExtended.getPreviousTaskFile(), tf(0, 0, 0x03, 0x02, 0x01, 0, 0));

    ata::VendorReadDMA read;
    read.setSectorCount(0);
    EXPECT_EQ(read.getTransferBlocks(), 256u);
    // The top nibble Bh of the 28-bit address joins the 40h in Device to give 4Bh.
    read.setLba(0x0BADCAFE);
    EXPECT_EQ(read.getCurrentTaskFile(), tf(0, 0, 0xFE, 0xCA, 0xAD, 0x4B, 0x83));

    ata::VendorDataSetManagement trim;
    trim.setTrim(true);
    trim.setSectorCount(0);
    EXPECT_EQ(trim.getCurrentTaskFile().feature, 0x01);
    EXPECT_EQ(trim.getTransferBlocks(), 0u);
}

}  // namespace ata_vendor_commands_test
