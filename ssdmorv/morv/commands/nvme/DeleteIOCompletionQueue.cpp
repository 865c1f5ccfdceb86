/*
 * Builds the admin command that deletes an I/O completion queue, which needs only the queue
 * identifier.
 */
#include "morv/commands/nvme/DeleteIOCompletionQueue.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

DeleteIOCompletionQueue::DeleteIOCompletionQueue() : NonDataCommand("DeleteIOCompletionQueue") {
    writeOpcode(getMutableNvmeCmd(), 0x04);
    getMutableFlags().admin = 1;
}

DeleteIOCompletionQueue::~DeleteIOCompletionQueue() = default;

// NVMe requires the submission queues tied to this queue to be deleted first.
void DeleteIOCompletionQueue::setQueueIdentifier(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 15, 0, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
