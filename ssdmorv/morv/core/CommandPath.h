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

    // The steps of one send that differ between transports. send() runs them
    // in order and does what every path does around them.
    class Transfer {
    public:
        // When the record's start and end times are taken.
        enum class Timing {
            // Start just before the call; end once the call succeeded.
            aroundCall,
            // Start just before the call; end after it, failed or not.
            aroundEveryCall,
            // Start before preparing; end whatever happens.
            wholeSend,
            // The transfer takes the times from the transport it wraps.
            byTransfer,
        };

        virtual ~Transfer();
        virtual Timing timing() const { return Timing::aroundCall; }
        // Checks the command and builds the request (the record's command
        // and input are the hook's to set). False ends the send: the hook
        // has given the record its status (a refusal, or a command queued
        // for later).
        virtual bool prepare(CommandResult& record) = 0;
        // The operating-system call. A failure status ends the send as that
        // status; the hook has logged why.
        virtual Status submit() = 0;
        // Reads the answer into the record: output, protocol result, status.
        virtual void decode(CommandResult& record) = 0;
    };

    // A transfer through a path of class Path, with what its hooks read.
    template <class Path>
    class PathTransfer : public Transfer {
    protected:
        PathTransfer(Path& path, const Command& command, const Payload& payload)
            : path(path), command(command), payload(payload) {}

        Path& path;
        const Command& command;
        const Payload& payload;
    };

    // Logs the command, then prepares, submits and decodes it through the
    // transfer, taking the times as the transfer's timing says.
    CommandResult send(const Command& command, Transfer& transfer);

    // The time-out in whole milliseconds, at most what 32 bits hold.
    uint32_t getTimeoutMilliseconds() const;
    // Copies the start of input into buffer, as much of it as fits; input
    // bytes past the buffer's end are left out, and the log says so.
    static void copyDataOut(Payload& buffer, const Payload& input);
    // The status of a failed operating-system call, logged as such.
    static Status callFailed(int errorNumber);
    // The largest transfer a request's 32-bit length field holds.
    static constexpr uint64_t largestTransfer = 0xFFFFFFFFULL;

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
