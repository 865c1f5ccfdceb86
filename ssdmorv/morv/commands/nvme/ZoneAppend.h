#pragma once

#include <cstdint>

#include "morv/commands/nvme/ReadWriteFields.h"
#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

// Zone Append. This system sends it with opcode 55h.
class ZoneAppend : public ProtectionFields<LogicalBlockCountField<WriteCommand, true>> {
public:
    ZoneAppend();
    ~ZoneAppend() override;

    void setZoneStartingLba(uint64_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
