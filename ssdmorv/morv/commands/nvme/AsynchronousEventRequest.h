#pragma once

#include "morv/commands/nvme/NonDataCommand.h"

namespace morv {
namespace commands {
namespace nvme {

// Completes only when the controller has an event to report, so command paths hand it to their
// asynchronous engine, recognising it by its name.
class AsynchronousEventRequest : public NonDataCommand {
public:
    AsynchronousEventRequest();
    ~AsynchronousEventRequest() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
