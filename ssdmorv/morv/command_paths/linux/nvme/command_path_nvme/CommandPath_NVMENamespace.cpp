#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVMENamespace.h"

#include <sys/ioctl.h>
#include <linux/nvme_ioctl.h>

#include "morv/connections/linux/connection_path.h"

namespace morv {
namespace command_paths {
namespace nvme_namespace {

const std::string commandPathName = "nvme_namespace";

CommandPath::CommandPath(std::shared_ptr<core::Connection> connection)
    : nvme::CommandPath(std::move(connection), commandPathName) {}

CommandPath::~CommandPath() {
    // The engine's sender threads call back into this object; none may run
    // once its destruction has begun.
    stopAsyncEngine();
}

std::unique_ptr<core::CommandPath> CommandPath::clone() const { return core::clonePath(*this); }

std::optional<int> CommandPath::requestNamespaceId() const {
    auto* node = dynamic_cast<connections::path::Connection*>(getConnection().get());
    if (node == nullptr) {
        return std::nullopt;
    }
    const int descriptor = connections::path::Connection::descriptorOf(node);
    if (descriptor < 0) {
        return -1;
    }
    return node->getIoctlFunction()(descriptor, NVME_IOCTL_ID, 0);
}

}  // namespace nvme_namespace
}  // namespace command_paths
}  // namespace morv
