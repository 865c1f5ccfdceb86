#include "morv/features/format/KernelNames.h"

#include <fcntl.h>
#include <linux/nvme_ioctl.h>
#include <sys/ioctl.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <optional>

#include "morv/core/platform/Platform.h"
#include "morv/device_finders/linux/NamespaceIdAttribute.h"

namespace morv {
namespace features {
namespace format {
namespace detail {

const std::string devices = "/dev/";
const std::string blockClass = "/sys/class/block/";
const std::string controllerClass = "/sys/class/nvme/";

namespace {

const std::string subsystemClass = "/sys/class/nvme-subsystem";

}  // namespace

bool digitsFrom(const std::string& text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at;
    }
    return at > start;
}

bool allDigits(const std::string& text) {
    size_t at = 0;
    return digitsFrom(text, at) && at == text.size();
}

// "nvme<controller>" alone.
bool isControllerName(const std::string& name) {
    size_t at = 4;
    return name.compare(0, 4, "nvme") == 0 && digitsFrom(name, at) && at == name.size();
}

// The block node name of a namespace entry: "nvme0n1" as it is, and the
// path entry "nvme0c1n1" of native multipath as its shared node "nvme0n1".
// Empty for anything else.
std::string namespaceNodeName(const std::string& entry) {
    size_t at = 4;
    if (entry.compare(0, 4, "nvme") != 0 || !digitsFrom(entry, at)) {
        return std::string();
    }
    const std::string head = entry.substr(0, at);
    if (at < entry.size() && entry[at] == 'c') {
        ++at;
        if (!digitsFrom(entry, at)) {
            return std::string();
        }
    }
    if (at >= entry.size() || entry[at] != 'n') {
        return std::string();
    }
    const size_t number = ++at;
    if (!digitsFrom(entry, at) || at != entry.size()) {
        return std::string();
    }
    return head + "n" + entry.substr(number);
}

// Without the line break (and spaces) that sysfs and configfs attributes end with.
std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

// Text from the system (a mount point, a program's name, an NQN) made safe to
// print on one line: control bytes and backslashes as \ooo.
std::string printable(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || byte == '\\') {
            shown += '\\';
            shown += static_cast<char>('0' + ((byte >> 6) & 7));
            shown += static_cast<char>('0' + ((byte >> 3) & 7));
            shown += static_cast<char>('0' + (byte & 7));
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string numberText(dev_t number) { return std::to_string(major(number)) + ":" + std::to_string(minor(number)); }

// "major:minor" of a block device, from its sysfs "dev" attribute; empty when
// it cannot be read.
std::string deviceNumber(const std::string& name) {
    std::string content;
    if (!platform::current().readSmallFile(blockClass + name + "/dev", content)) {
        return std::string();
    }
    content.erase(std::remove_if(content.begin(), content.end(), [](char c) { return c == '\n' || c == ' '; }),
                  content.end());
    return content;
}

// The namespace id of a namespace node: its sysfs "nsid" attribute, or
// NVME_IOCTL_ID on the node; 0 when neither tells.
uint32_t namespaceIdOf(const std::string& name) {
    platform::Platform& system = platform::current();
    std::string content;
    if (system.readSmallFile(blockClass + name + "/nsid", content)) {
        const std::optional<uint32_t> value = device_finders::parseNamespaceIdAttribute(trimmed(content));
        if (value && *value != 0 && *value != 0xFFFFFFFFu) {
            return *value;
        }
    }
    // The node's own answer (NVME_IOCTL_ID). The node is opened read-only:
    // closing a node that was open for writing makes udev probe it, and that
    // probe would be taken for a program using the namespace.
    const int fd = system.open(devices + name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return unknownNamespaceId;
    }
    const int answer = system.ioctl(fd, NVME_IOCTL_ID, nullptr);
    system.close(fd);
    return answer > 0 ? static_cast<uint32_t>(answer) : unknownNamespaceId;
}

// The controllers of the NVM subsystem that holds `controller`, as
// /sys/class/nvme-subsystem lists them; the controller alone when no
// subsystem does. `subsystemEntries` gets the subsystem's namespace entries.
std::vector<std::string> subsystemControllers(const std::string& controller,
                                              std::vector<std::string>* subsystemEntries) {
    platform::Platform& system = platform::current();
    std::vector<std::string> controllers{controller};
    std::vector<std::string> subsystems;
    if (isControllerName(controller) && system.listDirectory(subsystemClass, subsystems)) {
        for (const std::string& subsystem : subsystems) {
            std::vector<std::string> entries;
            if (!system.listDirectory(subsystemClass + "/" + subsystem, entries) ||
                std::find(entries.begin(), entries.end(), controller) == entries.end()) {
                continue;
            }
            controllers.clear();
            for (const std::string& entry : entries) {
                if (isControllerName(entry)) {
                    controllers.push_back(entry);
                } else if (subsystemEntries != nullptr && !namespaceNodeName(entry).empty()) {
                    subsystemEntries->push_back(namespaceNodeName(entry));
                }
            }
            break;
        }
    }
    return controllers;
}

// The namespace node names a controller's sysfs directory lists.
std::vector<std::string> controllerNamespaces(const std::string& controller) {
    std::vector<std::string> nodes;
    std::vector<std::string> entries;
    if (isControllerName(controller) && platform::current().listDirectory(controllerClass + controller, entries)) {
        for (const std::string& entry : entries) {
            if (!namespaceNodeName(entry).empty()) {
                nodes.push_back(namespaceNodeName(entry));
            }
        }
    }
    return nodes;
}

// The controller whose sysfs directory lists the namespace node `name`;
// empty when none does.
std::string controllerOf(const std::string& name) {
    std::vector<std::string> controllers;
    if (platform::current().listDirectory(controllerClass, controllers)) {
        for (const std::string& controller : controllers) {
            const std::vector<std::string> nodes = controllerNamespaces(controller);
            if (std::find(nodes.begin(), nodes.end(), name) != nodes.end()) {
                return controller;
            }
        }
    }
    return std::string();
}

// The other nodes of the namespace at `name`: the nodes under the controllers
// of its NVM subsystem with the same namespace id. A node whose id cannot be
// told counts as one of them, as do all when the namespace's own cannot.
std::vector<std::string> siblingNodes(const std::string& name) {
    const std::string controller = controllerOf(name);
    std::vector<std::string> siblings;
    if (controller.empty()) {
        return siblings;
    }
    const uint32_t own = namespaceIdOf(name);
    for (const std::string& each : subsystemControllers(controller)) {
        if (each == controller) {
            continue;
        }
        for (const std::string& node : controllerNamespaces(each)) {
            if (node == name || std::find(siblings.begin(), siblings.end(), node) != siblings.end()) {
                continue;
            }
            const uint32_t id = own == unknownNamespaceId ? unknownNamespaceId : namespaceIdOf(node);
            if (id == unknownNamespaceId || id == own) {
                siblings.push_back(node);
            }
        }
    }
    return siblings;
}

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
