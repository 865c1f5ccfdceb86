#pragma once

#include <cstdint>

#include "morv/commands/nvme/NonDataCommand.h"

namespace morv {
namespace commands {
namespace nvme {

// Firmware Commit. Its command name, shown in text, XML and command records, is
// "FirmwareActivate".
class FirmwareCommit : public NonDataCommand {
public:
    FirmwareCommit();
    ~FirmwareCommit() override;

    void setFirmwareSlot(uint8_t value);
    virtual void setCommitAction(uint8_t value);
    void setBootPartitionIdentifier(bool value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
