#pragma once

#include <memory>

#include "morv/core/Status.h"

namespace morv {
namespace core {

// The base of every connection to a device node or library. Connections are
// held in shared ownership; a subclass releases its node or library in its
// destructor, so it goes only when its last holder does.
class Connection {
public:
    Connection();
    virtual ~Connection();

    virtual Status open() = 0;
    virtual Status close() = 0;
    virtual bool isOpen() = 0;
    // Whether the device behind the connection carries partitions; the base
    // answers "Device has no partitions." (code 3).
    virtual Status checkForPartitions();
    virtual std::unique_ptr<Connection> clone() const = 0;
    // Nothing to copy at this level; every subclass's copyFrom calls it.
    virtual void copyFrom(const Connection& other);
};

}  // namespace core
}  // namespace morv
