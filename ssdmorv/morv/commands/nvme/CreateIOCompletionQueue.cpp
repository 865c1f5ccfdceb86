/*
 * Builds the admin command that creates an I/O completion queue by packing its parameters into
 * dwords 10 and 11. The setters touch separate bit ranges, so they can be called in any order.
 */
#include "morv/commands/nvme/CreateIOCompletionQueue.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

CreateIOCompletionQueue::CreateIOCompletionQueue() : WriteCommand("CreateIOCompletionQueue") {
    writeOpcode(getMutableNvmeCmd(), 0x05);
    // Opcode 05h is also Compare in the I/O set, so this flag tells the two apart.
    getMutableFlags().admin = 1;
}

CreateIOCompletionQueue::~CreateIOCompletionQueue() = default;

void CreateIOCompletionQueue::setQueueIdentifier(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 15, 0, value);
}

// Identifier 1 with size 255 gives dword 10 = 00FF0001h, a queue of 256 entries.
void CreateIOCompletionQueue::setQueueSize(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 31, 16, value);
}

void CreateIOCompletionQueue::setPhysicallyContiguous(bool value) {
    replaceBit(getMutableNvmeCmd(), 11, 0, value);
}

void CreateIOCompletionQueue::setInterruptsEnabled(bool value) {
    replaceBit(getMutableNvmeCmd(), 11, 1, value);
}

void CreateIOCompletionQueue::setInterruptVector(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 11, 31, 16, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
