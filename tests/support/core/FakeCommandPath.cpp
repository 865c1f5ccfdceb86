/*
 * Stands in for a real command path and its asynchronous engine. A direct send records its input
 * in the journal and takes the next scripted reply; a queued command reaches the same sendCommand
 * through an engine thread. The journal is shared between clones and guarded by its own mutex, so
 * tests can script and inspect it while sends are running.
 */
#include "support/core/FakeCommandPath.h"

#include "morv/core/Command.h"

namespace morv {
namespace test {

FakeCommandPath::FakeCommandPath(const std::string& name,
                                 std::shared_ptr<core::Connection> connection)
    : core::CommandPath(std::move(connection), name), journal(std::make_shared<Journal>()) {}

// Queued units hold a pointer to this path, so the engine has to stop while the path's overrides
// and journal still exist.
FakeCommandPath::~FakeCommandPath() { stopAsyncEngine(); }

std::unique_ptr<core::CommandPath> FakeCommandPath::clone() const {
    auto copy = std::make_unique<FakeCommandPath>(getName(), getConnection());
    copy->copyFrom(*this);
    // Replaces the new journal made by the constructor, so sends through the clone show up in this
    // path's records.
    copy->journal = journal;
    return copy;
}

core::CommandResult FakeCommandPath::sendCommand(const core::Command& command,
                                                 const core::Payload& payload,
                                                 core::PropertyMap& properties) {
    // The gate pointer is read under the lock but waited on without it; otherwise a held send
    // would block sent(), script() and the other journal calls.
    Gate* hold = nullptr;
    {
        std::lock_guard<std::mutex> lock(journal->mutex);
        hold = journal->hold;
    }
    if (hold != nullptr) {
        hold->wait();
    }
    std::lock_guard<std::mutex> lock(journal->mutex);
    // Recorded after the wait, so a held send isn't visible in sent() until it gets past the gate.
    journal->sent.push_back({command.getCommandSet(), command.getName(), payload, properties});
    core::CommandResult reply;
    // Replies are used up in order: with one scripted, the first send gets it and later ones a
    // default CommandResult.
    if (!journal->replies.empty()) {
        reply = journal->replies.front();
        journal->replies.pop_front();
    }
    // Set last, so they overwrite any command or input payload the scripted reply carried.
    reply.setCommand(command);
    reply.setInputPayload(payload);
    return reply;
}

bool FakeCommandPath::test(core::PropertyMap&) {
    std::lock_guard<std::mutex> lock(journal->mutex);
    ++journal->testCalls;
    return journal->testAnswer;
}

void FakeCommandPath::script(const core::CommandResult& reply) {
    std::lock_guard<std::mutex> lock(journal->mutex);
    journal->replies.push_back(reply);
}

std::vector<SentCommand> FakeCommandPath::sent() const {
    std::lock_guard<std::mutex> lock(journal->mutex);
    return journal->sent;
}

void FakeCommandPath::setTestAnswer(bool answer) {
    std::lock_guard<std::mutex> lock(journal->mutex);
    journal->testAnswer = answer;
}

int FakeCommandPath::testCalls() const {
    std::lock_guard<std::mutex> lock(journal->mutex);
    return journal->testCalls;
}

// The gate is not owned and must outlive the sends waiting on it. Passing null frees later sends
// only.
void FakeCommandPath::holdSendsAt(Gate* gate) {
    std::lock_guard<std::mutex> lock(journal->mutex);
    journal->hold = gate;
}

void FakeCommandPath::useEngine(std::unique_ptr<core::AsyncEngine> engine) {
    // Stops the old engine before the assignment destroys it.
    stopAsyncEngine();
    getAsyncEngine() = std::move(engine);
}

// Needs an engine in place, as the pointer is used unchecked.
void FakeCommandPath::queue(const core::Command& command, const core::Payload& payload,
                            const core::PropertyMap& properties) {
    getAsyncEngine()->add(
        std::make_unique<core::AsyncEngineCommand>(this, command, payload, properties));
}

FakePathEngine::FakePathEngine(uint32_t senderThreads, uint32_t callbackThreads)
    : core::AsyncEngine(senderThreads, callbackThreads) {}

// Threads must end here, while this class's sendCommand override can still be called; in the base
// destructor it no longer can.
FakePathEngine::~FakePathEngine() { stopThreads(); }

std::unique_ptr<core::AsyncEngine> FakePathEngine::clone() const {
    // Only the thread counts carry over, not queued units.
    return std::make_unique<FakePathEngine>(getSenderThreadCount(), getCallbackThreadCount());
}

void FakePathEngine::onStart() {}

void FakePathEngine::onStop() {}

void FakePathEngine::sendCommand(int32_t, std::unique_ptr<core::AsyncEngineCommand>& unit) {
    core::CommandResult record = unit->getCommandPath()->sendCommand(
        *unit->getCommand(), unit->getPayload(), unit->getProperties());
    // Copies the outcome back into the unit, whose input payload is thereby replaced by the
    // output. The duration is stored in microseconds.
    unit->getStatus() = record.getStatus();
    unit->setPayload(record.getOutputPayload());
    unit->setTimestamp(static_cast<double>(record.getDuration().total_microseconds()));
}

}  // namespace test
}  // namespace morv
