// The block command path: reads and writes of whole blocks at a logical block
// address, moved with POSIX asynchronous I/O on the node's descriptor and
// awaited with the path's time-out. A command with the Asynchronous flag is
// queued on the path's own engine instead and completes through its callback.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morv/core/CommandPath.h"

namespace morv {
namespace command_paths {
namespace block {

extern const std::string commandPathName;  // "block::linux"

class CommandPath : public core::CommandPath {
public:
    static constexpr uint32_t engineSenderThreads = 32;
    static constexpr uint32_t engineCallbackThreads = 2;

    explicit CommandPath(std::shared_ptr<core::Connection> connection);
    // Stops the engine's threads before anything else goes: they send through
    // this path.
    ~CommandPath() override;

    std::unique_ptr<core::CommandPath> clone() const override;
    core::CommandResult sendCommand(const core::Command& command, const core::Payload& payload,
                                    core::PropertyMap& properties) override;
    // Any node will do: block I/O needs no probe.
    bool test(core::PropertyMap& properties) override;

    using core::CommandPath::copyFrom;
    // The base copy; a source with an engine gives this path an idle engine
    // of its own.
    virtual void copyFrom(const CommandPath& other);

private:
    class AioTransfer;

    // Hands a copy of the command to the engine; the record's status says so.
    void queue(const core::Command& command, const core::Payload& payload, core::PropertyMap& properties,
               uint32_t transferSize, core::CommandResult& record);
};

}  // namespace block
}  // namespace command_paths
}  // namespace morv
