/*
 * Checks how an ATA command is wrapped in a SCSI pass-through CDB. Each test sets up task file
 * registers and flags, calls createAtaPassThroughCommand and compares the CDB bytes, the wrapper's
 * class or its transfer data. The extended flag selects the form: 12 bytes starting with 0xA1 use
 * the current task file, and 16 bytes starting with 0x85 interleave the previous file with the
 * current one. The other flags choose the protocol in byte 1, the transfer bits in byte 2 and the
 * wrapper class.
 */
#include "morv/commands/scsi/AtaPassThrough.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ssdmorv/morv/commands/scsi/ScsiLeafTable.h"

#include "morv/commands/ata/CheckPowerMode.h"
#include "morv/commands/ata/DownloadMicrocode.h"
#include "morv/commands/ata/IdentifyDevice.h"
#include "morv/commands/ata/ReadLogExtended.h"
#include "morv/commands/scsi/NonDataCommand.h"
#include "morv/commands/scsi/ReadCommand.h"
#include "morv/commands/scsi/WriteCommand.h"

namespace {

namespace ata = morv::commands::ata;
namespace scsi = morv::commands::scsi;

using scsi_leaf_table::cdbOf;

// A 48-bit command with the registers of the DMA example.
ata::Command fortyEightBit(uint8_t commandByte) {
    // The six address registers hold different bytes, so a swapped pair is visible in the CDB.
    // Together they form LBA 0x123456789ABC, with the upper three bytes in the previous file and
    // the lower three in the current one.
    ata::Command command("FortyEight");
    ata::TaskFile& cur = command.getMutableCurrentTaskFile();
    ata::TaskFile& prev = command.getMutablePreviousTaskFile();
    cur.count = 0x10;
    cur.lbaLow = 0xBC;
    cur.lbaMid = 0x9A;
    cur.lbaHigh = 0x78;
    cur.command = commandByte;
    prev.lbaLow = 0x56;
    prev.lbaMid = 0x34;
    prev.lbaHigh = 0x12;
    command.getMutableFlags().extended = 1;
    return command;
}

enum Kind { Read, Write, NonData };

// Checks the whole wrapper, not just its CDB. The fatal assertion on the pointer leaves only this
// helper, so the calling test goes on with its next case.
void expectWrapped(const ata::Command& ataCommand, const std::vector<uint8_t>& cdb, Kind kind,
                   uint32_t transferBlocks) {
    std::unique_ptr<scsi::Command> wrapped = scsi::createAtaPassThroughCommand(ataCommand);
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(cdbOf(*wrapped), cdb);
    EXPECT_EQ(wrapped->getName(), ataCommand.getName());
    EXPECT_EQ(wrapped->getCommandSet(), "SCSI");
    // Held by reference because std::type_info cannot be copied. The comparison is for the exact
    // class, so a class derived from the expected one would fail.
    const std::type_info& expected = kind == Read    ? typeid(scsi::ReadCommand)
                                     : kind == Write ? typeid(scsi::WriteCommand)
                                                     : typeid(scsi::NonDataCommand);
    EXPECT_EQ(typeid(*wrapped), expected);
    EXPECT_EQ(wrapped->getFlags().dataIn, kind == Read ? 1 : 0);
    EXPECT_EQ(wrapped->getFlags().dataOut, kind == Write ? 1 : 0);
    EXPECT_EQ(wrapped->getFlags().dataNone, kind == NonData ? 1 : 0);
    EXPECT_EQ(wrapped->getTransferBlocks(), transferBlocks);
    EXPECT_EQ(wrapped->getTransferBytes(), 0u);
    // The address travels only inside the CDB; the wrapper's own LBA stays 0 even when the
    // registers hold one.
    EXPECT_EQ(wrapped->getLba(), 0u);
}

TEST(AtaPassThrough, TwelveByteCdbsForTwentyEightBitCommands) {
    expectWrapped(ata::IdentifyDevice(),
                  {0xA1, 0x08, 0x2E, 0x00, 0x01, 0x00, 0x00, 0x00, 0x40, 0xEC, 0x00, 0x00}, Read, 1);
    expectWrapped(ata::CheckPowerMode(),
                  {0xA1, 0x06, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0xE5, 0x00, 0x00}, NonData, 0);

    // The values land in separate bytes: the block count 0x0080 as 0x80 in byte 4 and the offset
    // 0x0100 as 0x01 in byte 7. The same count becomes the 128 transfer blocks.
    ata::DownloadMicrocode download;
    download.setSubcommand(0x03);
    download.setBlockCount(0x0080);
    download.setBufferOffset(0x0100);
    expectWrapped(download,
                  {0xA1, 0x0A, 0x26, 0x03, 0x80, 0x00, 0x00, 0x01, 0x40, 0x92, 0x00, 0x00}, Write,
                  128);
}

TEST(AtaPassThrough, SixteenByteCdbsForFortyEightBitCommands) {
    // Byte 1 is the PIO-in value 0x08 with bit 0 set for the extended form, giving 0x09. The log
    // address appears in byte 8.
    ata::ReadLogExtended log;
    log.setLogAddress(0x30);
    log.setPageNumber(1);
    log.setPageCount(1);
    expectWrapped(log,
                  {0x85, 0x09, 0x2E, 0x00, 0x00, 0x00, 0x01, 0x00, 0x30, 0x00, 0x01, 0x00, 0x00,
                   0x40, 0x2F, 0x00},
                  Read, 1);

    ata::Command dmaRead = fortyEightBit(0x25);
    dmaRead.getMutableFlags().dataIn = 1;
    dmaRead.getMutableFlags().dma = 1;
    dmaRead.setTransferBlocks(16);
    // Byte 11 carries LBA bits 47:40 also for a command that moves data.
    expectWrapped(dmaRead,
                  {0x85, 0x0D, 0x2E, 0x00, 0x00, 0x00, 0x10, 0x56, 0xBC, 0x34, 0x9A, 0x12, 0x78,
                   0x40, 0x25, 0x00},
                  Read, 16);

    // The 16 blocks set here must not reach the wrapper, which reports 0 for a command without
    // data. Byte 6 still shows 0x10, because it comes from the count register.
    ata::Command nonData = fortyEightBit(0x24);
    nonData.getMutableFlags().dataNone = 1;
    nonData.setTransferBlocks(16);
    expectWrapped(nonData,
                  {0x85, 0x07, 0x20, 0x00, 0x00, 0x00, 0x10, 0x56, 0xBC, 0x34, 0x9A, 0x12, 0x78,
                   0x40, 0x24, 0x00},
                  NonData, 0);

    // Gives three registers distinct values to fix their order: previous feature in byte 3,
    // current feature in byte 4, previous count in byte 5.
    ata::Command features = fortyEightBit(0x24);
    features.getMutableFlags().dataNone = 1;
    features.getMutableCurrentTaskFile().feature = 0x22;
    features.getMutablePreviousTaskFile().feature = 0x11;
    features.getMutablePreviousTaskFile().count = 0x33;
    std::unique_ptr<scsi::Command> wrapped = scsi::createAtaPassThroughCommand(features);
    EXPECT_EQ(wrapped->getCdb()[3], 0x11);
    EXPECT_EQ(wrapped->getCdb()[4], 0x22);
    EXPECT_EQ(wrapped->getCdb()[5], 0x33);
}

TEST(AtaPassThrough, ProtocolAndDirectionFollowTheFlagPrecedence) {
    struct Case {
        const char* what;
        uint8_t dataIn, dataOut, dataNone, deviceDiagnostic, dma;
        uint8_t byte1, byte2;
        Kind kind;
    };
    // Bytes 1 and 2 are chosen separately. With both data flags set, byte 1 and the class follow
    // dataIn, yet byte 2 has the 0x26 of an outgoing transfer. The diagnostic flag turns byte 1
    // into 0x10 even beside dataNone, while byte 2 then keeps the non-data 0x20.
    const Case cases[] = {
        {"PIO in", 1, 0, 0, 0, 0, 0x08, 0x2E, Read},
        {"PIO out", 0, 1, 0, 0, 0, 0x0A, 0x26, Write},
        {"non-data", 0, 0, 1, 0, 0, 0x06, 0x20, NonData},
        {"device diagnostic alone", 0, 0, 0, 1, 0, 0x10, 0x2E, NonData},
        {"no flag at all", 0, 0, 0, 0, 0, 0x06, 0x2E, NonData},
        {"DMA in", 1, 0, 0, 0, 1, 0x0C, 0x2E, Read},
        {"DMA out", 0, 1, 0, 0, 1, 0x0C, 0x26, Write},
        {"in beats out", 1, 1, 0, 0, 0, 0x08, 0x26, Read},
        {"non-data with diagnostic", 0, 0, 1, 1, 0, 0x10, 0x20, NonData},
    };
    for (const Case& c : cases) {
        ata::Command command("Flags");
        // Replaces whatever flags the constructor set, so the row's five values start from default
        // flags.
        command.getMutableFlags() = ata::Flags();
        command.getMutableFlags().dataIn = c.dataIn;
        command.getMutableFlags().dataOut = c.dataOut;
        command.getMutableFlags().dataNone = c.dataNone;
        command.getMutableFlags().deviceDiagnostic = c.deviceDiagnostic;
        command.getMutableFlags().dma = c.dma;
        // Set for non-data rows too, so that their expected 0 shows the count being dropped rather
        // than never given.
        command.setTransferBlocks(5);
        std::unique_ptr<scsi::Command> wrapped = scsi::createAtaPassThroughCommand(command);
        EXPECT_EQ(wrapped->getCdb()[1], c.byte1) << c.what;
        EXPECT_EQ(wrapped->getCdb()[2], c.byte2) << c.what;
        EXPECT_EQ(wrapped->getTransferBlocks(), c.kind == NonData ? 0u : 5u) << c.what;
        EXPECT_EQ(wrapped->getFlags().dataIn, c.kind == Read ? 1 : 0) << c.what;
        EXPECT_EQ(wrapped->getFlags().dataOut, c.kind == Write ? 1 : 0) << c.what;
    }
}

TEST(AtaPassThrough, EighthByteIsTheControlByteAndPreviousFileStaysOut) {
    ata::IdentifyDevice identify;
    identify.getMutableCurrentTaskFile().unused = 0x80;
    // Fills the previous file with nonzero bytes, which would show in the 12-byte CDB if any were
    // used. The temporary vector lives until the end of this statement, so its pointer stays valid
    // during the call.
    identify.getMutablePreviousTaskFile() = ata::TaskFile::fromBytes(
        std::vector<uint8_t>{0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8}.data());
    // A copy, not a reference; otherwise the later comparison would set the register file against
    // itself.
    const ata::TaskFile before = identify.getCurrentTaskFile();
    std::unique_ptr<scsi::Command> wrapped = scsi::createAtaPassThroughCommand(identify);
    EXPECT_EQ(cdbOf(*wrapped),
              (std::vector<uint8_t>{0xA1, 0x08, 0x2E, 0x00, 0x01, 0x00, 0x00, 0x00, 0x40, 0xEC,
                                    0x00, 0x80}));
    EXPECT_EQ(identify.getCurrentTaskFile(), before);

    ata::Command extended = fortyEightBit(0x24);
    extended.getMutableCurrentTaskFile().unused = 0x80;
    // In the 16-byte form the same register moves to the last byte, index 15 instead of 11.
    EXPECT_EQ(scsi::createAtaPassThroughCommand(extended)->getCdb()[15], 0x80);
}

}  // namespace
