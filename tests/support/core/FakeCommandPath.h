#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "morv/core/AsyncEngine.h"
#include "morv/core/CommandPath.h"
#include "morv/core/CommandResult.h"
#include "support/core/Gate.h"

namespace morv {
namespace test {

// What a fake path was given.
struct SentCommand {
    std::string commandSet;
    std::string name;
    core::Payload payload;
    core::PropertyMap properties;
};

// A command path that sends nothing: it answers with scripted records (or a
// fresh successful one), always carrying the command's clone and the input
// payload as a real path does, and records what it was given. Clones share the
// script and the journal.
class FakeCommandPath : public core::CommandPath {
public:
    struct Journal {
        std::mutex mutex;
        std::deque<core::CommandResult> replies;
        std::vector<SentCommand> sent;
        bool testAnswer = true;
        int testCalls = 0;
        Gate* hold = nullptr;
    };

    explicit FakeCommandPath(const std::string& name = "fake",
                             std::shared_ptr<core::Connection> connection = nullptr);
    ~FakeCommandPath() override;

    std::unique_ptr<core::CommandPath> clone() const override;
    core::CommandResult sendCommand(const core::Command& command, const core::Payload& payload,
                                    core::PropertyMap& properties) override;
    bool test(core::PropertyMap& properties) override;

    void script(const core::CommandResult& reply);
    std::vector<SentCommand> sent() const;
    void setTestAnswer(bool answer);
    int testCalls() const;
    // Sends wait at this gate (bounded) while it is closed.
    void holdSendsAt(Gate* gate);

    // Gives the path an engine, as a path with asynchronous commands creates one.
    void useEngine(std::unique_ptr<core::AsyncEngine> engine);
    // Hands the command to the engine as a path does with an asynchronous command.
    void queue(const core::Command& command, const core::Payload& payload,
               const core::PropertyMap& properties);

    std::shared_ptr<Journal> journal;
};

// An engine that sends each unit synchronously through the unit's path and
// delivers the record's status, output payload and duration, as the engines
// of the Linux paths do.
class FakePathEngine : public core::AsyncEngine {
public:
    FakePathEngine(uint32_t senderThreads = 1, uint32_t callbackThreads = 1);
    ~FakePathEngine() override;

    std::unique_ptr<core::AsyncEngine> clone() const override;
    void onStart() override;
    void onStop() override;
    void sendCommand(int32_t slot, std::unique_ptr<core::AsyncEngineCommand>& unit) override;
};

}  // namespace test
}  // namespace morv
