/*
 * Declares the write-side test command, which gets its setters from TestCmdFields and adds none
 * itself.
 */
#pragma once

#include "morv/commands/nvme/TestCmdFields.h"
#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class TestCmdWrite : public TestCmdFields<WriteCommand> {
public:
    TestCmdWrite();
    ~TestCmdWrite() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
