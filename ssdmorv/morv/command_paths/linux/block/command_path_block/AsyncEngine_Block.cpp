/*
 * Carries out asynchronous block commands by passing each unit to the blocking sendCommand of the
 * unit's own path, then copying the outcome back into that unit. The base engine owns the threads;
 * this class adds the sending step.
 */
#include "morv/command_paths/linux/block/command_path_block/AsyncEngine_Block.h"

#include "morv/core/CommandPath.h"
#include "morv/core/CommandResult.h"
#include "morv/core/QueueableCommand.h"
#include "morv/protocol_results/protocol_result_block/ProtocolResult.h"

namespace morv {
namespace command_paths {
namespace block {

AsyncEngineCommand::AsyncEngineCommand(core::CommandPath* commandPath, const core::Command& command,
                                       const core::Payload& payload, const core::PropertyMap& properties)
    : core::AsyncEngineCommand(commandPath, command, payload, properties) {}

AsyncEngineCommand::~AsyncEngineCommand() = default;

AsyncEngine::AsyncEngine(uint32_t senderThreads, uint32_t callbackThreads)
    : core::AsyncEngine(senderThreads, callbackThreads) {}

AsyncEngine::~AsyncEngine() {
    // Stop the threads while this object is still whole: once the base destructor runs, virtual
    // calls no longer reach the overrides here.
    stopThreads();
}

std::unique_ptr<core::AsyncEngine> AsyncEngine::clone() const {
    // The copy takes over just the two thread counts, no queued units.
    return std::make_unique<AsyncEngine>(getSenderThreadCount(), getCallbackThreadCount());
}

void AsyncEngine::onStart() {}

void AsyncEngine::onStop() {}

void AsyncEngine::sendCommand(int32_t, std::unique_ptr<core::AsyncEngineCommand>& unit) {
    core::CommandPath* path = unit->getCommandPath();
    std::unique_ptr<core::Command>& command = unit->getCommand();
    if (path == nullptr || !command) {
        return;
    }
    core::CommandResult record = path->sendCommand(*command, unit->getPayload(), unit->getProperties());
    unit->getStatus() = record.getStatus();
    const auto* result =
        dynamic_cast<const protocol_results::block::ProtocolResult*>(record.getProtocolResult().get());
    auto* queueable = dynamic_cast<core::QueueableCommand*>(command.get());
    // Either cast gives null when the type differs, and the byte count then stays as it was.
    if (result != nullptr && queueable != nullptr) {
        queueable->getCompletionInfo().bytesTransferred = static_cast<uint32_t>(result->getBytesTransferred());
    }
    unit->setPayload(record.getOutputPayload());
    // The timestamp holds elapsed time, not a clock time: a 1.5 ms command stores 1500.0.
    unit->setTimestamp(static_cast<double>(record.getDuration().total_microseconds()));
}

}  // namespace block
}  // namespace command_paths
}  // namespace morv
