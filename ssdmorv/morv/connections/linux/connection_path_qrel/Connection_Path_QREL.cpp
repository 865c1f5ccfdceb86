/*
 * Connects to a driver's socket through uni_open and hands user_ioctl to the base class as the
 * function that carries requests. The time-out lives in the client's table under the descriptor
 * number, not in this object.
 */
#include "morv/connections/linux/connection_path_qrel/Connection_Path_QREL.h"

#include "morv/connections/linux/connection_path_qrel/UserIoctl.h"
#include "morv/core/GlobalLogging.h"

namespace morv {
namespace connections {
namespace path_qrel {

namespace {

// The flags the kernel-node connection opens with; uni_open does not use them.
constexpr int openFlags = 0x1002;

}  // namespace

Connection::Connection(const std::string& path) : path::Connection(path, &user_ioctl) {}

Connection::~Connection() {
    if (isOpen()) {
        // Forgotten before the close, because the system may give the same number to a later
        // socket, which would inherit this time-out.
        uni_set_timeout(fileDescriptor, 0);
        path::Connection::close();
    }
}

void Connection::setRequestTimeout(uint32_t milliseconds) {
    // Without a descriptor the value is dropped, not kept for a later open.
    if (fileDescriptor > 0) {
        uni_set_timeout(fileDescriptor, milliseconds);
    }
}

core::Status Connection::open() {
    core::Status result;
    if (isOpen()) {
        return result;
    }
    fileDescriptor = uni_open(path.c_str(), openFlags);
    if (fileDescriptor >= 0) {
        return result;
    }
    result.setCategory(1);
    // The code must be taken before the descriptor is reset to 0 below.
    result.setCode(fileDescriptor);
    result.setMessage("Failed to open connection.");
    fileDescriptor = 0;
    MORV_LOG(error) << "uni_open error: " << result.getCode();
    return result;
}

std::unique_ptr<core::Connection> Connection::clone() const {
    auto copy = std::make_unique<Connection>(path);
    copy->copyFrom(*this);
    return copy;
}

path::IoctlFunction Connection::getIoctlFunction() {
    return &user_ioctl;
}

void Connection::copyFrom(const Connection& other) {
    path = other.path;
}

}  // namespace path_qrel
}  // namespace connections
}  // namespace morv
