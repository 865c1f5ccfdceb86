// The engine of an NVMe command path's Asynchronous Event Requests: each
// queued request is sent synchronously through the path that queued it, on a
// sender thread that stays blocked in the ioctl until the controller reports
// an event.
#pragma once

#include <cstdint>
#include <memory>

#include "morv/core/AsyncEngine.h"

namespace morv {
namespace command_paths {
namespace nvme {

class AsyncEngine : public core::AsyncEngine {
public:
    AsyncEngine(uint32_t senderThreads, uint32_t callbackThreads);
    ~AsyncEngine() override;

    std::unique_ptr<core::AsyncEngine> clone() const override;
    void onStart() override;
    void onStop() override;
    // Sends the unit's command, then stores in the unit the elapsed
    // microseconds, the completion entry (when a protocol result came back)
    // and the status.
    void sendCommand(int32_t slot, std::unique_ptr<core::AsyncEngineCommand>& unit) override;
};

}  // namespace nvme
}  // namespace command_paths
}  // namespace morv
