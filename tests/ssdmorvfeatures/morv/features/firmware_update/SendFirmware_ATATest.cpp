/*
 * Exercises the ATA firmware sender against a simulated SATA drive and checks which commands the
 * drive receives. The fixture connects a device to that drive; a test sets attributes, builds a
 * sender, sends an image, then compares the drive's log, the progress values and the reported
 * status. In a plain run SMART is switched off, the image goes out in chunks, the drive is put in
 * standby and SMART is switched on again. Attributes must be in place before the sender is built,
 * since later changes do not reach it. Table tests share one drive between cases, so they slice
 * its log from a remembered length or clear earlier records.
 */
#include "morv/features/firmware_update/SendFirmware_ATA.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "morv/command_paths/linux/ata/command_path_ata_scsi_sg/CommandPath_ATA_SCSI_SG.h"
#include "morv/commands/ata/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/Payload.h"
#include "morv/core/Property.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "sim/Rig.h"
#include "support/features/AtaCommandSequence.h"
#include "support/features/FeatureRecorder.h"
#include "support/features/MadeUpQuirkLine.h"

namespace send_firmware_ata_test {

using namespace morv;
using features::firmware_update::SendFirmware_ATA;
using sim::SimSatDrive;
namespace products = features::product_identifiers::vaxel_ssd::products;
namespace featureStatus = features::status;

// In 512-byte blocks this is 2048, which makes eight commands of 256 blocks.
constexpr uint32_t mebibyte = 1048576;

// Setting the lowest bit makes each byte odd: index 0 gives 3, index 1 gives 32 | 1 = 33. The zero
// fill behind a short image can therefore be told from image data.
std::vector<uint8_t> image(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<uint8_t>(i * 29 + 3) | 1;  // never zero
    }
    return bytes;
}

// Status DRDY, no error: the command completes as it would anyway.
SimSatDrive::AtaInjection passes() {
    return SimSatDrive::AtaInjection(0x50, 0x00);
}

// Status ERR, Error ABRT.
SimSatDrive::AtaInjection aborts() {
    return SimSatDrive::AtaInjection(0x51, 0x04);
}

using test::ataCommandSequence;

// The baseline is a drive with SMART on, 512-byte sectors and no RAID, LSI or IDE attribute. Tests
// change single attributes from there, so a new default here alters the expected command sequences
// below.
class AtaSenderTest : public ::testing::Test {
protected:
    // The initializer adds the drive to the rig before the body opens its node.
    AtaSenderTest() : drive(rig.addSataDrive(0)) {
        auto connection = std::make_shared<connections::path::Connection>("/dev/sg0");
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and a
        // constructor does not allow that.
        EXPECT_EQ(connection->open(), core::status::completedSuccessfully());
        auto path = std::make_shared<command_paths::ata::scsi_sg::CommandPath>(connection);
        device->addCommandPath(path);
        device->setCommandSet(commands::ata::commandSetName, path->getName());
        // FailedChunkStopsTheDownload looks up a command by its position in this history. Its two
        // passes record 5 + 4 = 9 commands, so 16 entries keep the oldest ones from dropping out.
        device->setCommandHistorySize(16);
        setFlag(core::attributes::Vaxel(), true);
        // When this is false the sender refuses with ideModeIncompatible, as RefusalsSendNothing
        // checks.
        setFlag(core::attributes::DownloadMicrocodePossible(), true);
        setFlag(core::attributes::SMARTEnabled(), true);
        device->setProperty(core::Property(core::attributes::SectorSize(), uint32_t(512)));
        // Seconds: the requests that use this value reach the drive with 30000 milliseconds. The
        // tests also expect to read 30 back after a send, although the chunks run with a shorter
        // time-out.
        device->setTimeout(30);

    }

    // The definition supplies the attribute's key and the value is new, so a test can call this
    // again to turn a flag back off.
    void setFlag(const core::Property& definition, bool value) {
        device->setProperty(core::Property(definition, value));
    }

    // Built after the test has set the attributes: the sender fixes its
    // choices at construction.
    std::unique_ptr<SendFirmware_ATA> senderWith(const std::vector<uint8_t>& bytes,
                                                 const core::PropertyMap& inputs = {}) {
        auto sender = std::make_unique<SendFirmware_ATA>(device, inputs);
        sender->setCallbacks(recorder.callbacks());
        sender->setFirmwareBinary(core::Payload(bytes.data(), static_cast<uint32_t>(bytes.size())));
        return sender;
    }

    // Covers the requests logged since the last clearRequests(), in the order sent, so a test with
    // several passes has to clear the log first.
    std::vector<unsigned> timeouts() const {
        std::vector<unsigned> result;
        for (const auto& request : drive.requests()) {
            result.push_back(request.timeout);
        }
        return result;
    }

    // Members are initialized in declaration order: the rig must come before the reference to its
    // drive, and the recorder before the two references into it.
    sim::Rig rig;
    SimSatDrive& drive;
    std::shared_ptr<core::Device> device = std::make_shared<core::Device>();
    test::FeatureRecorder recorder;
    // An alias of the recorder's own vector, so clearing it in a test clears what the callbacks
    // have recorded so far.
    std::vector<uint8_t>& progress = recorder.progress;
    std::vector<core::Status>& notified = recorder.statuses;
};

// The reference run: the registers of each command, the time-outs, the progress and the final
// state, all for one image that divides evenly into eight chunks.
TEST_F(AtaSenderTest, OneMebibyteWithSmartAndStandby) {
    const std::vector<uint8_t> bytes = image(mebibyte);

    const core::Status result = senderWith(bytes)->sendFirmware();

    EXPECT_EQ(result, core::status::completedSuccessfully());
    const std::vector<SimSatDrive::AtaCall> calls = drive.ataCalls();
    // D9 and D8 are the SMART feature codes for disable and enable, 92 is DOWNLOAD MICROCODE, E0
    // is STANDBY IMMEDIATE, and *8 counts repeats. ASSERT is needed because the code below indexes
    // the calls by these positions.
    ASSERT_EQ(ataCommandSequence(calls), "D9 92*8 E0 D8");
    // The first and the last call are the SMART disable and enable. Both carry the 4F/C2 signature
    // that ATA requires in the LBA mid and high registers of a SMART command.
    for (size_t index : {size_t(0), calls.size() - 1}) {
        EXPECT_EQ(calls[index].command, 0xB0);
        EXPECT_EQ(calls[index].count, 0x00);
        EXPECT_EQ(calls[index].lbaLow, 0x00);
        EXPECT_EQ(calls[index].lbaMid, 0x4F);
        EXPECT_EQ(calls[index].lbaHigh, 0xC2);
    }
    for (size_t chunk = 0; chunk < 8; ++chunk) {
        const SimSatDrive::AtaCall& call = calls[1 + chunk];
        SCOPED_TRACE(chunk);
        // Subcommand 03h downloads with offsets and saves the microcode for immediate and future
        // use.
        EXPECT_EQ(call.feature, 0x03);
        EXPECT_EQ(call.count, 0x00);  // 256 blocks
        // The block count is split over two registers, low byte in count and high byte here: 256
        // is 0x0100, so count holds 0x00 and this one 0x01.
        EXPECT_EQ(call.lbaLow, 0x01);
        EXPECT_EQ(call.lbaMid, 0x00);
        // The offset is in blocks with its low byte in LBA mid. Chunk 3 starts at block 768 =
        // 0x0300, which gives mid 0x00 and high 0x03.
        EXPECT_EQ(call.lbaHigh, chunk);  // offset 256 * chunk
        EXPECT_EQ(call.device, 0x40);
        const auto begin = bytes.begin() + static_cast<long>(chunk * 131072);
        EXPECT_EQ(call.dataOut, std::vector<uint8_t>(begin, begin + 131072));
    }
    // The SMART commands use the device's 30 seconds, each chunk 15 seconds and the standby 20
    // seconds.
    EXPECT_EQ(timeouts(), (std::vector<unsigned>{30000, 15000, 15000, 15000, 15000, 15000, 15000, 15000, 15000,
                                                 20000, 30000}));
    // The download spans 10 to 75, and the values fit 10 + 65 * done / 8 in whole numbers: 18
    // after one chunk, 66 after seven, 75 after eight. The 8 and the 87 belong to the SMART steps
    // around it.
    EXPECT_EQ(progress, (std::vector<uint8_t>{8, 10, 18, 26, 34, 42, 50, 58, 66, 75, 85, 87}));
    EXPECT_EQ(rig.platform().sleeps(), (std::vector<unsigned>{5}));
    EXPECT_EQ(device->getTimeout(), 30);
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0], core::status::completedSuccessfully());
}

// Before the first chunk the sender tries SMART disable, then standby, then SMART enable, and goes
// on as soon as one of them succeeds. If the three fail, no chunk is sent.
TEST_F(AtaSenderTest, PreparationFallsBackStepByStep) {
    struct Case {
        const char* name;
        std::vector<SimSatDrive::AtaInjection> injections;
        const char* flag;  // attribute set true, or null
        bool smartEnabled;
        std::string expected;
        bool succeeds;
    };
    // The injected aborts hit the first commands of a case in turn. With two of them D9 and E0
    // fail, D8 succeeds and the download starts. With SMART already off the preparation is a
    // single D8, and for a RAID member or LSI device both the preparation and the closing commands
    // are left out.
    const Case cases[] = {
        {"disable works", {}, nullptr, true, "D9 92*2 E0 D8", true},
        {"standby instead", {aborts()}, nullptr, true, "D9 E0 92*2 E0 D8", true},
        {"enable instead", {aborts(), aborts()}, nullptr, true, "D9 E0 D8 92*2 E0 D8", true},
        {"nothing works", {aborts(), aborts(), aborts()}, nullptr, true, "D9 E0 D8", false},
        {"SMART off", {}, nullptr, false, "D8 92*2 E0 D8", true},
        {"RAID member", {}, "RAIDMember", true, "92*2", true},
        {"LSI", {}, "LSI", true, "92*2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setFlag(core::attributes::SMARTEnabled(), c.smartEnabled);
        // Both flags are written for each case, so one set by an earlier case does not carry over.
        setFlag(core::attributes::LSI(), c.flag != nullptr && std::string(c.flag) == "LSI");
        setFlag(core::attributes::RAIDMember(), c.flag != nullptr && std::string(c.flag) == "RAIDMember");
        for (const auto& injection : c.injections) {
            // Results are queued before the send and used up one per command. A case must not
            // queue more than its commands consume, or the rest would strike the next case.
            drive.injectAtaResult(injection);
        }
        const size_t before = drive.ataCalls().size();
        auto sender = senderWith(image(2 * 131072));

        const core::Status result = sender->sendFirmware();

        const auto all = drive.ataCalls();
        // The drive's log runs on through the cases; the part after the remembered length belongs
        // to this one.
        const std::vector<SimSatDrive::AtaCall> calls(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(ataCommandSequence(calls), c.expected);
        EXPECT_EQ(result == core::status::completedSuccessfully(), c.succeeds) << result.toString();
        EXPECT_EQ(sender->getStatus(), result);
    }
}

TEST_F(AtaSenderTest, AnyLsiDeviceIdMeansNoSmartOrStandby) {
    // The id is 0 on purpose: the presence of the attribute decides, not its value.
    device->setProperty(core::Property(core::attributes::LSIDeviceId(), uint16_t(0)));
    EXPECT_EQ(senderWith(image(512))->sendFirmware(), core::status::completedSuccessfully());
    EXPECT_EQ(ataCommandSequence(drive.ataCalls()), "92");
    // Without the SMART steps the values 8 and 87 are missing, while the download's 10 and 75 and
    // the later 85 are still reported.
    EXPECT_EQ(progress, (std::vector<uint8_t>{10, 75, 85}));
}

// The chunk size depends on the controller: one block in IDE mode, 255 blocks for a RAID member
// behind the LSI driver, otherwise 256. The first and the last command together show the size, the
// offsets and the remainder.
TEST_F(AtaSenderTest, BlocksPerCommand) {
    struct Case {
        const char* name;
        uint32_t imageSize;
        uint32_t sectorSize;
        std::string driverManufacturer;
        bool raidMember;
        bool ideMode;
        size_t commands;
        // (block count, offset) of the first and the last command
        std::pair<uint16_t, uint16_t> first;
        std::pair<uint16_t, uint16_t> last;
    };
    // With 255 blocks per command, 2048 blocks make eight full commands and a ninth with 2048 - 8
    // * 255 = 8 blocks at offset 2040. The driver text is compared with case, so "lsi api" keeps
    // 256.
    const Case cases[] = {
        {"IDE mode", mebibyte, 512, "", false, true, 2048, {1, 0}, {1, 2047}},
        {"LSI driver, RAID member", mebibyte, 512, "LSI API", true, false, 9, {255, 0}, {8, 2040}},
        {"other case of the LSI text", mebibyte, 512, "lsi api", true, false, 8, {256, 0}, {256, 1792}},
        {"LSI driver, no RAID", mebibyte, 512, "LSI API", false, false, 8, {256, 0}, {256, 1792}},
        // DOWNLOAD MICROCODE counts 512-byte units on a 4Kn drive too.
        {"4096-byte sectors", 2 * mebibyte, 4096, "", false, false, 16, {256, 0}, {256, 3840}},
        {"short image", 1000, 512, "", false, false, 1, {2, 0}, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drive.clearRequests();
        device->setProperty(core::Property(core::attributes::SectorSize(), c.sectorSize));
        device->setProperty(core::Property(core::attributes::DriverManufacturer(), c.driverManufacturer));
        setFlag(core::attributes::RAIDMember(), c.raidMember);
        setFlag(core::attributes::ControllerIDEMode(), c.ideMode);
        const size_t before = drive.microcodeDownloads().size();

        EXPECT_EQ(senderWith(image(c.imageSize))->sendFirmware(), core::status::completedSuccessfully());

        const auto all = drive.microcodeDownloads();
        const std::vector<SimSatDrive::MicrocodeDownload> downloads(all.begin() + static_cast<long>(before), all.end());
        ASSERT_EQ(downloads.size(), c.commands);
        EXPECT_EQ(std::make_pair(downloads.front().blockCount, downloads.front().offset), c.first);
        EXPECT_EQ(std::make_pair(downloads.back().blockCount, downloads.back().offset), c.last);
        std::vector<uint8_t> padded = image(c.imageSize);
        // Rounds up to whole 512-byte blocks, whatever the sector size: 1000 bytes give 1511 / 512
        // = 2 blocks, or 1024 bytes.
        padded.resize((c.imageSize + 511) / 512 * 512, 0);
        EXPECT_EQ(drive.microcodeImage(), padded);
    }
}

TEST_F(AtaSenderTest, LastBlockIsZeroFilled) {
    const std::vector<uint8_t> bytes = image(1000);
    EXPECT_EQ(senderWith(bytes)->sendFirmware(), core::status::completedSuccessfully());
    const auto downloads = drive.microcodeDownloads();
    ASSERT_EQ(downloads.size(), 1u);
    std::vector<uint8_t> expected = bytes;
    // The command carries two full blocks, so the last 24 bytes must arrive as zeros.
    expected.resize(1024, 0);
    EXPECT_EQ(downloads[0].bytes, expected);
}

// After a failed chunk no further chunk and no standby follow. SMART is enabled again if it was on
// before, and the returned status stays that of the chunk even when this later command succeeds.
TEST_F(AtaSenderTest, FailedChunkStopsTheDownload) {
    for (bool smartEnabled : {true, false}) {
        SCOPED_TRACE(smartEnabled ? "SMART was on" : "SMART was off");
        drive.clearRequests();
        progress.clear();
        setFlag(core::attributes::SMARTEnabled(), smartEnabled);
        // The SMART command and two chunks pass, the third chunk fails.
        for (const auto& injection : {passes(), passes(), passes(), aborts()}) {
            drive.injectAtaResult(injection);
        }
        // The second pass starts with the first pass's commands still in the history, so the
        // position of the failed chunk is counted from here.
        const size_t historyBefore = static_cast<size_t>(device->getCommandHistory().getSize());
        const size_t callsBefore = drive.ataCalls().size();

        const core::Status result = senderWith(image(mebibyte))->sendFirmware();

        const auto all = drive.ataCalls();
        const std::vector<SimSatDrive::AtaCall> calls(all.begin() + static_cast<long>(callsBefore), all.end());
        // A drive whose SMART was switched off gets it back; the chunk's failure still counts.
        EXPECT_EQ(ataCommandSequence(calls), smartEnabled ? "D9 92*3 D8" : "D8 92*3");
        core::CommandHistory history = device->getCommandHistory();
        // Works on a copy. Dropping the older entries, the SMART command and two good chunks
        // leaves the third chunk at the front; the last entry would not do, as a SMART enable may
        // follow it.
        for (size_t i = 0; i < historyBefore + 3; ++i) {
            history.popFront();
        }
        EXPECT_EQ(result, history.front().getStatus());
        EXPECT_NE(result, core::status::completedSuccessfully());
        // The failed chunk adds no progress: 26 is the value after the second one.
        EXPECT_EQ(progress, (std::vector<uint8_t>{8, 10, 18, 26}));
        EXPECT_EQ(device->getTimeout(), 30);
        // The last request is the SMART enable with the device's time-out if SMART was on,
        // otherwise the failed chunk with its own 15 seconds.
        EXPECT_EQ(timeouts().back(), smartEnabled ? 30000u : 15000u);
        EXPECT_EQ(notified.back(), result);
    }
}

// The third chunk comes back CHECK CONDITION with no sense bytes: its task
// file is unknown, so it failed; nothing more is sent but the SMART ENABLE
// that leaves the drive as it was found.
TEST_F(AtaSenderTest, ChunkWithoutSenseDataStopsTheDownload) {
    using Inj = sim::SimSgDevice::Injection;
    // Three plain injections let the SMART disable and two chunks through, so that the next one
    // meets the third chunk.
    for (int i = 0; i < 3; ++i) {
        drive.injectNext(Inj());
    }
    drive.injectNext(Inj().withStatus(sim::SimSgDevice::statusCheckCondition).withSense({}));

    const core::Status result = senderWith(image(mebibyte))->sendFirmware();

    EXPECT_EQ(result, core::status::noSenseData());
    EXPECT_EQ(ataCommandSequence(drive.ataCalls()), "D9 92*3 D8");
    EXPECT_EQ(notified.back(), result);
}

// Mode 0Eh saves the microcode and defers its activation, while 03h also activates it. The product
// line and the revision must both match, with case: Laror with "0912" or "M4160327" gets 0Eh, but
// "m4160327", "M4160328" and the line "laror" get 03h.
TEST_F(AtaSenderTest, DownloadModeForListedLinesAndRevisions) {
    struct Case {
        std::string product;
        std::string firmware;
        uint8_t mode;
    };
    const Case cases[] = {
        {products::Laror, "M4160327", 0x0E}, {products::Laror, "0912", 0x0E},
        {products::Forel, "M4160912", 0x0E}, {products::Vuxol, "0327", 0x0E},
        {products::Laror, "m4160327", 0x03}, {products::Laror, "M4160328", 0x03},
        {products::Lorok, "M4160327", 0x03}, {"laror", "M4160327", 0x03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product + " " + c.firmware);
        drive.clearRequests();
        device->setProperty(core::Property(core::attributes::Product(), c.product));
        device->setProperty(core::Property(core::attributes::Firmware(), c.firmware));
        const size_t before = drive.microcodeDownloads().size();
        EXPECT_EQ(senderWith(image(2 * 131072))->sendFirmware(), core::status::completedSuccessfully());
        const auto downloads = drive.microcodeDownloads();
        // Two full chunks are sent so that the mode can be checked on a later command as well as
        // on the first.
        ASSERT_EQ(downloads.size(), before + 2);
        EXPECT_EQ(downloads[before].mode, c.mode);
        EXPECT_EQ(downloads[before + 1].mode, c.mode);
    }
}

TEST_F(AtaSenderTest, ALineGivenTheFutureUseQuirkInTheCatalogDownloadsTheListedRevisionsSo) {
    device->setProperty(core::Property(core::attributes::Product(), test::MadeUpQuirkLine::name()));
    device->setProperty(core::Property(core::attributes::Firmware(), "M4160912"));
    // Builds a new sender on each call, which is needed for the second call to notice the changed
    // catalog.
    const auto modesOfOneSend = [this]() {
        drive.clearRequests();
        const size_t before = drive.microcodeDownloads().size();
        EXPECT_EQ(senderWith(image(2 * 131072))->sendFirmware(), core::status::completedSuccessfully());
        std::vector<uint8_t> modes;
        const auto downloads = drive.microcodeDownloads();
        for (size_t i = before; i < downloads.size(); ++i) {
            modes.push_back(downloads[i].mode);
        }
        return modes;
    };
    EXPECT_EQ(modesOfOneSend(), (std::vector<uint8_t>{0x03, 0x03}));
    // The revision is a listed one in both sends, so this quirk alone turns the mode from 03h to
    // 0Eh. The object has to be created after the first send and still be alive during the second.
    test::MadeUpQuirkLine line(features::product_identifiers::vaxel_ssd::catalog::Quirk::ataDownloadForFutureUse);
    EXPECT_EQ(modesOfOneSend(), (std::vector<uint8_t>{0x0E, 0x0E}));
}

// Each refusal must come before any command or progress value, yet still be returned, kept as the
// sender's status and notified exactly once.
TEST_F(AtaSenderTest, RefusalsSendNothing) {
    namespace fw = features::attributes::firmware_update;
    struct Case {
        const char* name;
        core::Property input;
        bool microcodePossible;
        bool ataPath;
        uint32_t imageSize;
        bool emptyPayload;
        core::Status expected;
        uint32_t sectorSize = 512;
    };
    // 33554433 bytes need 65537 blocks, and a chunk starting at block 65536 no longer fits a
    // 16-bit offset. The refused sector sizes include ones below 512, one that is no power of two
    // (1536) and powers of two that are too large.
    const Case cases[] = {
        {"no ATA", core::Property(), true, false, 512, false, core::status::commandSetNotSupported()},
        {"IDE mode", core::Property(), false, true, 512, false, core::status::ideModeIncompatible()},
        {"CommitAction", core::Property(fw::CommitAction(), uint8_t(1)), true, true, 512, false,
         core::status::invalidArguments()},
        {"FirmwareSlot", core::Property(fw::FirmwareSlot(), uint8_t(1)), true, true, 512, false,
         core::status::invalidArguments()},
        {"no image", core::Property(), true, true, 0, true, featureStatus::failedLoadFirmware()},
        {"size 0", core::Property(), true, true, 0, false, featureStatus::failedLoadFirmware()},
        {"past the 16-bit offset", core::Property(), true, true, 33554433, false,
         featureStatus::providedFirmwareBinaryTooLarge()},
        // A sector size no drive has: never a chunk buffer sized from it.
        {"sector size 3", core::Property(), true, true, 512, false, featureStatus::invalidSectorSize(), 3},
        {"sector size 2^31", core::Property(), true, true, 512, false, featureStatus::invalidSectorSize(),
         0x80000000u},
        {"sector size 256", core::Property(), true, true, 512, false, featureStatus::invalidSectorSize(), 256},
        {"sector size 1536", core::Property(), true, true, 512, false, featureStatus::invalidSectorSize(), 1536},
        {"sector size 131072", core::Property(), true, true, 512, false, featureStatus::invalidSectorSize(),
         131072},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setFlag(core::attributes::DownloadMicrocodePossible(), c.microcodePossible);
        // The sector size and the removed command set are changed on a copy, so the next case
        // starts from the fixture's device again.
        auto caseDevice = std::make_shared<core::Device>(*device);
        caseDevice->setProperty(core::Property(core::attributes::SectorSize(), c.sectorSize));
        if (!c.ataPath) {
            caseDevice->removeCommandSet(commands::ata::commandSetName);
        }
        core::PropertyMap inputs;
        if (!c.input.getKey().empty()) {
            core::setProperty(inputs, c.input);
        }
        notified.clear();
        SendFirmware_ATA sender(caseDevice, inputs);
        sender.setCallbacks(recorder.callbacks());
        if (c.emptyPayload) {
            sender.setFirmwareBinary(core::Payload());
        } else {
            sender.setFirmwareBinary(core::Payload(c.imageSize));
        }

        const core::Status result = sender.sendFirmware();

        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(result.getMessage(), c.expected.getMessage());
        EXPECT_EQ(sender.getStatus(), c.expected);
        ASSERT_EQ(notified.size(), 1u);
        EXPECT_EQ(notified[0], c.expected);
    }
    // The drive and the recorder are shared by the cases, so one check after the loop covers the
    // whole table.
    EXPECT_TRUE(drive.ataCalls().empty());
    EXPECT_TRUE(progress.empty());
}

// The counterpart of the refused 33554433 bytes: 65536 blocks go out in 256 commands, the last one
// at offset 255 * 256 = 65280.
TEST_F(AtaSenderTest, LargestAddressableImageIsSent) {
    EXPECT_EQ(senderWith(image(33554432))->sendFirmware(), core::status::completedSuccessfully());
    const auto downloads = drive.microcodeDownloads();
    ASSERT_EQ(downloads.size(), 256u);
    EXPECT_EQ(downloads.back().offset, 65280);
}

TEST_F(AtaSenderTest, ActivationIsNotImplemented) {
    auto sender = senderWith(image(512));
    EXPECT_EQ(sender->activateFirmware(), featureStatus::featureNotImplemented());
    EXPECT_EQ(sender->setCommitAction(2), featureStatus::featureNotImplemented());
    EXPECT_EQ(sender->activateFirmware().getMessage(), "Feature is not implemented.");
    // The refused calls return their status without storing it or notifying it, so the sender
    // still reports success.
    EXPECT_EQ(sender->getStatus(), core::status::completedSuccessfully());
    EXPECT_TRUE(notified.empty());
    EXPECT_TRUE(drive.ataCalls().empty());
}

// Had these attributes been set before construction, the sequence would be a lone 92 with mode
// 0Eh. The sender built earlier keeps the SMART and standby steps and mode 03h.
TEST_F(AtaSenderTest, ChoicesAreFixedAtConstruction) {
    auto sender = senderWith(image(512));
    setFlag(core::attributes::RAIDMember(), true);
    device->setProperty(core::Property(core::attributes::Product(), products::Laror));
    device->setProperty(core::Property(core::attributes::Firmware(), "M4160327"));
    EXPECT_EQ(sender->sendFirmware(), core::status::completedSuccessfully());
    EXPECT_EQ(ataCommandSequence(drive.ataCalls()), "D9 92 E0 D8");
    ASSERT_EQ(drive.microcodeDownloads().size(), 1u);
    EXPECT_EQ(drive.microcodeDownloads()[0].mode, 0x03);
}

}  // namespace send_firmware_ata_test
