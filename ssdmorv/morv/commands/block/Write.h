#pragma once

#include "morv/commands/block/Command.h"

namespace morv {
namespace commands {
namespace block {

class Write : public Command {
public:
    Write();
    ~Write() override;
};

}  // namespace block
}  // namespace commands
}  // namespace morv
