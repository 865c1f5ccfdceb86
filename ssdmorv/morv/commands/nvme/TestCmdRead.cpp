/*
 * Builds the admin test read; ReadCommand marks the data direction and TestCmdFields sizes the
 * transfer.
 */
#include "morv/commands/nvme/TestCmdRead.h"

namespace morv {
namespace commands {
namespace nvme {

TestCmdRead::TestCmdRead() : TestCmdFields<ReadCommand>("TestCmdRead") {
    writeOpcode(getMutableNvmeCmd(), 0xE2);
    getMutableFlags().admin = 1;
}

TestCmdRead::~TestCmdRead() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
