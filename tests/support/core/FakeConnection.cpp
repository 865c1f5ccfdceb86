/*
 * Returns preset statuses from the connection calls, counts them and tracks whether the connection
 * counts as open.
 */
#include "support/core/FakeConnection.h"

namespace morv {
namespace test {

FakeConnection::FakeConnection() : partitionAnswer(core::status::deviceHasNoPartitions()) {}

core::Status FakeConnection::open() {
    ++openCalls;
    // Any answer but success leaves it closed, even if it was open before.
    opened = openAnswer == core::status::completedSuccessfully();
    return openAnswer;
}

core::Status FakeConnection::close() {
    ++closeCalls;
    // Closed whatever closeAnswer says.
    opened = false;
    return closeAnswer;
}

bool FakeConnection::isOpen() { return opened; }

core::Status FakeConnection::checkForPartitions() {
    ++partitionCalls;
    return partitionAnswer;
}

std::unique_ptr<core::Connection> FakeConnection::clone() const {
    // Copies the answers but not this class's call counters, which start at zero.
    auto copy = std::make_unique<FakeConnection>();
    copy->openAnswer = openAnswer;
    copy->closeAnswer = closeAnswer;
    copy->partitionAnswer = partitionAnswer;
    copy->copyFrom(*this);
    return copy;
}

}  // namespace test
}  // namespace morv
