/*
 * Builds Directive Receive as an admin command on the read base; the field setters come from the
 * DirectiveFields template.
 */
#include "morv/commands/nvme/DirectiveReceive.h"

namespace morv {
namespace commands {
namespace nvme {

DirectiveReceive::DirectiveReceive() : DirectiveFields<ReadCommand>("DirectiveReceive") {
    writeOpcode(getMutableNvmeCmd(), 0x1A);
    getMutableFlags().admin = 1;
}

DirectiveReceive::~DirectiveReceive() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
