#include "morv/core/CommandPath.h"

#include "morv/core/AsyncEngine.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Connection.h"

namespace morv {
namespace core {

namespace {

constexpr int64_t nanosecondsPerSecond = 1000000000LL;

}  // namespace

CommandPath::CommandPath(std::shared_ptr<Connection> connection, const std::string& name)
    : connection(std::move(connection)), name(name), timeout(defaultTimeoutNanoseconds) {}

CommandPath::~CommandPath() { stopAsyncEngine(); }

void CommandPath::stopAsyncEngine() {
    if (asyncEngine) {
        asyncEngine->stopThreads();
        asyncEngine.reset();
    }
}

void CommandPath::setTimeout(uint32_t seconds) {
    timeout = static_cast<int64_t>(seconds) * nanosecondsPerSecond;
}

void CommandPath::setTimeout(int64_t nanoseconds) { timeout = nanoseconds; }

void CommandPath::copyFrom(const CommandPath& other) {
    name = other.name;
    connection = other.connection;
    timeout = other.timeout;
    if (other.asyncEngine) {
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
    if (timeout % nanosecondsPerSecond > 0) {
        ++seconds;
    }
    return seconds;
}

std::shared_ptr<Connection>& CommandPath::getConnection() { return connection; }

const std::shared_ptr<Connection>& CommandPath::getConnection() const { return connection; }

std::unique_ptr<AsyncEngine>& CommandPath::getAsyncEngine() { return asyncEngine; }

const std::unique_ptr<AsyncEngine>& CommandPath::getAsyncEngine() const { return asyncEngine; }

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
