#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morv/core/Clonable.h"
#include "morv/core/Command.h"

namespace morv {
namespace commands {
namespace linux_nvme_driver {

extern const std::string commandSetName;  // "nvme::linux::driver"

// A request to the Linux NVMe driver itself rather than an NVMe command: the
// NVMe command path issues its ioctl request number on the device node with no
// argument, so that resets leave a command record like any other command.
class Command : public core::Clonable<Command, core::Command> {
public:
    explicit Command(const std::string& name);
    ~Command() override;

    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;

    uint64_t getIoctlCode() const;
    void setIoctlCode(uint32_t code);

private:
    uint64_t ioctlCode = 0;
};

}  // namespace linux_nvme_driver
}  // namespace commands
}  // namespace morv
