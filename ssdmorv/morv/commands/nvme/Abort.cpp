/*
 * Builds the admin Abort command, opcode 08h, which names its target by command and queue
 * identifier.
 */
#include "morv/commands/nvme/Abort.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

Abort::Abort() : NonDataCommand("Abort") {
    writeOpcode(getMutableNvmeCmd(), 0x08);
    getMutableFlags().admin = 1;
}

Abort::~Abort() = default;

void Abort::setCommandIdentifier(uint16_t value) {
    // Both identifiers share Dword 10: command 3 on queue 1 gives 00030001h.
    replaceBits(getMutableNvmeCmd(), 10, 31, 16, value);
}

void Abort::setSubmissionQueueIdentifier(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 15, 0, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
