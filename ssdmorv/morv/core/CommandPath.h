#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morv/core/Payload.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"

namespace morv {
namespace core {

class AsyncEngine;
class Command;
class CommandResult;
class Connection;

// One way of turning commands of one command set into operating-system calls.
// The connection is shared with every clone of the path (each command record
// keeps one), so the node closes only when the last holder goes.
//
// A path class that creates an asynchronous engine calls stopAsyncEngine()
// first thing in its own destructor: the engine drains queued units through
// the path's sendCommand, which must not run once the derived path is gone.
class CommandPath {
public:
    static constexpr int64_t defaultTimeoutNanoseconds = 5000000000LL;

    CommandPath(std::shared_ptr<Connection> connection, const std::string& name);
    virtual ~CommandPath();

    CommandPath(const CommandPath&) = delete;
    CommandPath& operator=(const CommandPath&) = delete;

    virtual void setTimeout(uint32_t seconds);
    virtual void setTimeout(int64_t nanoseconds);
    virtual std::unique_ptr<CommandPath> clone() const = 0;
    // Performs the transfer and returns its record: a clone of the command,
    // the input payload, the times around the operating-system call, the
    // output payload, a clone of the protocol result when there is one, and
    // the final status. The device adds the path and the quiet flag.
    virtual CommandResult sendCommand(const Command& command, const Payload& payload,
                                      PropertyMap& properties) = 0;
    // True when this path can talk to the device.
    virtual bool test(PropertyMap& properties) = 0;
    // Name, the same connection object, time-out, and a clone of the other
    // path's engine when it has one (the engine held before is stopped and
    // deleted); without one in the other path this path keeps its own.
    virtual void copyFrom(const CommandPath& other);

    std::string getName() const;
    int64_t getTimeout() const;
    // The time-out in whole seconds, rounded up (1 ns gives 1).
    int64_t getTimeoutSeconds() const;
    std::shared_ptr<Connection>& getConnection();
    const std::shared_ptr<Connection>& getConnection() const;
    std::unique_ptr<AsyncEngine>& getAsyncEngine();
    const std::unique_ptr<AsyncEngine>& getAsyncEngine() const;

    Status openConnection();
    Status closeConnection();
    Status checkForPartitions();
    // False without a connection.
    bool isConnectionOpen();

protected:
    // Stops and joins the engine's threads and deletes it; nothing without one.
    void stopAsyncEngine();

private:
    std::shared_ptr<Connection> connection;
    std::string name;
    std::unique_ptr<AsyncEngine> asyncEngine;
    int64_t timeout;
};

// The clone of a command path whose constructor takes the connection: a new
// path on the same connection, given the source through its own copyFrom.
template <class Path>
std::unique_ptr<CommandPath> clonePath(const Path& source) {
    auto copy = std::make_unique<Path>(source.getConnection());
    copy->copyFrom(source);
    return copy;
}

}  // namespace core
}  // namespace morv
