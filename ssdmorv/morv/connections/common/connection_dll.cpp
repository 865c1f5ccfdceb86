/*
 * Holds the state that platform subclasses share, a library path and a loader handle.
 */
#include "morv/connections/common/connection_dll.h"

namespace morv {
namespace connections {
namespace common {
namespace dll {

// The null handle means not loaded; the subclass's open sets it and its close clears it.
Connection::Connection(const std::string& path) : handle(nullptr), path(path) {}

Connection::~Connection() = default;

void Connection::copyFrom(const Connection& other) {
    path = other.path;
    core::Connection::copyFrom(other);
}

void* Connection::getHandle() const {
    return handle;
}

std::string Connection::getPath() const {
    return path;
}

}  // namespace dll
}  // namespace common
}  // namespace connections
}  // namespace morv
