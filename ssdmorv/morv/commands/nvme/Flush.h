#pragma once

#include "morv/commands/nvme/NonDataCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class Flush : public NonDataCommand {
public:
    Flush();
    ~Flush() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
