/*
 * Declares a command that takes a protected block range like a write, but derives from
 * NonDataCommand because no data is sent.
 */
#pragma once

#include <cstdint>

#include "morv/commands/nvme/NonDataCommand.h"
#include "morv/commands/nvme/ReadWriteFields.h"

namespace morv {
namespace commands {
namespace nvme {

class WriteZeroes : public ProtectedLbaRangeFields<NonDataCommand, false> {
public:
    WriteZeroes();
    ~WriteZeroes() override;

    void setDeallocate(bool value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
