#pragma once

#include <cstdint>
#include <memory>

#include "morv/core/Payload.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/features/firmware_update/SendFirmware.h"

namespace morv {
namespace features {
namespace firmware_update {

// WRITE BUFFER mode 07h: download microcode with offsets, save and activate.
extern const uint8_t DOWNLOAD_MICROCODE_MODE;

// Sends an image to a SAS drive with WRITE BUFFER, 4096 bytes per command.
// The drive activates the image itself; nothing is prepared, no time-out is
// changed and the outcome is only returned, never stored in the feature.
class SendFirmware_SCSI : public SendFirmware {
public:
    explicit SendFirmware_SCSI(std::shared_ptr<core::Device> device);
    SendFirmware_SCSI(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties);
    ~SendFirmware_SCSI() override;

    core::Status sendFirmware() override;
    core::Status canRun() override;

    core::Status sendWriteBufferChunk(const core::Payload& chunk, uint16_t length, uint32_t blockCount,
                                      uint32_t byteOffset);
};

}  // namespace firmware_update
}  // namespace features
}  // namespace morv
