#pragma once

#include "morv/commands/block/Command.h"

namespace morv {
namespace commands {
namespace block {

class Read : public Command {
public:
    Read();
    ~Read() override;
};

}  // namespace block
}  // namespace commands
}  // namespace morv
