/*
 * Updates a SATA drive by cutting a firmware image into chunks of 512-byte blocks and sending them
 * in order, each with its own offset. The constructors read the device's attributes once to settle
 * the download mode and whether SMART and standby commands are used. A send checks device and
 * image before it sends any command itself, then prepares the drive, runs the chunk loop and ends
 * with SMART enabled again. Check and loop work from the same chunk plan, so the check can vouch
 * for offsets that the loop narrows to 16 bits.
 */
#include "morv/features/firmware_update/SendFirmware_ATA.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "morv/commands/ata/Command.h"
#include "morv/commands/ata/DownloadMicrocode.h"
#include "morv/commands/ata/SMARTDisableOperations.h"
#include "morv/commands/ata/SMARTEnableOperations.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/CommandResult.h"
#include "morv/core/DateTime.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductQuirks.h"
#include "morv/features/standbyimmediate/StandbyImmediate.h"

namespace morv {
namespace features {
namespace firmware_update {

namespace {

namespace catalog = product_identifiers::vaxel_ssd::catalog;
using product_identifiers::getBoolProperty;

// Download with offsets, save for immediate and future use.
constexpr uint8_t downloadAndActivate = 0x03;
// Download with offsets, save for future use: these lines on these revisions
// must not switch to the new microcode while running.
constexpr uint8_t downloadForFutureUse = 0x0E;

constexpr uint32_t blocksPerCommandNormal = 256;
// The LSI driver refuses 256-block transfers to RAID members.
constexpr uint32_t blocksPerCommandLsiRaid = 255;
constexpr uint32_t blocksPerCommandIdeMode = 1;
constexpr uint64_t largestBlockOffset = 0xFFFF;
// DOWNLOAD MICROCODE counts its blocks and its buffer offset in 512-byte
// units, also on a drive with 4096-byte logical sectors.
constexpr uint32_t microcodeBlockSize = 512;
// The block sizes a drive can have; anything else is a damaged attribute.
constexpr uint32_t smallestBlockSize = 512;
constexpr uint32_t largestBlockSize = 65536;
const char* const lsiDriverManufacturer = "LSI API";

// Holds for each chunk command, not for the whole download.
constexpr int32_t chunkTimeoutSeconds = 15;
constexpr unsigned int pauseAfterDownloadSeconds = 5;

constexpr uint8_t progressBeforeSmart = 8;
constexpr uint8_t progressBeforeDownload = 10;
// Added to the 10 reported before the download, so the chunk loop ends at 75; the step to 85
// follows the pause.
constexpr uint64_t progressShareOfDownload = 65;
constexpr uint8_t progressAfterDownload = 85;
constexpr uint8_t progressAfterStandby = 87;

// Two catalog revisions and the short form of each.
bool isListedRevision(const std::string& firmware) {
    static const char* const revisions[] = {"M4160327", "M4160912", "0327", "0912"};
    for (const char* revision : revisions) {
        if (firmware == revision) {
            return true;
        }
    }
    return false;
}

}  // namespace

SendFirmware_ATA::SendFirmware_ATA(std::shared_ptr<core::Device> device)
    : SendFirmware(std::move(device)), useSmartAndStandby(true), downloadMode(downloadAndActivate) {
    // The base class has stored the device by now, and configure reads its attributes through that
    // member, so the device must not be null.
    configure();
}

SendFirmware_ATA::SendFirmware_ATA(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties)
    : SendFirmware(std::move(device), inputProperties), useSmartAndStandby(true), downloadMode(downloadAndActivate) {
    configure();
}

SendFirmware_ATA::~SendFirmware_ATA() = default;

void SendFirmware_ATA::configure() {
    // Controllers and RAID sets in front of the drive do not pass SMART and
    // standby commands on safely.
    const core::PropertyMap& attributes = device->getProperties();
    // LSI and RAIDMember must be true to count, while for LSIDeviceId it is enough that the device
    // has the property.
    useSmartAndStandby = !(getBoolProperty(attributes, core::attributes::LSI()) ||
                           getBoolProperty(attributes, core::attributes::RAIDMember()) ||
                           device->hasProperty(core::attributes::LSIDeviceId()));
    selectDownloadMode();
}

void SendFirmware_ATA::selectDownloadMode() {
    downloadMode = downloadAndActivate;
    const core::PropertyMap& attributes = device->getProperties();
    // Both conditions are needed: a listed revision without the quirk, or the quirk with another
    // revision, keeps mode 0x03.
    if (catalog::quirksOf(attributes).has(catalog::Quirk::ataDownloadForFutureUse) &&
        isListedRevision(core::getPropertyString(attributes, core::attributes::Firmware()))) {
        downloadMode = downloadForFutureUse;
    }
}

core::Status SendFirmware_ATA::canRun() {
    if (!device->supportsCommandSet(commands::ata::commandSetName)) {
        return core::status::commandSetNotSupported();
    }
    if (!getBoolProperty(device->getProperties(), core::attributes::DownloadMicrocodePossible())) {
        return core::status::ideModeIncompatible();
    }
    // hasInput looks at the key alone, so even an empty slot or commit action is refused; this
    // sender passes neither on to the drive.
    if (hasInput(attributes::firmware_update::CommitAction()) ||
        hasInput(attributes::firmware_update::FirmwareSlot())) {
        return core::status::invalidArguments();
    }
    return core::status::completedSuccessfully();
}

SendFirmware_ATA::ChunkPlan SendFirmware_ATA::planChunks() const {
    ChunkPlan plan;
    plan.blockSize = microcodeBlockSize;
    // Rounds up in 64 bits, so that a size near the 32-bit limit cannot wrap: 1000000 bytes make
    // 1954 blocks, the last one partly filled.
    plan.totalBlocks = (static_cast<uint64_t>(firmwareBinary.getSize()) + plan.blockSize - 1) / plan.blockSize;
    const core::PropertyMap& attributes = device->getProperties();
    // Tested first, so the LSI RAID limit wins over IDE mode when a device reports both.
    if (core::getPropertyString(attributes, core::attributes::DriverManufacturer()) == lsiDriverManufacturer &&
        getBoolProperty(attributes, core::attributes::RAIDMember())) {
        plan.blocksPerCommand = blocksPerCommandLsiRaid;
    } else if (getBoolProperty(attributes, core::attributes::ControllerIDEMode())) {
        plan.blocksPerCommand = blocksPerCommandIdeMode;
    } else {
        plan.blocksPerCommand = blocksPerCommandNormal;
    }
    return plan;
}

core::Status SendFirmware_ATA::checkImage() const {
    // Must come first: with no blocks the command count below would be 0, and the last offset,
    // taken from commands - 1, would wrap.
    if (firmwareBinary.getData() == nullptr || firmwareBinary.getSize() == 0) {
        return status::failedLoadFirmware();
    }
    const uint32_t sectorSize = deviceBlockSize();
    // The size only has to be plausible, as the plan counts in 512-byte units whatever it is. A
    // power of two shares no bit with the number below it: 4096 & 4095 is 0 and passes, 520 & 519
    // is 512 and fails.
    if (sectorSize < smallestBlockSize || sectorSize > largestBlockSize || (sectorSize & (sectorSize - 1)) != 0) {
        MORV_LOG(error) << "Unusable sector size " << sectorSize;
        return status::invalidSectorSize();
    }
    const ChunkPlan plan = planChunks();
    const uint64_t commands = (plan.totalBlocks + plan.blocksPerCommand - 1) / plan.blocksPerCommand;
    const uint64_t lastOffset = (commands - 1) * plan.blocksPerCommand;
    // A chunk must also fit one payload.
    const uint64_t chunkBytes = static_cast<uint64_t>(plan.blocksPerCommand) * plan.blockSize;
    // Only the start of the last chunk has to fit the field. At 256 blocks per command an image of
    // 65536 blocks, 32 MiB, ends with offset 65280 and passes; one block more needs offset 65536
    // and is refused.
    if (lastOffset > largestBlockOffset || chunkBytes > UINT32_MAX) {
        return status::providedFirmwareBinaryTooLarge();
    }
    return core::status::completedSuccessfully();
}

core::Status SendFirmware_ATA::sendFirmware() {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (result == core::status::completedSuccessfully()) {
        result = checkImage();
    }
    if (result == core::status::completedSuccessfully()) {
        // Nothing is sent unless a whole chunk can be held.
        const ChunkPlan plan = planChunks();
        core::Payload probe(plan.blocksPerCommand * plan.blockSize);
        if (probe.getData() == nullptr || probe.getSize() != plan.blocksPerCommand * plan.blockSize) {
            result = core::systemError(ENOMEM);
        }
    }
    if (result != core::status::completedSuccessfully()) {
        setStatusAndNotify(result);
        return result;
    }

    MORV_LOG(info) << "Preparing the drive for an update.";
    standby_immediate::StandbyImmediate standby(device);
    bool smartSwitchedOff = false;
    if (useSmartAndStandby) {
        reportProgress(progressBeforeSmart);
        // Stays true only if SMART was on and DISABLE succeeded, the one case with something to
        // undo after a failed download.
        smartSwitchedOff = getBoolProperty(device->getProperties(), core::attributes::SMARTEnabled());
        result = toggleSMART(false);
        if (result != core::status::completedSuccessfully()) {
            // Standby takes the place of the failed SMART command, and ENABLE is the last resort.
            // The download goes ahead if one of them succeeds; otherwise the status of the last
            // one is the result.
            smartSwitchedOff = false;
            result = standby.sendCommand();
            if (result != core::status::completedSuccessfully()) {
                result = toggleSMART(true);
            }
        }
    }

    if (result == core::status::completedSuccessfully()) {
        reportProgress(progressBeforeDownload);
        MORV_LOG(debug) << "Sending the firmware...";
        // The chunk timeout covers the download alone and is replaced by the earlier one on
        // success and failure alike, before any SMART or standby command that follows.
        const int64_t previousTimeout = device->getTimeout();
        device->setTimeout(chunkTimeoutSeconds);
        result = updateFirmware();
        device->setTimeout(static_cast<int32_t>(previousTimeout));
        if (result != core::status::completedSuccessfully() && smartSwitchedOff) {
            // Leave the drive as it was found; the chunk's failure is what counts.
            enableSMART();
        }
    }

    if (result == core::status::completedSuccessfully()) {
        MORV_LOG(info) << "Firmware Sent.";
        core::sleepSeconds(pauseAfterDownloadSeconds);
        reportProgress(progressAfterDownload);
        if (useSmartAndStandby) {
            // The outcome of standby is ignored here, whereas the ENABLE status becomes the result
            // of the whole send.
            standby.sendCommand();
            reportProgress(progressAfterStandby);
            result = toggleSMART(true);
        }
    }

    setStatusAndNotify(result);
    return result;
}

// Walks the image with two positions, one in blocks for the command and one in bytes for the copy.
// The offset range is not tested here, so checkImage has to pass first. The first chunk that fails
// ends the loop, and later ones are not sent.
core::Status SendFirmware_ATA::updateFirmware() {
    MORV_TRACE_SCOPE();
    if (firmwareBinary.getData() == nullptr) {
        return status::failedLoadFirmware();
    }
    const ChunkPlan plan = planChunks();
    uint64_t remaining = plan.totalBlocks;
    uint64_t offset = 0;
    uint64_t sent = 0;
    uint64_t position = 0;
    core::Payload chunk;
    while (remaining > 0) {
        // 1954 blocks at 256 per command go out as seven full chunks and a last one of 162.
        const uint64_t count = std::min<uint64_t>(plan.blocksPerCommand, remaining);
        remaining -= count;

        // The last block reaches past the image; its tail is zero.
        const uint64_t chunkBytes = count * plan.blockSize;
        if (chunkBytes > UINT32_MAX || !fillChunk(chunk, position, static_cast<uint32_t>(chunkBytes))) {
            return core::systemError(ENOMEM);
        }

        // Both casts keep their value: a count is at most 256, and checkImage has held the last
        // offset to 65535.
        core::Status result =
            sendFWChunk(chunk, static_cast<uint16_t>(count), static_cast<uint16_t>(offset));
        if (result != core::status::completedSuccessfully()) {
            return result;
        }
        offset += count;
        position += chunkBytes;
        sent += count;
        // Multiplying before dividing keeps the fraction from being cut to 0 in integer
        // arithmetic. After 1024 of 1954 blocks this reports 34 + 10 = 44.
        reportProgress(static_cast<uint8_t>(sent * progressShareOfDownload / plan.totalBlocks + progressBeforeDownload));
    }
    return core::status::completedSuccessfully();
}

core::Status SendFirmware_ATA::sendFWChunk(const core::Payload& chunk, uint16_t blockCount, uint16_t blockOffset) {
    MORV_TRACE_SCOPE();
    commands::ata::DownloadMicrocode command;
    command.setSubcommand(downloadMode);
    command.setBlockCount(blockCount);
    command.setBufferOffset(blockOffset);
    return device->sendCommand(command, chunk).getStatus();
}

core::Status SendFirmware_ATA::enableSMART() {
    MORV_TRACE_SCOPE();
    commands::ata::SMARTEnableOperations command;
    return device->sendCommand(command).getStatus();
}

core::Status SendFirmware_ATA::disableSMART() {
    MORV_TRACE_SCOPE();
    commands::ata::SMARTDisableOperations command;
    return device->sendCommand(command).getStatus();
}

core::Status SendFirmware_ATA::toggleSMART(bool enable) {
    MORV_TRACE_SCOPE();
    if (!enable && getBoolProperty(device->getProperties(), core::attributes::SMARTEnabled())) {
        return disableSMART();
    }
    return enableSMART();
}

}  // namespace firmware_update
}  // namespace features
}  // namespace morv
