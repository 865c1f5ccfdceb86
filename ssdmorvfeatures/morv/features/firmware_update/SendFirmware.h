#pragma once

#include <cstdint>
#include <memory>

#include "morv/core/Payload.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/features/Feature.h"

namespace morv {
namespace core {
class Device;
}

namespace features {
namespace firmware_update {

// Sends one firmware image to one drive with its protocol's download
// commands. The firmware update feature owns exactly one sender per drive and
// hands it each image in turn.
class SendFirmware : public Feature {
public:
    explicit SendFirmware(std::shared_ptr<core::Device> device);
    // The sender sees a copy of the caller's inputs (CommitAction, FirmwareSlot).
    SendFirmware(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties);
    ~SendFirmware() override;

    SendFirmware(const SendFirmware&) = delete;
    SendFirmware& operator=(const SendFirmware&) = delete;

    // Sends firmwareBinary to the device.
    virtual core::Status sendFirmware() = 0;
    // Success when this sender can send to the device with the current inputs.
    virtual core::Status canRun() = 0;
    // Only senders whose protocol has a separate activation step replace
    // these; the defaults answer "Feature is not implemented." and change
    // nothing.
    virtual core::Status activateFirmware();
    virtual core::Status setCommitAction(uint8_t commitAction);

    // The image shares the payload's bytes; nothing is checked here.
    void setFirmwareBinary(const core::Payload& image);

    // True when the last sendFirmware committed the image and then reset the
    // drive itself, so that the drive must now report the new revision. False
    // by default: the other protocols' drives pick the image up on their own
    // or at the next power cycle.
    virtual bool resetAfterCommit() const;
    // True when the last sendFirmware committed an image that runs after the
    // next reset and deliberately sent none (the system's, the port's or the
    // product's rule, or a commit action chosen by hand): its result asks
    // for a reboot, though the drive may already report the new revision.
    virtual bool resetSkipped() const;

protected:
    // The device's SectorSize (its first four value bytes, little-endian);
    // 512 when absent, empty or 0.
    uint32_t deviceBlockSize() const;
    // True when the inputs hold the property's key (case ignored), whatever
    // its value.
    bool hasInput(const core::Property& definition) const;
    // Puts `length` bytes of the image from `position` on into `chunk`, with
    // zeros for any that lie past its end. The chunk's buffer is reused when
    // it has that length already, so an image goes out through one buffer
    // (and one more for a shorter last chunk). False when no buffer could be
    // allocated.
    bool fillChunk(core::Payload& chunk, uint64_t position, uint32_t length) const;

    std::shared_ptr<core::Device> device;
    core::Payload firmwareBinary;
};

}  // namespace firmware_update
}  // namespace features
}  // namespace morv
