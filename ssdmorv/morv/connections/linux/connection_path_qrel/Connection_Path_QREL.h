// The connection to an NVMe controller or namespace that a user-space NVMe
// driver process serves as a Unix-domain socket: opening connects a socket to
// the node, and the ioctl function is user_ioctl, which carries each request
// to the driver on a connection of its own. Everything else is the device-node
// connection's.
#pragma once

#include <memory>
#include <string>

#include "morv/connections/linux/connection_path.h"

namespace morv {
namespace connections {
namespace path_qrel {

class Connection : public path::Connection {
public:
    explicit Connection(const std::string& path);
    ~Connection() override;

    // Connects unless connected already (then nothing is logged).
    core::Status open() override;
    // Same class and path, never connected.
    std::unique_ptr<core::Connection> clone() const override;
    path::IoctlFunction getIoctlFunction() override;
    // Every exchange with the driver waits at most this long (see
    // uni_set_timeout).
    void setRequestTimeout(uint32_t milliseconds) override;

    using path::Connection::copyFrom;
    // Copies the path only.
    virtual void copyFrom(const Connection& other);
};

}  // namespace path_qrel
}  // namespace connections
}  // namespace morv
