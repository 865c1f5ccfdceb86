#pragma once

#include <cstdint>
#include <deque>

#include <boost/thread/mutex.hpp>

#include "morv/core/CommandResult.h"

namespace morv {
namespace core {

// The newest records of the commands sent to one device, oldest first, never
// more than the capacity (1 unless a caller raises it). Every operation that
// reads or changes the records holds the history's mutex; copying reads the
// source without it.
class CommandHistory {
public:
    CommandHistory();
    CommandHistory(const CommandHistory& other);
    CommandHistory& operator=(const CommandHistory& other);
    ~CommandHistory();

    int32_t getSize() const;
    int32_t getCapacity() const;
    // Drops the oldest records until no more than the capacity remain.
    void setCapacity(int32_t capacity);
    // Keeps nothing at capacity 0; on a full history drops the oldest first.
    void push(const CommandResult& record);
    // Copies of the oldest and newest records; on an empty history they throw
    // the status "Device's command history is empty." (code 13).
    CommandResult front() const;
    CommandResult back() const;
    void popFront();
    void clear();

private:
    int32_t capacity;
    std::deque<CommandResult> records;
    mutable boost::mutex mutex;
};

}  // namespace core
}  // namespace morv
