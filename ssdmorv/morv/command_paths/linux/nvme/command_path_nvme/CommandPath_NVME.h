// The NVMe command paths: every command of the sets "NVME" and
// "nvme::linux::driver" becomes one Linux ioctl on the connection's descriptor,
// made through the connection's ioctl function (the system's for a kernel
// node, user_ioctl for a user-space driver socket). Asynchronous Event
// Requests go to the path's own engine instead.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morv/core/CommandPath.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"

namespace morv {
namespace command_paths {
namespace nvme {

extern const std::string commandPathName;  // "nvme"

// The path on a controller node; it serves both command sets.
class CommandPath : public core::CommandPath {
public:
    explicit CommandPath(std::shared_ptr<core::Connection> connection);
    ~CommandPath() override;

    std::unique_ptr<core::CommandPath> clone() const override;
    core::CommandResult sendCommand(const core::Command& command, const core::Payload& payload,
                                    core::PropertyMap& properties) override;
    // Probes with Identify Controller, first with the 64-bit-result requests,
    // then with the older ones; the form that answered stays chosen.
    bool test(core::PropertyMap& properties) override;

    using core::CommandPath::copyFrom;
    virtual void copyFrom(const CommandPath& other);

    bool getUse64Ioctls() const;

    // The first bytes (at most 4) of the attribute's value, little-endian; 0
    // when the map has no such attribute (keys compared ignoring case) or its
    // value is empty.
    static uint32_t readDeviceProperty32(const core::PropertyMap& properties, const core::Property& definition);

protected:
    // For the namespace path, which differs only in its name.
    CommandPath(std::shared_ptr<core::Connection> connection, const std::string& name);

private:
    class NvmeTransfer;
    class DriverTransfer;

    core::CommandResult queueAsynchronousEvent(const core::Command& command, core::PropertyMap& properties);

    bool use64Ioctls = false;
};

}  // namespace nvme
}  // namespace command_paths
}  // namespace morv
