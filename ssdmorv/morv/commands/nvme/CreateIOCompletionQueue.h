/*
 * Declares the command that creates an I/O completion queue, with setters for its identity, size,
 * memory layout and interrupt use.
 */
#pragma once

#include <cstdint>

#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class CreateIOCompletionQueue : public WriteCommand {
public:
    CreateIOCompletionQueue();
    ~CreateIOCompletionQueue() override;

    void setQueueIdentifier(uint16_t value);
    // 0-based number of entries.
    void setQueueSize(uint16_t value);
    void setPhysicallyContiguous(bool value);
    // The vector from setInterruptVector is stored separately, so setting it does not turn
    // interrupts on.
    void setInterruptsEnabled(bool value);
    void setInterruptVector(uint16_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
