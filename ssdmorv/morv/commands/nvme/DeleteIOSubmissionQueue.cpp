/*
 * Builds the admin command that deletes an I/O submission queue, named by the low half of dword
 * 10.
 */
#include "morv/commands/nvme/DeleteIOSubmissionQueue.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

DeleteIOSubmissionQueue::DeleteIOSubmissionQueue() : NonDataCommand("DeleteIOSubmissionQueue") {
    writeOpcode(getMutableNvmeCmd(), 0x00);
    // Flush also uses opcode 00h, so only this flag marks the entry as admin.
    getMutableFlags().admin = 1;
}

DeleteIOSubmissionQueue::~DeleteIOSubmissionQueue() = default;

void DeleteIOSubmissionQueue::setQueueIdentifier(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 15, 0, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
