/*
 * Updates a drive's firmware by cutting the loaded image into chunks of up to 4096 bytes and
 * sending them in rising offset order, one WRITE BUFFER command per chunk. sendFirmware asks
 * canRun first and then checks the image, so a refusal comes before the first chunk goes out. One
 * payload serves the whole run: fillChunk refills it and sendWriteBufferChunk sends it. The first
 * chunk that fails ends the run.
 */
#include "morv/features/firmware_update/SendFirmware_SCSI.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "morv/commands/scsi/Command.h"
#include "morv/commands/scsi/WriteBuffer.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureStatus.h"

namespace morv {
namespace features {
namespace firmware_update {

const uint8_t DOWNLOAD_MICROCODE_MODE = 7;

namespace {

constexpr uint32_t chunkLength = 4096;
// The buffer offset field holds 24 bits: the last chunk must start below 16 MiB.
constexpr uint64_t largestImage = 0x1000000;

// Rounds up, so a short last chunk still gets a whole block: 1808 bytes in 512-byte blocks give 4.
// The sum is made in 64 bits so that it cannot wrap.
uint32_t blocksFor(uint32_t bytes, uint32_t blockSize) {
    return static_cast<uint32_t>((static_cast<uint64_t>(bytes) + blockSize - 1) / blockSize);
}

}  // namespace

SendFirmware_SCSI::SendFirmware_SCSI(std::shared_ptr<core::Device> device) : SendFirmware(std::move(device)) {}

SendFirmware_SCSI::SendFirmware_SCSI(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties)
    : SendFirmware(std::move(device), inputProperties) {}

SendFirmware_SCSI::~SendFirmware_SCSI() = default;

core::Status SendFirmware_SCSI::canRun() {
    MORV_TRACE_SCOPE();
    if (!device->supportsCommandSet(commands::scsi::commandSetName)) {
        return core::status::commandSetNotSupported();
    }
    // These inputs are refused, not ignored: nothing in this sender would act on a slot or commit
    // action the caller chose.
    if (hasInput(attributes::firmware_update::CommitAction()) ||
        hasInput(attributes::firmware_update::FirmwareSlot())) {
        return core::status::invalidArguments();
    }
    return core::status::completedSuccessfully();
}

core::Status SendFirmware_SCSI::sendFirmware() {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (result != core::status::completedSuccessfully()) {
        return result;
    }
    MORV_LOG(info) << "Preparing the drive for an update.";
    if (firmwareBinary.getData() == nullptr || firmwareBinary.getSize() == 0) {
        return status::failedLoadFirmware();
    }
    // An image of exactly 16 MiB passes, as its last chunk starts at FFF000h.
    if (firmwareBinary.getSize() > largestImage) {
        return status::providedFirmwareBinaryTooLarge();
    }

    const uint32_t blockSize = deviceBlockSize();
    MORV_LOG(info) << "Sending the firmware.";
    uint32_t remaining = firmwareBinary.getSize();
    uint32_t offset = 0;
    core::Payload chunk;
    // An image of 10000 bytes goes out as 4096 at offset 0, 4096 at 4096 and 1808 at 8192. The
    // image is not empty here, so the loop runs at least once.
    while (remaining > 0) {
        const uint32_t length = std::min(remaining, chunkLength);
        if (!fillChunk(chunk, offset, length)) {
            return core::systemError(ENOMEM);
        }
        result = sendWriteBufferChunk(chunk, static_cast<uint16_t>(length), blocksFor(length, blockSize), offset);
        // The caller gets the same update failure whatever status the command returned.
        if (result != core::status::completedSuccessfully()) {
            MORV_LOG(info) << "Failed writing chunk of firmware binary.";
            return status::firmwareUpdateFailed();
        }
        offset += length;
        remaining -= length;
    }
    MORV_LOG(info) << "Completed SCSI download microcode through Write Buffer commands.";
    return result;
}

core::Status SendFirmware_SCSI::sendWriteBufferChunk(const core::Payload& chunk, uint16_t length, uint32_t blockCount,
                                                     uint32_t byteOffset) {
    commands::scsi::WriteBuffer command;
    command.setMode(DOWNLOAD_MICROCODE_MODE);
    command.setBufferOffset(byteOffset);
    command.setTransferBlocks(blockCount);
    command.setParameterListLength(length);
    return device->sendCommand(command, chunk).getStatus();
}

}  // namespace firmware_update
}  // namespace features
}  // namespace morv
