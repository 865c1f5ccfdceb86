#pragma once

#include "morv/commands/nvme/ReadCommand.h"
#include "morv/commands/nvme/TestCmdFields.h"

namespace morv {
namespace commands {
namespace nvme {

// Shares its opcode with the Open-Channel Geometry command; the two differ by command set only.
class TestCmdRead : public TestCmdFields<ReadCommand> {
public:
    TestCmdRead();
    ~TestCmdRead() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
