// The SCSI generic command path: every command of the set "SCSI" becomes one
// SG_IO request on the connection's descriptor. The status comes from the SCSI
// status and the sense data the driver returns; a transport failure reported by
// the host adapter or the driver is a failure even when the ioctl succeeded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morv/core/CommandPath.h"

namespace morv {
namespace command_paths {
namespace scsi {
namespace sg {

extern const std::string commandPathName;  // "scsi::sg"

class CommandPath : public core::CommandPath {
public:
    explicit CommandPath(std::shared_ptr<core::Connection> connection);
    ~CommandPath() override;

    std::unique_ptr<core::CommandPath> clone() const override;
    // Reads the device's "SectorSize" (512 when absent or 0) and sends.
    core::CommandResult sendCommand(const core::Command& command, const core::Payload& payload,
                                    core::PropertyMap& properties) override;
    // REQUEST SENSE answers with current sense data of NO SENSE or RECOVERED
    // ERROR, or completes without a sense complaint.
    bool test(core::PropertyMap& properties) override;

    using core::CommandPath::copyFrom;
    virtual void copyFrom(const CommandPath& other);

    // Sends with the given size of one transfer block. The ATA pass-through
    // path uses it for ATA commands whose counts are always 512-byte units.
    core::CommandResult sendWithSectorSize(const core::Command& command, const core::Payload& payload,
                                           uint32_t sectorSize);

    // The first bytes (at most 4) of the "SectorSize" value, little-endian;
    // 512 when the attribute is missing, empty or 0.
    static uint32_t readSectorSize(const core::PropertyMap& properties);

    // The size of the sense buffer handed to the driver with every command.
    static constexpr uint32_t senseBufferSize = 32;

private:
    class SgTransfer;
};

}  // namespace sg
}  // namespace scsi
}  // namespace command_paths
}  // namespace morv
