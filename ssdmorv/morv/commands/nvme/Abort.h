#pragma once

#include <cstdint>

#include "morv/commands/nvme/NonDataCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class Abort : public NonDataCommand {
public:
    Abort();
    ~Abort() override;

    // The command to abort and its submission queue.
    void setCommandIdentifier(uint16_t value);
    void setSubmissionQueueIdentifier(uint16_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
