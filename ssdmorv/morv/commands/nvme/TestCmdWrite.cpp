/*
 * Builds the admin test write; the transfer size comes from the dword count setter in
 * TestCmdFields.
 */
#include "morv/commands/nvme/TestCmdWrite.h"

namespace morv {
namespace commands {
namespace nvme {

TestCmdWrite::TestCmdWrite() : TestCmdFields<WriteCommand>("TestCmdWrite") {
    writeOpcode(getMutableNvmeCmd(), 0xE1);
    getMutableFlags().admin = 1;
}

TestCmdWrite::~TestCmdWrite() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
