/*
 * Stores opcode 08h on a command that carries no data buffer, and maps the deallocate choice to
 * bit 25 of dword 12.
 */
#include "morv/commands/nvme/WriteZeroes.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

WriteZeroes::WriteZeroes() : ProtectedLbaRangeFields<NonDataCommand, false>("WriteZeroes") {
    writeOpcode(getMutableNvmeCmd(), 0x08);
}

WriteZeroes::~WriteZeroes() = default;

void WriteZeroes::setDeallocate(bool value) { replaceBit(getMutableNvmeCmd(), 12, 25, value); }

}  // namespace nvme
}  // namespace commands
}  // namespace morv
