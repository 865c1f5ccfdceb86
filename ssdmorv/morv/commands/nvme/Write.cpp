/*
 * Builds the write command, adding directive fields to the shared setters.
 */
#include "morv/commands/nvme/Write.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

Write::Write() : ReadWriteFields<WriteCommand>("Write") { writeOpcode(getMutableNvmeCmd(), 0x01); }

Write::~Write() = default;

void Write::setDirectiveType(uint8_t value) { replaceBits(getMutableNvmeCmd(), 12, 23, 20, value); }

void Write::setDirectiveSpecific(uint16_t value) {
    // The upper half of dword 13 is patched alone, so dataset hints in bits 7:0 survive.
    replaceBits(getMutableNvmeCmd(), 13, 31, 16, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
