// The NVMe command path on a namespace node. It behaves exactly like the
// controller path and differs only in its name.
#pragma once

#include <memory>
#include <string>

#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"

namespace morv {
namespace command_paths {
namespace nvme_namespace {

extern const std::string commandPathName;  // "nvme_namespace"

class CommandPath : public nvme::CommandPath {
public:
    explicit CommandPath(std::shared_ptr<core::Connection> connection);
    ~CommandPath() override;

    std::unique_ptr<core::CommandPath> clone() const override;
};

}  // namespace nvme_namespace
}  // namespace command_paths
}  // namespace morv
