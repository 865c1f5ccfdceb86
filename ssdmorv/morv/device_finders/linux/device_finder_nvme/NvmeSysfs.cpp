/*
 * Reads the kernel's NVMe view from sysfs, with directory listings and file reads going through
 * the current platform. An entry whose own listing fails is dropped, and the rest are still
 * returned.
 */
#include "morv/device_finders/linux/device_finder_nvme/NvmeSysfs.h"

#include "morv/core/Strings.h"
#include "morv/core/platform/Platform.h"

namespace morv {
namespace device_finders {
namespace nvme {

namespace {

const std::string subsystemClass = "/sys/class/nvme-subsystem";

}  // namespace

bool isControllerName(const std::string& name) {
    // The prefix test runs first because substr(4) throws on a name shorter than four characters.
    return name.compare(0, 4, "nvme") == 0 && core::strings::isNumber(name.substr(4));
}

std::vector<KernelSubsystem> readKernelSubsystems() {
    platform::Platform& system = platform::current();
    std::vector<KernelSubsystem> found;
    std::vector<std::string> listed;
    if (!system.listDirectory(subsystemClass, listed)) {
        return found;
    }
    for (const std::string& name : listed) {
        std::vector<std::string> entries;
        if (!system.listDirectory(subsystemClass + "/" + name, entries)) {
            continue;
        }
        KernelSubsystem subsystem;
        subsystem.name = name;
        for (const std::string& entry : entries) {
            (isControllerName(entry) ? subsystem.controllers : subsystem.others).push_back(entry);
        }
        found.push_back(std::move(subsystem));
    }
    return found;
}

std::string kernelAttributeText(std::string text) {
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    // The line feed has to go first, since it would hide the padding before it: "AB  \n" becomes
    // "AB  " and then "AB". Text of spaces alone finds no last character and is erased from 0,
    // leaving "".
    const std::string::size_type end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

bool readKernelAttribute(const std::string& path, std::string& text) {
    if (!platform::current().readSmallFile(path, text)) {
        return false;
    }
    text = kernelAttributeText(std::move(text));
    return true;
}

}  // namespace nvme
}  // namespace device_finders
}  // namespace morv
