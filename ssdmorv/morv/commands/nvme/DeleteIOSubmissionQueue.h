/*
 * Declares the command that deletes one I/O submission queue; it moves no data and takes just a
 * queue identifier.
 */
#pragma once

#include <cstdint>

#include "morv/commands/nvme/NonDataCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class DeleteIOSubmissionQueue : public NonDataCommand {
public:
    DeleteIOSubmissionQueue();
    ~DeleteIOSubmissionQueue() override;

    void setQueueIdentifier(uint16_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
