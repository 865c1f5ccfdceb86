// The block path's engine: its sender threads run queued block commands
// synchronously through the path, its callback threads hand each outcome to
// the command's completion callback.
#pragma once

#include <cstdint>
#include <memory>

#include "morv/core/AsyncEngine.h"
#include "morv/core/AsyncEngineCommand.h"

namespace morv {
namespace command_paths {
namespace block {

class AsyncEngineCommand : public core::AsyncEngineCommand {
public:
    AsyncEngineCommand(core::CommandPath* commandPath, const core::Command& command, const core::Payload& payload,
                       const core::PropertyMap& properties);
    ~AsyncEngineCommand() override;
};

class AsyncEngine : public core::AsyncEngine {
public:
    AsyncEngine(uint32_t senderThreads, uint32_t callbackThreads);
    ~AsyncEngine() override;

    std::unique_ptr<core::AsyncEngine> clone() const override;
    void onStart() override;
    void onStop() override;
    // Sends the unit's command through its path and keeps the outcome in the
    // unit: status, data read, bytes transferred (in the command's completion
    // block) and the duration in microseconds.
    void sendCommand(int32_t slot, std::unique_ptr<core::AsyncEngineCommand>& unit) override;
};

}  // namespace block
}  // namespace command_paths
}  // namespace morv
