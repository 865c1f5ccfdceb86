// The ATA pass-through command path: every command of the set "ATA" is
// wrapped into an ATA PASS-THROUGH CDB and sent through a SCSI generic path
// of its own on the same connection. The registers the drive returned (the
// task file) are read back from the sense data and decide the status.
#pragma once

#include <memory>
#include <string>

#include "morv/command_paths/common/ata/command_path_ata/CommandPath_ATA.h"
#include "morv/command_paths/linux/scsi/command_path_scsi_sg/CommandPath_SCSI_SG.h"

namespace morv {
namespace command_paths {
namespace ata {
namespace scsi_sg {

extern const std::string commandPathName;  // "ata::scsi_sg"

class CommandPath : public common::CommandPath {
public:
    explicit CommandPath(std::shared_ptr<core::Connection> connection);
    ~CommandPath() override;

    std::unique_ptr<core::CommandPath> clone() const override;
    core::CommandResult sendCommand(const core::Command& command, const core::Payload& payload,
                                    core::PropertyMap& properties) override;

    // Whether the command moves logical blocks of the medium (reads, writes,
    // verifies), whose size is the drive's sector size. Every other ATA
    // command counts its data in 512-byte units on every drive.
    static bool countsLogicalSectors(uint8_t commandRegister);

private:
    class PassThroughTransfer;

    std::unique_ptr<scsi::sg::CommandPath> transport;
};

}  // namespace scsi_sg
}  // namespace ata
}  // namespace command_paths
}  // namespace morv
