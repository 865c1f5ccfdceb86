// What sysfs shows of the kernel's NVMe controllers and NVM subsystems: the
// controllers' names, the entries of /sys/class/nvme-subsystem, and the text
// of an attribute. The listing, the update of every drive and the checks
// before a format all read them through these, so they group controllers
// alike. Every look goes through the installed platform.
#pragma once

#include <string>
#include <vector>

namespace morv {
namespace device_finders {
namespace nvme {

// "nvme" and digits alone: a kernel controller's name ("nvme0"), and the
// name the user-space driver gives a controller's socket.
bool isControllerName(const std::string& name);

// One entry of /sys/class/nvme-subsystem.
struct KernelSubsystem {
    // Its name there ("nvme-subsys0").
    std::string name;
    // Its entries that are controller names, in the order listed.
    std::vector<std::string> controllers;
    // Its other entries (namespace nodes, attributes), in the order listed.
    std::vector<std::string> others;
};

// Every NVM subsystem entry whose directory can be listed, in the order
// /sys/class/nvme-subsystem lists them, each directory read once. Empty
// when there is none or the class cannot be listed. A controller that two
// entries list stands in both.
std::vector<KernelSubsystem> readKernelSubsystems();

// An attribute's text without the line feed the kernel ends it with and the
// trailing spaces of the field it shows.
std::string kernelAttributeText(std::string text);
// A sysfs attribute's text, as kernelAttributeText leaves it. False when it
// cannot be read (errno then says why).
bool readKernelAttribute(const std::string& path, std::string& text);

}  // namespace nvme
}  // namespace device_finders
}  // namespace morv
