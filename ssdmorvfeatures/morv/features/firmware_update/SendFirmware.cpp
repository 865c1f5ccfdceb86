/*
 * Common part of the firmware senders: it holds the device and the image, and cuts the image into
 * zero-padded chunks for transfer. Activation and the choice of a commit action report "not
 * implemented" here, and both reset queries answer false.
 */
#include "morv/features/firmware_update/SendFirmware.h"

#include <algorithm>
#include <cstring>

#include <utility>

#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/FeatureStatus.h"

namespace morv {
namespace features {
namespace firmware_update {

namespace {

constexpr uint32_t defaultBlockSize = 512;

}  // namespace

SendFirmware::SendFirmware(std::shared_ptr<core::Device> device) : Feature(), device(std::move(device)) {}

SendFirmware::SendFirmware(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties)
    : Feature(inputProperties), device(std::move(device)) {}

SendFirmware::~SendFirmware() = default;

core::Status SendFirmware::activateFirmware() {
    return status::featureNotImplemented();
}

core::Status SendFirmware::setCommitAction(uint8_t) {
    return status::featureNotImplemented();
}

// Assembles up to four bytes, lowest first: the bytes 00 10 give 4096. Longer values are cut to
// their first four bytes, and an empty or zero value falls back to 512.
uint32_t SendFirmware::deviceBlockSize() const {
    const core::Payload value = device->getProperty(core::attributes::SectorSize()).getValue();
    const uint32_t width = value.getSize() < 4 ? value.getSize() : 4;
    uint32_t blockSize = 0;
    for (uint32_t i = 0; i < width; ++i) {
        blockSize |= static_cast<uint32_t>(value.getData()[i]) << (8 * i);
    }
    return blockSize == 0 ? defaultBlockSize : blockSize;
}

bool SendFirmware::hasInput(const core::Property& definition) const {
    return core::hasProperty(inputProperties, definition);
}

// Reuses the chunk's buffer when it already has the requested length and allocates otherwise;
// false means that allocation failed. With a 1000-byte image, position 512 and length 512, it
// copies 488 bytes and zeroes the last 24.
bool SendFirmware::fillChunk(core::Payload& chunk, uint64_t position, uint32_t length) const {
    if (chunk.getData() == nullptr || chunk.getSize() != length) {
        chunk = core::Payload::forWriting(length);
        if (chunk.getData() == nullptr || chunk.getSize() != length) {
            return false;
        }
    }
    const uint64_t imageSize = firmwareBinary.getSize();
    // The comparison keeps the unsigned subtraction from wrapping; a position at or past the end
    // yields a chunk of zeros only.
    const uint64_t available = position < imageSize ? imageSize - position : 0;
    const uint64_t copied = std::min<uint64_t>(length, available);
    if (copied > 0) {
        std::memcpy(chunk.getData(), firmwareBinary.getData() + position, copied);
    }
    std::memset(chunk.getData() + copied, 0, length - copied);
    return true;
}

void SendFirmware::setFirmwareBinary(const core::Payload& image) {
    firmwareBinary = image;
}

bool SendFirmware::resetAfterCommit() const {
    return false;
}

bool SendFirmware::resetSkipped() const {
    return false;
}

}  // namespace firmware_update
}  // namespace features
}  // namespace morv
