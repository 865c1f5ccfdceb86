// The Open-Channel SSD command path: every command of the set "OC_SSD" (an
// NVMe command with a metadata buffer and a list of physical addresses) becomes
// one LightNVM vector pass-through ioctl on the node's descriptor.
#pragma once

#include <memory>
#include <string>

#include "morv/core/CommandPath.h"

namespace morv {
namespace command_paths {
namespace oc_ssd {

extern const std::string commandPathName;  // "oc_ssd"

class CommandPath : public core::CommandPath {
public:
    explicit CommandPath(std::shared_ptr<core::Connection> connection);
    ~CommandPath() override;

    std::unique_ptr<core::CommandPath> clone() const override;
    core::CommandResult sendCommand(const core::Command& command, const core::Payload& payload,
                                    core::PropertyMap& properties) override;
    // The device completes the Open-Channel Geometry command without error.
    bool test(core::PropertyMap& properties) override;

    using core::CommandPath::copyFrom;
    virtual void copyFrom(const CommandPath& other);

private:
    class VioTransfer;
};

}  // namespace oc_ssd
}  // namespace command_paths
}  // namespace morv
