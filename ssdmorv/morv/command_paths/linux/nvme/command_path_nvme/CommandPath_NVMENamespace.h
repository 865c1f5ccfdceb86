// The NVMe command path on a namespace node. It sends commands exactly like
// the controller path; only a namespace node can also say which namespace it
// serves.
#pragma once

#include <memory>
#include <optional>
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

    // Asks the driver which namespace the node serves (NVME_IOCTL_ID): the
    // namespace identifier, or the driver's negative answer (-1 also when
    // the connection holds no descriptor, without asking). Nothing when the
    // connection is no device node.
    std::optional<int> requestNamespaceId() const;
};

}  // namespace nvme_namespace
}  // namespace command_paths
}  // namespace morv
