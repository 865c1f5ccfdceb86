/*
 * Keeps a bounded queue of command results: new records enter at the back and the oldest leave at
 * the front. Both push and setCapacity trim from the front, so the order stays oldest to newest.
 */
#include "morv/core/CommandHistory.h"

#include <boost/thread/lock_guard.hpp>

namespace morv {
namespace core {

CommandHistory::CommandHistory() : capacity(1) {}

// The mutex cannot be copied, so the new history gets one of its own.
CommandHistory::CommandHistory(const CommandHistory& other)
    : capacity(other.capacity), records(other.records) {}

CommandHistory& CommandHistory::operator=(const CommandHistory& other) {
    if (this != &other) {
        capacity = other.capacity;
        records = other.records;
    }
    return *this;
}

CommandHistory::~CommandHistory() = default;

int32_t CommandHistory::getSize() const { return static_cast<int32_t>(records.size()); }

int32_t CommandHistory::getCapacity() const { return capacity; }

void CommandHistory::setCapacity(int32_t capacity) {
    boost::lock_guard<boost::mutex> lock(mutex);
    this->capacity = capacity;
    while (!records.empty() && static_cast<int64_t>(records.size()) > capacity) {
        records.pop_front();
    }
}

void CommandHistory::push(const CommandResult& record) {
    boost::lock_guard<boost::mutex> lock(mutex);
    // Without this return, a capacity of 0 would make the loop below pop from an empty deque.
    if (capacity <= 0) {
        return;
    }
    // Makes room before appending: at capacity 3 with 3 records, one is dropped and the push
    // brings the count back to 3.
    while (static_cast<int64_t>(records.size()) >= capacity) {
        records.pop_front();
    }
    records.push_back(record);
}

CommandResult CommandHistory::front() const {
    boost::lock_guard<boost::mutex> lock(mutex);
    if (records.empty()) {
        throw status::commandHistoryEmpty();
    }
    return records.front();
}

CommandResult CommandHistory::back() const {
    boost::lock_guard<boost::mutex> lock(mutex);
    if (records.empty()) {
        throw status::commandHistoryEmpty();
    }
    return records.back();
}

void CommandHistory::popFront() {
    boost::lock_guard<boost::mutex> lock(mutex);
    if (!records.empty()) {
        records.pop_front();
    }
}

void CommandHistory::clear() {
    boost::lock_guard<boost::mutex> lock(mutex);
    records.clear();
}

}  // namespace core
}  // namespace morv
