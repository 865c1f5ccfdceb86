#pragma once

#include "morv/commands/nvme/NonDataCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class KeepAlive : public NonDataCommand {
public:
    KeepAlive();
    ~KeepAlive() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
