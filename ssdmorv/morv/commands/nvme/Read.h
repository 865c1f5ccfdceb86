#pragma once

#include "morv/commands/nvme/ReadCommand.h"
#include "morv/commands/nvme/ReadWriteFields.h"

namespace morv {
namespace commands {
namespace nvme {

class Read : public ReadWriteFields<ReadCommand> {
public:
    Read();
    ~Read() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
