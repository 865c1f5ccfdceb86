#include "morv/features/format/NamespaceUse.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <sstream>

#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/platform/Platform.h"
#include "morv/device_finders/linux/OSPartitionMarking.h"

namespace morv {
namespace features {
namespace format {

namespace {

const std::string devices = "/dev/";
const std::string blockClass = "/sys/class/block/";
const std::string controllerClass = "/sys/class/nvme/";
const std::string subsystemClass = "/sys/class/nvme-subsystem";
const char* const mountTable = "/proc/self/mountinfo";
const char* const swapTable = "/proc/swaps";

// The kernel's tables are small; a cap keeps a file that never ends from
// growing without bound.
constexpr size_t tableLimit = 16u << 20;

bool digitsFrom(const std::string& text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at;
    }
    return at > start;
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

bool readTable(const std::string& path, std::string& content) {
    platform::Platform& system = platform::current();
    const int fd = system.open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    char buffer[4096];
    ssize_t got;
    while ((got = system.read(fd, buffer, sizeof buffer)) > 0 && content.size() < tableLimit) {
        content.append(buffer, static_cast<size_t>(got));
    }
    system.close(fd);
    return got >= 0;
}

// The namespace and its partitions (the entries of its sysfs directory named
// after it that have a "partition" file), by block name.
std::vector<std::string> blockNames(const std::string& name) {
    platform::Platform& system = platform::current();
    std::vector<std::string> names{name};
    std::vector<std::string> entries;
    if (system.listDirectory(blockClass + name, entries)) {
        for (const std::string& entry : entries) {
            struct stat st {};
            if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
                system.stat(blockClass + name + "/" + entry + "/partition", st) == 0) {
                names.push_back(entry);
            }
        }
    }
    return names;
}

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

// The mount whose device number is one of `numbers`: mountinfo's third field.
bool mounted(const std::set<std::string>& numbers) {
    std::string content;
    if (!readTable(mountTable, content)) {
        MORV_LOG(warning) << "Cannot read " << mountTable;
        return false;
    }
    std::istringstream lines(content);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string id, parent, number, root, mountPoint;
        if (fields >> id >> parent >> number >> root >> mountPoint && numbers.count(number) != 0) {
            MORV_LOG(info) << "Device " << number << " is mounted on "
                           << device_finders::unescapeTableField(mountPoint);
            return true;
        }
    }
    return false;
}

// A swap area on one of the block devices: named by its node, or a node
// (under any name) with one of the device numbers.
bool swapping(const std::vector<std::string>& names, const std::set<std::string>& numbers) {
    std::string content;
    if (!readTable(swapTable, content)) {
        return false;
    }
    platform::Platform& system = platform::current();
    std::istringstream lines(content);
    std::string line;
    std::getline(lines, line);  // the heading
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string field;
        if (!(fields >> field)) {
            continue;
        }
        const std::string area = device_finders::unescapeTableField(field);
        bool match = false;
        for (const std::string& name : names) {
            match = match || area == devices + name;
        }
        struct stat st {};
        if (!match && system.stat(area, st) == 0 && S_ISBLK(st.st_mode)) {
            match = numbers.count(std::to_string(major(st.st_rdev)) + ":" + std::to_string(minor(st.st_rdev))) != 0;
        }
        if (match) {
            MORV_LOG(info) << "Swap area " << area << " is on " << names.front();
            return true;
        }
    }
    return false;
}

bool held(const std::string& name) {
    std::vector<std::string> holders;
    if (platform::current().listDirectory(blockClass + name + "/holders", holders) && !holders.empty()) {
        MORV_LOG(info) << name << " is held by " << holders.front();
        return true;
    }
    return false;
}

// Opens the node exclusively; -1 with errno when that fails.
int openExclusive(const std::string& name) {
    return platform::current().open(devices + name, O_RDONLY | O_EXCL | O_CLOEXEC);
}

}  // namespace

NamespaceHold::NamespaceHold() = default;

NamespaceHold::~NamespaceHold() { release(); }

void NamespaceHold::keep(int descriptor) { descriptors.push_back(descriptor); }

void NamespaceHold::release() {
    for (int descriptor : descriptors) {
        platform::current().close(descriptor);
    }
    descriptors.clear();
}

bool NamespaceHold::empty() const { return descriptors.empty(); }

bool NamespaceUse::isKernelNode(const std::string& path) {
    if (path.compare(0, devices.size(), devices) != 0) {
        return false;
    }
    const std::string name = path.substr(devices.size());
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

bool NamespaceUse::inUse(const std::string& node, NamespaceHold& hold) {
    if (!isKernelNode(node)) {
        return false;
    }
    const std::string name = node.substr(devices.size());
    const std::vector<std::string> names = blockNames(name);
    std::set<std::string> numbers;
    for (const std::string& each : names) {
        const std::string number = deviceNumber(each);
        if (!number.empty()) {
            numbers.insert(number);
        }
    }
    if (mounted(numbers) || swapping(names, numbers) ||
        std::any_of(names.begin(), names.end(), [](const std::string& each) { return held(each); })) {
        return true;
    }
    // The kernel refuses an exclusive open of a block device that a file
    // system, a swap area or a volume has claimed. Partitions are tried (and
    // let go) first: once the whole namespace is held, they would refuse us.
    for (size_t i = 1; i < names.size(); ++i) {
        const int fd = openExclusive(names[i]);
        if (fd < 0 && errno == EBUSY) {
            MORV_LOG(info) << names[i] << " is claimed by the system";
            return true;
        }
        if (fd >= 0) {
            platform::current().close(fd);
        }
    }
    const int fd = openExclusive(name);
    if (fd < 0) {
        const int error = errno;
        if (error == EBUSY) {
            MORV_LOG(info) << name << " is claimed by the system";
            return true;
        }
        MORV_LOG(warning) << "Cannot hold " << node << ": " << core::errorText(error);
        return false;
    }
    hold.keep(fd);
    return false;
}

std::vector<std::string> NamespaceUse::subsystemNamespaces(const std::string& controller) {
    platform::Platform& system = platform::current();
    std::vector<std::string> controllers{controller};
    std::set<std::string> nodes;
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
                } else if (!namespaceNodeName(entry).empty()) {
                    nodes.insert(devices + namespaceNodeName(entry));
                }
            }
            break;
        }
    }
    for (const std::string& each : controllers) {
        std::vector<std::string> entries;
        if (isControllerName(each) && system.listDirectory(controllerClass + each, entries)) {
            for (const std::string& entry : entries) {
                if (!namespaceNodeName(entry).empty()) {
                    nodes.insert(devices + namespaceNodeName(entry));
                }
            }
        }
    }
    return std::vector<std::string>(nodes.begin(), nodes.end());
}

}  // namespace format
}  // namespace features
}  // namespace morv
