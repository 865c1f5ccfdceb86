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

// Sends an image to a SATA drive with DOWNLOAD MICROCODE, whole blocks per
// command and the buffer offset in every command. Unless the drive sits
// behind an LSI controller or in a RAID set, SMART is switched off (or the
// drive put in standby) before the download and the drive is put in standby
// and SMART switched on again after it.
class SendFirmware_ATA : public SendFirmware {
public:
    explicit SendFirmware_ATA(std::shared_ptr<core::Device> device);
    SendFirmware_ATA(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties);
    ~SendFirmware_ATA() override;

    // Stores the outcome as the feature status and reports it.
    core::Status sendFirmware() override;
    core::Status canRun() override;

    // The chunk loop over the image.
    core::Status updateFirmware();
    core::Status sendFWChunk(const core::Payload& chunk, uint16_t blockCount, uint16_t blockOffset);
    core::Status enableSMART();
    core::Status disableSMART();
    // DISABLE only when SMART is on and `enable` is false; ENABLE otherwise.
    core::Status toggleSMART(bool enable);

private:
    // How the image is cut into commands on this device.
    struct ChunkPlan {
        uint32_t blockSize;
        uint64_t totalBlocks;
        uint32_t blocksPerCommand;
    };

    // Both fixed at construction from the attributes the device has then.
    void configure();
    void selectDownloadMode();
    ChunkPlan planChunks() const;
    // No data, size 0, or a block offset that the 16-bit field cannot hold.
    core::Status checkImage() const;

    bool useSmartAndStandby;
    uint8_t downloadMode;
};

}  // namespace firmware_update
}  // namespace features
}  // namespace morv
