/*
 * Opens a device node for reading and writing with direct I/O and synchronous writes, and leaves
 * the opening itself to the base connection's openNode. A clone starts from the same path, takes
 * over what copyFrom carries, and belongs to the caller.
 */
#include "morv/connections/linux/connection_path_direct.h"

#include "morv/core/GlobalLogging.h"

#include <fcntl.h>

namespace morv {
namespace connections {
namespace path_direct {

namespace {

// O_RDWR, the synchronous-write bit 0x1000 and O_DIRECT (0x4000), plus
// O_CLOEXEC.
const int directSyncReadWrite = 0x5002 | O_CLOEXEC;

}  // namespace

Connection::Connection(const std::string& path) : path::Connection(path) {}

Connection::~Connection() {
    if (path::Connection::isOpen()) {
        path::Connection::close();
    }
}

core::Status Connection::open() {
    // A second call on an open connection reports success and does not open the node again.
    if (isOpen()) {
        return core::Status();
    }
    MORV_LOG(debug) << "Calling ::open(" << getPath() << ") with O_RDWR | O_SYNC | O_DIRECT";
    core::Status result = openNode(directSyncReadWrite);
    if (result.getCategory() != 0) {
        MORV_LOG(error) << "::open error: " << result.getCode();
    }
    return result;
}

std::unique_ptr<core::Connection> Connection::clone() const {
    auto copy = std::make_unique<Connection>(getPath());
    copy->copyFrom(*this);
    return copy;
}

}  // namespace path_direct
}  // namespace connections
}  // namespace morv
