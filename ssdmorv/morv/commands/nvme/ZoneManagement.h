#pragma once

#include <cstdint>

#include "morv/commands/nvme/NonDataCommand.h"
#include "morv/commands/nvme/ReadWriteFields.h"

namespace morv {
namespace commands {
namespace nvme {

// Zone Management Send; setStartingLba addresses the zone.
class ZoneManagement : public StartingLbaField<NonDataCommand> {
public:
    ZoneManagement();
    ~ZoneManagement() override;

    void setZoneSendAction(uint8_t value);
    void setSelectAll(bool value);
    void setZoneSendActionSpecificOption(bool value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
