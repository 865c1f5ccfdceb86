/*
 * Builds a command without a data phase: the base chain takes the name, then the constructor
 * stores opcode 04h.
 */
#include "morv/commands/nvme/WriteUncorrectable.h"

namespace morv {
namespace commands {
namespace nvme {

WriteUncorrectable::WriteUncorrectable()
    : LbaRangeFields<NonDataCommand, false>("WriteUncorrectable") {
    writeOpcode(getMutableNvmeCmd(), 0x04);
}

WriteUncorrectable::~WriteUncorrectable() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
