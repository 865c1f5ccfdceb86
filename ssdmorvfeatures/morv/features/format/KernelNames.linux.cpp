#include "morv/features/format/KernelNames.h"

#include <fcntl.h>
#include <linux/nvme_ioctl.h>
#include <sys/ioctl.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <optional>
#include <set>

#include "morv/core/platform/Platform.h"
#include "morv/device_finders/linux/NamespaceIdAttribute.h"
#include "morv/device_finders/linux/device_finder_nvme/NvmeSysfs.h"

namespace morv {
namespace features {
namespace format {
namespace detail {

const std::string devices = "/dev/";
const std::string blockClass = "/sys/class/block/";
const std::string controllerClass = "/sys/class/nvme/";

bool digitsFrom(const std::string& text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at;
    }
    return at > start;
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

namespace {

std::string escaped(const std::string& text, bool asciiOnly) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || byte == '\\' || (asciiOnly && byte >= 0x80)) {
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

}  // namespace

// Text from the system (a mount point, a program's name, an NQN) made safe to
// print on one line: control bytes and backslashes as \ooo.
std::string printable(const std::string& text) { return escaped(text, false); }

std::string printableAscii(const std::string& text) { return escaped(text, true); }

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

uint32_t NvmeTopology::namespaceId(const std::string& name) {
    const auto known = ids.find(name);
    if (known != ids.end()) {
        return known->second;
    }
    platform::Platform& system = platform::current();
    std::string content;
    if (device_finders::nvme::readKernelAttribute(blockClass + name + "/nsid", content)) {
        const std::optional<uint32_t> value = device_finders::parseNamespaceIdAttribute(content);
        if (value && *value != 0 && *value != 0xFFFFFFFFu) {
            return ids[name] = *value;
        }
    }
    // The node's own answer (NVME_IOCTL_ID). The node is opened read-only:
    // closing a node that was open for writing makes udev probe it, and that
    // probe would be taken for a program using the namespace.
    const int fd = system.open(devices + name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return ids[name] = unknownNamespaceId;
    }
    const int answer = system.ioctl(fd, NVME_IOCTL_ID, nullptr);
    system.close(fd);
    return ids[name] = answer > 0 ? static_cast<uint32_t>(answer) : unknownNamespaceId;
}

const NvmeTopology::Subsystem& NvmeTopology::subsystemOf(const std::string& controller) {
    if (!subsystemsRead) {
        // Every subsystem's directory once, whatever number of controllers
        // is asked about; a controller listed by two keeps the first.
        subsystemsRead = true;
        for (const auto& subsystem : device_finders::nvme::readKernelSubsystems()) {
            Subsystem found;
            found.controllers = subsystem.controllers;
            for (const std::string& entry : subsystem.others) {
                if (!namespaceNodeName(entry).empty()) {
                    found.entries.push_back(namespaceNodeName(entry));
                }
            }
            for (const std::string& each : found.controllers) {
                subsystemIndex.emplace(each, subsystems.size());
            }
            subsystems.push_back(std::move(found));
        }
    }
    auto known = subsystemIndex.find(controller);
    if (known == subsystemIndex.end()) {
        // No subsystem lists it: the controller alone.
        Subsystem alone;
        alone.controllers.push_back(controller);
        known = subsystemIndex.emplace(controller, subsystems.size()).first;
        subsystems.push_back(std::move(alone));
    }
    return subsystems[known->second];
}

const std::vector<std::string>& NvmeTopology::subsystemControllers(const std::string& controller) {
    return subsystemOf(controller).controllers;
}

const std::vector<std::string>& NvmeTopology::subsystemEntries(const std::string& controller) {
    return subsystemOf(controller).entries;
}

const std::vector<std::string>& NvmeTopology::controllerNamespaces(const std::string& controller) {
    const auto known = namespaces.find(controller);
    if (known != namespaces.end()) {
        return known->second;
    }
    std::vector<std::string> nodes;
    std::vector<std::string> entries;
    if (device_finders::nvme::isControllerName(controller) &&
        platform::current().listDirectory(controllerClass + controller, entries)) {
        for (const std::string& entry : entries) {
            if (!namespaceNodeName(entry).empty()) {
                nodes.push_back(namespaceNodeName(entry));
            }
        }
    }
    return namespaces[controller] = std::move(nodes);
}

std::string NvmeTopology::controllerOf(const std::string& name) {
    if (!ownersRead) {
        ownersRead = true;
        std::vector<std::string> controllers;
        if (platform::current().listDirectory(controllerClass, controllers)) {
            for (const std::string& controller : controllers) {
                for (const std::string& node : controllerNamespaces(controller)) {
                    owners.emplace(node, controller);
                }
            }
        }
    }
    const auto found = owners.find(name);
    return found == owners.end() ? std::string() : found->second;
}

const NvmeTopology::NodesById& NvmeTopology::nodesById(const std::string& controller) {
    const auto known = byId.find(controller);
    if (known != byId.end()) {
        return known->second;
    }
    NodesById nodes;
    const std::vector<std::string>& listed = controllerNamespaces(controller);
    for (size_t at = 0; at < listed.size(); ++at) {
        nodes[namespaceId(listed[at])].push_back(at);
    }
    return byId[controller] = std::move(nodes);
}

std::vector<std::string> NvmeTopology::siblingNodes(const std::string& name) {
    const std::string controller = controllerOf(name);
    std::vector<std::string> siblings;
    if (controller.empty()) {
        return siblings;
    }
    const uint32_t own = namespaceId(name);
    std::set<std::string> found{name};
    const auto add = [&](const std::vector<std::string>& nodes) {
        for (const std::string& node : nodes) {
            if (found.insert(node).second) {
                siblings.push_back(node);
            }
        }
    };
    for (const std::string& each : subsystemControllers(controller)) {
        if (each == controller) {
            continue;
        }
        if (own == unknownNamespaceId) {
            // Without the namespace's own id every node may be it; the
            // others' ids need not be read.
            add(controllerNamespaces(each));
            continue;
        }
        // Those with the namespace's id and those whose id cannot be told,
        // in the order the controller's directory lists them.
        const NodesById& nodes = nodesById(each);
        const auto same = nodes.find(own);
        const auto untold = nodes.find(unknownNamespaceId);
        std::vector<size_t> positions;
        for (const auto& group : {same, untold}) {
            if (group != nodes.end()) {
                positions.insert(positions.end(), group->second.begin(), group->second.end());
            }
        }
        std::sort(positions.begin(), positions.end());
        const std::vector<std::string>& listed = controllerNamespaces(each);
        for (const size_t at : positions) {
            if (found.insert(listed[at]).second) {
                siblings.push_back(listed[at]);
            }
        }
    }
    return siblings;
}

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
