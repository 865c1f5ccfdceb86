/*
 * Declares a command that names a range of logical blocks yet moves no data, hence NonDataCommand
 * underneath.
 */
#pragma once

#include "morv/commands/nvme/NonDataCommand.h"
#include "morv/commands/nvme/ReadWriteFields.h"

namespace morv {
namespace commands {
namespace nvme {

class WriteUncorrectable : public LbaRangeFields<NonDataCommand, false> {
public:
    WriteUncorrectable();
    ~WriteUncorrectable() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
