/*
 * Runs queued requests for an NVMe command path: sendCommand passes a unit's command back through
 * the path named in the unit and writes duration, completion entry and status into that same unit.
 * The start and stop hooks do nothing.
 */
#include "morv/command_paths/linux/nvme/command_path_nvme/AsyncEngine_AER.h"

#include "morv/core/CommandPath.h"
#include "morv/core/CommandResult.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Timer.h"
#include "morv/protocol_results/protocol_result_nvme/ProtocolResult.h"

namespace morv {
namespace command_paths {
namespace nvme {

AsyncEngine::AsyncEngine(uint32_t senderThreads, uint32_t callbackThreads)
    : core::AsyncEngine(senderThreads, callbackThreads) {}

AsyncEngine::~AsyncEngine() {
    // No thread may reach sendCommand once this object starts to go.
    stopThreads();
}

// Only the thread counts carry over; units queued here stay with this engine.
std::unique_ptr<core::AsyncEngine> AsyncEngine::clone() const {
    return std::make_unique<AsyncEngine>(getSenderThreadCount(), getCallbackThreadCount());
}

void AsyncEngine::onStart() {}

void AsyncEngine::onStop() {}

void AsyncEngine::sendCommand(int32_t, std::unique_ptr<core::AsyncEngineCommand>& unit) {
    core::CommandPath* path = unit->getCommandPath();
    MORV_LOG(debug) << "Sending async command to the command path: " << path->getName();

    core::Timer timer;
    timer.start(0);
    core::CommandResult record = path->sendCommand(*unit->getCommand(), unit->getPayload(), unit->getProperties());
    unit->setTimestamp(timer.elapsedMicroseconds());
    MORV_LOG(debug) << "Status: " << record.getStatus().getCode();

    // The cast gives null when the send ended without an NVMe result, for instance when prepare
    // refused the command; the unit then keeps the payload it had.
    const auto* result = dynamic_cast<const protocol_results::nvme::ProtocolResult*>(record.getProtocolResult().get());
    if (result != nullptr) {
        unit->setPayload(result->getCompletionQueueEntry());
    }
    unit->getStatus() = record.getStatus();
}

}  // namespace nvme
}  // namespace command_paths
}  // namespace morv
