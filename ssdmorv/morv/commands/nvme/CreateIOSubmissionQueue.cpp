/*
 * Builds the admin command that creates an I/O submission queue and ties it to a completion queue.
 * Dword 10 holds identity and size, dword 11 the layout, priority and completion queue, and dword
 * 12 the NVM set.
 */
#include "morv/commands/nvme/CreateIOSubmissionQueue.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

CreateIOSubmissionQueue::CreateIOSubmissionQueue() : WriteCommand("CreateIOSubmissionQueue") {
    writeOpcode(getMutableNvmeCmd(), 0x01);
    getMutableFlags().admin = 1;
}

CreateIOSubmissionQueue::~CreateIOSubmissionQueue() = default;

void CreateIOSubmissionQueue::setQueueIdentifier(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 15, 0, value);
}

void CreateIOSubmissionQueue::setQueueSize(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 31, 16, value);
}

void CreateIOSubmissionQueue::setPhysicallyContiguous(bool value) {
    replaceBit(getMutableNvmeCmd(), 11, 0, value);
}

void CreateIOSubmissionQueue::setQueuePriority(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 11, 2, 1, value);
}

// In NVMe the completion queue named here must already exist when the drive runs this command.
// Completion queue 1, priority 2 and contiguous memory give dword 11 = 00010005h.
void CreateIOSubmissionQueue::setCompletionQueueIdentifier(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 11, 31, 16, value);
}

void CreateIOSubmissionQueue::setNvmSetIdentifier(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 12, 15, 0, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
