/*
 * Declares the command that creates an I/O submission queue, with setters that each fill one field
 * of dwords 10 to 12.
 */
#pragma once

#include <cstdint>

#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class CreateIOSubmissionQueue : public WriteCommand {
public:
    CreateIOSubmissionQueue();
    ~CreateIOSubmissionQueue() override;

    void setQueueIdentifier(uint16_t value);
    // 0-based number of entries.
    void setQueueSize(uint16_t value);
    void setPhysicallyContiguous(bool value);
    // The field is two bits wide, so the usable values are 0 to 3.
    void setQueuePriority(uint8_t value);
    void setCompletionQueueIdentifier(uint16_t value);
    void setNvmSetIdentifier(uint16_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
