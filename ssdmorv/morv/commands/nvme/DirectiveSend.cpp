/*
 * Builds Directive Send as an admin command on the write base; only opcode and direction differ
 * from Directive Receive.
 */
#include "morv/commands/nvme/DirectiveSend.h"

namespace morv {
namespace commands {
namespace nvme {

DirectiveSend::DirectiveSend() : DirectiveFields<WriteCommand>("DirectiveSend") {
    writeOpcode(getMutableNvmeCmd(), 0x19);
    getMutableFlags().admin = 1;
}

DirectiveSend::~DirectiveSend() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
