/*
 * Runs a command synchronously through a Transfer and owns the connection, time-out and optional
 * asynchronous engine used for one route to a device. send() drives the transfer in a fixed order,
 * prepare, submit, decode, and records times and status in the result it returns. The time-out is
 * kept in nanoseconds and converted on request.
 */
#include "morv/core/CommandPath.h"

#include <limits>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "morv/core/AsyncEngine.h"
#include "morv/core/Command.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Connection.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/Memory.h"

namespace morv {
namespace core {

namespace {

constexpr int64_t nanosecondsPerSecond = 1000000000LL;

boost::posix_time::ptime now() { return boost::posix_time::microsec_clock::local_time(); }

// Reads the start time back from the record, so that must be set first.
void stampEnd(CommandResult& record) {
    const boost::posix_time::ptime end = now();
    record.setEndTime(end);
    record.setDuration(end - record.getStartTime());
}

}  // namespace

CommandPath::Transfer::~Transfer() = default;

CommandResult CommandPath::send(const Command& command, Transfer& transfer) {
    using Timing = Transfer::Timing;
    CommandResult record;
    MORV_LOG(debug) << "Sending command: " << command.toString();
    const Timing timing = transfer.timing();
    if (timing == Timing::wholeSend) {
        record.setStartTime(now());
    }
    // When prepare refuses, nothing is submitted and the record goes back as prepare left it.
    if (!transfer.prepare(record)) {
        if (timing == Timing::wholeSend) {
            stampEnd(record);
        }
        return record;
    }

    // Starting the clock here keeps preparation out of the duration; with byTransfer this function
    // sets no times at all.
    if (timing != Timing::wholeSend && timing != Timing::byTransfer) {
        record.setStartTime(now());
    }
    const Status called = transfer.submit();
    // A failed call gets an end time only under aroundEveryCall or wholeSend. The stamp comes
    // before decode, so decoding is never counted.
    const bool ended = called == status::completedSuccessfully() || timing == Timing::aroundEveryCall ||
                       timing == Timing::wholeSend;
    if (ended && timing != Timing::byTransfer) {
        stampEnd(record);
    }
    if (called != status::completedSuccessfully()) {
        record.setStatus(called);
        return record;
    }
    transfer.decode(record);
    return record;
}

uint32_t CommandPath::getTimeoutMilliseconds() const {
    // Builds on the rounded-up seconds, so 1.5 s gives 2000 ms. From 4294968 s on, the product
    // exceeds 32 bits and is capped instead of wrapping.
    const int64_t milliseconds = getTimeoutSeconds() * 1000;
    return milliseconds > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                                : static_cast<uint32_t>(milliseconds);
}

void CommandPath::copyDataOut(Payload& buffer, const Payload& input) {
    const uint32_t length = buffer.getSize();
    // Copies the smaller of the two sizes: 100 bytes into a 512-byte buffer leave the last 412
    // untouched, while 4096 bytes are cut to 512 and logged.
    const uint32_t copied = input.getSize() < length ? input.getSize() : length;
    if (copied > 0) {
        memCopy(buffer.getData(), length, input.getData(), copied);
    }
    if (input.getSize() > length) {
        MORV_LOG(debug) << "Not all input payload data was used. Input size = " << input.getSize()
                        << " and Transfer size = " << length;
    }
}

Status CommandPath::callFailed(int errorNumber) {
    Status status = systemError(errorNumber);
    MORV_LOG(error) << "IOCTL failed: " << status.getCode() << " = " << status.getMessage();
    return status;
}

CommandPath::CommandPath(std::shared_ptr<Connection> connection, const std::string& name)
    : connection(std::move(connection)), name(name), timeout(defaultTimeoutNanoseconds) {}

CommandPath::~CommandPath() { stopAsyncEngine(); }

void CommandPath::stopAsyncEngine() {
    if (asyncEngine) {
        // Stopping first lets queued units finish; the engine's destructor alone would destroy
        // them without completion.
        asyncEngine->stopThreads();
        asyncEngine.reset();
    }
}

void CommandPath::setTimeout(uint32_t seconds) {
    // Even the largest argument, 4294967295 s, gives about 4.29e18 ns, which fits in int64_t.
    timeout = static_cast<int64_t>(seconds) * nanosecondsPerSecond;
}

void CommandPath::setTimeout(int64_t nanoseconds) { timeout = nanoseconds; }

void CommandPath::copyFrom(const CommandPath& other) {
    name = other.name;
    connection = other.connection;
    timeout = other.timeout;
    if (other.asyncEngine) {
        // Cloned before the old engine is stopped, so a clone that throws leaves that engine in
        // place, and copying a path onto itself still finds its source. When the other path has no
        // engine, this one keeps its own.
        std::unique_ptr<AsyncEngine> engine = other.asyncEngine->clone();
        stopAsyncEngine();
        asyncEngine = std::move(engine);
    }
}

std::string CommandPath::getName() const { return name; }

int64_t CommandPath::getTimeout() const { return timeout; }

int64_t CommandPath::getTimeoutSeconds() const {
    // Whole seconds rounded up, in integers: a double loses the last digits
    // of the largest time-outs.
    int64_t seconds = timeout / nanosecondsPerSecond;
    // 2500000000 ns divides to 2 with a remainder, giving 3; exactly 2000000000 ns stays 2.
    if (timeout % nanosecondsPerSecond > 0) {
        ++seconds;
    }
    return seconds;
}

std::shared_ptr<Connection>& CommandPath::getConnection() { return connection; }

const std::shared_ptr<Connection>& CommandPath::getConnection() const { return connection; }

// The constructor leaves the engine null; this reference lets a caller install one.
std::unique_ptr<AsyncEngine>& CommandPath::getAsyncEngine() { return asyncEngine; }

const std::unique_ptr<AsyncEngine>& CommandPath::getAsyncEngine() const { return asyncEngine; }

// The connection pointer may be null, so this and the calls below answer with a status, or false,
// instead of dereferencing it.
Status CommandPath::openConnection() {
    if (!connection) {
        return status::noConnectionToOpen();
    }
    return connection->open();
}

Status CommandPath::closeConnection() {
    if (!connection) {
        return status::noConnectionToClose();
    }
    return connection->close();
}

Status CommandPath::checkForPartitions() {
    if (!connection) {
        return status::deviceHasNoPartitions();
    }
    return connection->checkForPartitions();
}

bool CommandPath::isConnectionOpen() { return connection ? connection->isOpen() : false; }

}  // namespace core
}  // namespace morv
