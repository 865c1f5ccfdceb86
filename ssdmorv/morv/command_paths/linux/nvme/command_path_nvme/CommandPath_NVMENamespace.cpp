#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVMENamespace.h"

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

}  // namespace nvme_namespace
}  // namespace command_paths
}  // namespace morv
