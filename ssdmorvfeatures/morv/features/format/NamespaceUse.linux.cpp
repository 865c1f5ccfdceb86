#include "morv/features/format/NamespaceUse.h"

#include <fcntl.h>
#include <linux/loop.h>
#include <linux/nvme_ioctl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/platform/Platform.h"
#include "morv/device_finders/linux/NamespaceIdAttribute.h"
#include "morv/device_finders/linux/OSPartitionMarking.h"

namespace morv {
namespace features {
namespace format {

namespace {

const std::string devices = "/dev/";
const std::string blockClass = "/sys/class/block/";
const std::string controllerClass = "/sys/class/nvme/";
const std::string subsystemClass = "/sys/class/nvme-subsystem";
const std::string genericClass = "/sys/class/nvme-generic/";
const std::string targetSubsystems = "/sys/kernel/config/nvmet/subsystems";
const std::string processes = "/proc";
const char* const mountTable = "/proc/self/mountinfo";
const char* const swapTable = "/proc/swaps";

// The kernel's tables are read a piece at a time; a line longer than this
// is no line of theirs, and the table counts as unreadable.
constexpr size_t tableLineLimit = 1u << 20;
constexpr size_t tableChunk = 65536;
// How many times the processes' open descriptors are looked at, a second
// apart, before a program that has a node open counts as using it.
constexpr unsigned processLooks = 3;

constexpr uint32_t unknownNamespaceId = 0;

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

// A kernel table read line by line, a piece at a time, so that memory stays
// bounded however long the table is.
class TableLines {
public:
    explicit TableLines(const std::string& path)
        : path(path), fd(platform::current().open(path, O_RDONLY | O_CLOEXEC)), error(fd < 0 ? errno : 0) {}
    ~TableLines() {
        if (fd >= 0) {
            platform::current().close(fd);
        }
    }

    TableLines(const TableLines&) = delete;
    TableLines& operator=(const TableLines&) = delete;

    // The next line without its line break; false at the end of the table or
    // when it cannot be read further (see whole).
    bool next(std::string& line) {
        if (fd < 0 || error != 0) {
            return false;
        }
        for (;;) {
            const size_t end = pending.find('\n', start);
            if ((end == std::string::npos ? pending.size() : end) - start > tableLineLimit) {
                MORV_LOG(warning) << path << " has a line longer than " << tableLineLimit << " bytes";
                error = EOVERFLOW;
                return false;
            }
            if (end != std::string::npos) {
                line.assign(pending, start, end - start);
                start = end + 1;
                return true;
            }
            pending.erase(0, start);
            start = 0;
            if (ended) {
                if (pending.empty()) {
                    return false;
                }
                line.swap(pending);
                pending.clear();
                return true;
            }
            chunk.resize(tableChunk);
            const ssize_t got = platform::current().read(fd, &chunk[0], chunk.size());
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                error = errno;
                MORV_LOG(warning) << "Cannot read " << path << ": " << core::errorText(error);
                return false;
            }
            if (got == 0) {
                ended = true;
            } else {
                pending.append(chunk, 0, static_cast<size_t>(got));
            }
        }
    }

    // The table was opened and every line so far read in full.
    bool whole() const { return fd >= 0 && error == 0; }
    // It does not exist.
    bool missing() const { return fd < 0 && error == ENOENT; }
    // Why it could not be opened or read whole; 0 when it could.
    int failure() const { return error; }

private:
    std::string path;
    int fd;
    int error;
    std::string pending;
    size_t start = 0;
    std::string chunk;
    bool ended = false;
};

std::string unreadableTable(const std::string& path) {
    return path + " cannot be read whole, so whether the drive is in use is unknown";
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

// The block devices that reach a namespace's blocks, by block name, with
// their device numbers.
class BlockSet {
public:
    // The block device and its partitions (the entries of its sysfs
    // directory named after it that have a "partition" file).
    void addWithPartitions(const std::string& name) {
        platform::Platform& system = platform::current();
        add(name, std::string());
        std::vector<std::string> entries;
        if (system.listDirectory(blockClass + name, entries)) {
            for (const std::string& entry : entries) {
                struct stat st {};
                if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
                    system.stat(blockClass + name + "/" + entry + "/partition", st) == 0) {
                    add(entry, name);
                }
            }
        }
    }

    // A namespace node with its partitions and its generic character node
    // ("ng0n1" beside "nvme0n1", the kernel's I/O pass-through node for the
    // same namespace; none on kernels without them).
    void addNamespace(const std::string& name) {
        addWithPartitions(name);
        const std::string generic = "ng" + name.substr(4);
        if (namespaceNodeName(name) != name || genericNames.count(generic) != 0) {
            return;
        }
        std::string number;
        if (platform::current().readSmallFile(genericClass + generic + "/dev", number)) {
            genericNames.insert(generic);
            genericByNumber.emplace(trimmed(number), generic);
        }
    }

    bool contains(const std::string& name) const { return whole.count(name) != 0; }

    // The generic node with this character device number. Empty for none.
    std::string genericNumbered(const std::string& number) const {
        const auto found = genericByNumber.find(number);
        return found == genericByNumber.end() ? std::string() : found->second;
    }

    // The block or generic node that has this name, the last component of
    // its path ("nvme0n1"). Empty for none.
    std::string nodeNamed(const std::string& name) const {
        return whole.count(name) != 0 || genericNames.count(name) != 0 ? name : std::string();
    }

    // The member whose node `path` is, by name. Empty for none.
    std::string memberNamed(const std::string& path) const {
        for (const std::string& name : names) {
            if (path == devices + name) {
                return name;
            }
        }
        return std::string();
    }

    // The member that `path` names: its node, or a block device node (under
    // any name) with a member's device number. Empty for none.
    std::string memberAt(const std::string& path) const {
        const std::string named = memberNamed(path);
        if (!named.empty()) {
            return named;
        }
        struct stat st {};
        if (platform::current().stat(path, st) == 0 && S_ISBLK(st.st_mode)) {
            return memberNumbered(numberText(st.st_rdev));
        }
        return std::string();
    }

    std::string memberNumbered(const std::string& number) const {
        const auto found = byNumber.find(number);
        return found == byNumber.end() ? std::string() : found->second;
    }

    // Every member in the order found.
    const std::vector<std::string>& members() const { return names; }
    // The whole device a member is a partition of; empty for a whole device.
    std::string wholeOf(const std::string& name) const {
        const auto found = whole.find(name);
        return found == whole.end() ? std::string() : found->second;
    }

private:
    void add(const std::string& name, const std::string& of) {
        if (!whole.emplace(name, of).second) {
            return;
        }
        names.push_back(name);
        const std::string number = deviceNumber(name);
        if (!number.empty()) {
            byNumber.emplace(number, name);
        }
    }

    std::vector<std::string> names;
    std::map<std::string, std::string> whole;
    std::map<std::string, std::string> byNumber;
    std::set<std::string> genericNames;
    std::map<std::string, std::string> genericByNumber;
};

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
                                              std::vector<std::string>* subsystemEntries = nullptr) {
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

// What backs an attached loop device, as the loop device itself tells
// (LOOP_GET_STATUS64), or else as its sysfs loop/backing_file names it. The
// loop device's answer comes from the backing file itself; the path may no
// longer resolve (the kernel shows an unlinked node as "PATH (deleted)", and
// a container's path means nothing here) or name another file since, and
// looking it up walks file systems whose servers may not answer, so it is
// looked up only when the loop device does not answer.
struct LoopBacking {
    std::string path;
    // The path stats, as `pathStat` shows.
    bool resolves = false;
    struct stat pathStat {};
    // The loop device answered; `number` is its backing inode's device
    // number (a block device's; 0 for a regular file).
    bool answered = false;
    dev_t number = 0;
};

// An attached loop's backing; nothing for a loop that is not attached.
std::optional<LoopBacking> loopBacking(const std::string& loop) {
    platform::Platform& system = platform::current();
    std::string shown;
    if (!system.readSmallFile(blockClass + loop + "/loop/backing_file", shown)) {
        return std::nullopt;
    }
    LoopBacking backing;
    backing.path = trimmed(shown);
    const auto lookUpPath = [&system](LoopBacking& told) {
        told.resolves = system.stat(told.path, told.pathStat) == 0;
        return told;
    };
    const int fd = system.open(devices + loop, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        MORV_LOG(warning) << "Cannot open " << devices << loop << ": " << core::errorText(errno);
        return lookUpPath(backing);
    }
    struct loop_info64 info {};
    int answer;
    do {
        answer = system.ioctl(fd, LOOP_GET_STATUS64, &info);
    } while (answer < 0 && errno == EINTR);
    const int error = errno;
    system.close(fd);
    if (answer < 0) {
        // ENXIO: detached since sysfs was read.
        if (error == ENXIO) {
            return std::nullopt;
        }
        MORV_LOG(warning) << "Cannot ask " << devices << loop << " what backs it: " << core::errorText(error);
        return lookUpPath(backing);
    }
    backing.answered = true;
    // The kernel's huge_encode_dev form, which major() and minor() decode.
    backing.number = static_cast<dev_t>(info.lo_rdevice);
    return backing;
}

// The member that backs a loop: by the number the loop device reports, or,
// when it did not answer, by the backing path's name or device number.
// Empty for none.
std::string memberBacking(const BlockSet& set, const LoopBacking& backing) {
    if (backing.answered) {
        return backing.number != 0 ? set.memberNumbered(numberText(backing.number)) : std::string();
    }
    std::string member = set.memberNamed(backing.path);
    if (member.empty() && backing.resolves && S_ISBLK(backing.pathStat.st_mode)) {
        member = set.memberNumbered(numberText(backing.pathStat.st_rdev));
    }
    return member;
}

// Loop devices ("loop<number>") backed by a member, added with their
// partitions, again for loops over those until none is left. Returns each
// such loop with the member behind it, in the order found. `untold` gets the
// first attached loop whose backing neither the loop device nor the path
// tells.
std::vector<std::pair<std::string, std::string>> addLoops(BlockSet& set, std::string& untold) {
    platform::Platform& system = platform::current();
    std::vector<std::pair<std::string, std::string>> found;
    std::vector<std::string> entries;
    if (!system.listDirectory(blockClass, entries)) {
        return found;
    }
    std::vector<std::pair<std::string, LoopBacking>> loops;
    for (const std::string& entry : entries) {
        size_t at = 4;
        if (entry.compare(0, 4, "loop") == 0 && digitsFrom(entry, at) && at == entry.size()) {
            std::optional<LoopBacking> backing = loopBacking(entry);
            if (backing) {
                loops.emplace_back(entry, *backing);
            }
        }
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& loop : loops) {
            if (set.contains(loop.first)) {
                continue;
            }
            const std::string member = memberBacking(set, loop.second);
            if (!member.empty()) {
                found.emplace_back(loop.first, member);
                set.addWithPartitions(loop.first);
                grew = true;
            }
        }
    }
    for (const auto& loop : loops) {
        if (!set.contains(loop.first) && !loop.second.answered && !loop.second.resolves) {
            untold = loop.first;
            break;
        }
    }
    return found;
}

// A mount of a member's device number: mountinfo's third field.
bool mounted(const BlockSet& set, std::string& use) {
    TableLines table(mountTable);
    std::string line;
    while (table.next(line)) {
        std::istringstream fields(line);
        std::string id, parent, number, root, mountPoint;
        if (fields >> id >> parent >> number >> root >> mountPoint && !set.memberNumbered(number).empty()) {
            use = devices + set.memberNumbered(number) + " is mounted on " +
                  printable(device_finders::unescapeTableField(mountPoint));
            return true;
        }
    }
    if (!table.whole()) {
        use = unreadableTable(mountTable);
        return true;
    }
    return false;
}

// A swap area on a member: named by its node, or a node (under any name)
// with a member's device number. A kernel without swap has no table.
bool swapping(const BlockSet& set, std::string& use) {
    TableLines table(swapTable);
    if (table.missing()) {
        return false;
    }
    std::string line;
    bool heading = true;
    while (table.next(line)) {
        std::istringstream fields(line);
        std::string field;
        if (heading || !(fields >> field)) {
            heading = false;
            continue;
        }
        const std::string member = set.memberAt(device_finders::unescapeTableField(field));
        if (!member.empty()) {
            use = devices + member + " is a swap area";
            return true;
        }
    }
    if (!table.whole()) {
        use = unreadableTable(swapTable);
        return true;
    }
    return false;
}

bool held(const BlockSet& set, std::string& use) {
    for (const std::string& name : set.members()) {
        std::vector<std::string> holders;
        if (platform::current().listDirectory(blockClass + name + "/holders", holders) && !holders.empty()) {
            use = devices + name + " is held by " + printable(holders.front());
            return true;
        }
    }
    return false;
}

// The controllers that reach a member namespace node: each one's own and
// the other controllers of its NVM subsystem, with the device numbers of
// their character nodes (/sys/class/nvme/CTRL/dev).
std::map<std::string, std::string> memberControllers(const BlockSet& set) {
    std::map<std::string, std::string> controllers;
    for (const std::string& member : set.members()) {
        if (!set.wholeOf(member).empty() || namespaceNodeName(member) != member) {
            continue;
        }
        const std::string own = controllerOf(member);
        if (own.empty()) {
            continue;
        }
        for (const std::string& controller : subsystemControllers(own)) {
            if (controllers.count(controller) == 0) {
                std::string number;
                platform::current().readSmallFile(controllerClass + controller + "/dev", number);
                controllers.emplace(controller, trimmed(number));
            }
        }
    }
    return controllers;
}

// The controller that the path of a passthru export names: by its node's
// name or its character device number. Empty for none.
std::string controllerAt(const std::map<std::string, std::string>& controllers, const std::string& path) {
    for (const auto& controller : controllers) {
        if (path == devices + controller.first) {
            return controller.first;
        }
    }
    struct stat st {};
    if (platform::current().stat(path, st) != 0 || !S_ISCHR(st.st_mode)) {
        return std::string();
    }
    for (const auto& controller : controllers) {
        if (!controller.second.empty() && controller.second == numberText(st.st_rdev)) {
            return controller.first;
        }
    }
    return std::string();
}

// What the kernel's NVMe-oF target exports of the namespace: an enabled
// namespace whose device is a member, or an enabled passthru of a whole
// controller that reaches a member. The target resolved an export's path
// when it was enabled, against the working directory and in the mount
// namespace of whoever enabled it; a path that does not resolve here to a
// block device or a file (relative, removed since, another container's)
// may be the drive, which counts as a use, since nothing can be told. No
// target, no export.
bool exported(const BlockSet& set, std::string& use) {
    platform::Platform& system = platform::current();
    std::vector<std::string> subsystems;
    if (!system.listDirectory(targetSubsystems, subsystems)) {
        return false;
    }
    std::optional<std::map<std::string, std::string>> controllers;
    std::string untold;
    for (const std::string& subsystem : subsystems) {
        const std::string directory = targetSubsystems + "/" + subsystem + "/namespaces";
        std::vector<std::string> namespaces;
        if (system.listDirectory(directory, namespaces)) {
            for (const std::string& each : namespaces) {
                std::string enabled, shown;
                if (!system.readSmallFile(directory + "/" + each + "/enable", enabled) || trimmed(enabled) != "1" ||
                    !system.readSmallFile(directory + "/" + each + "/device_path", shown)) {
                    continue;
                }
                const std::string path = trimmed(shown);
                std::string member = set.memberNamed(path);
                struct stat st {};
                if (member.empty() && (path.empty() || path[0] != '/' || system.stat(path, st) != 0 ||
                                       (!S_ISBLK(st.st_mode) && !S_ISREG(st.st_mode)))) {
                    if (untold.empty()) {
                        untold = "the NVMe-oF target in subsystem " + printable(subsystem) + " exports " +
                                 printable(path) + ", which cannot be told from here, so whether the drive is in " +
                                 "use is unknown";
                    }
                    continue;
                }
                if (member.empty() && S_ISBLK(st.st_mode)) {
                    member = set.memberNumbered(numberText(st.st_rdev));
                }
                if (!member.empty()) {
                    use = devices + member + " is exported by the NVMe-oF target in subsystem " +
                          printable(subsystem);
                    return true;
                }
            }
        }
        const std::string passthru = targetSubsystems + "/" + subsystem + "/passthru";
        std::string enabled, path;
        if (!system.readSmallFile(passthru + "/enable", enabled) || trimmed(enabled) != "1" ||
            !system.readSmallFile(passthru + "/device_path", path)) {
            continue;
        }
        if (!controllers) {
            controllers = memberControllers(set);
        }
        const std::string controller = controllerAt(*controllers, trimmed(path));
        if (!controller.empty()) {
            use = devices + controller + " is exported by the NVMe-oF target in subsystem " + printable(subsystem);
            return true;
        }
    }
    use = untold;
    return !untold.empty();
}

// What a look at the other programs found.
enum class ProgramLook { nothing, uses, unknown };

// An error that means the program (or thread) has ended since it was listed.
bool ended(int error) { return error == ENOENT || error == ESRCH; }

// The kernel's name of an io_uring's descriptor, as its /proc fd link shows.
const std::string ioUringLink = "anon_inode:[io_uring]";

// One program of the system, looked at for what it holds of the set: its
// descriptors (and those of each thread with a table of its own), the
// files its io_uring instances have registered, and its mappings.
class ProgramUse {
public:
    ProgramUse(const BlockSet& set, const std::string& pid) : set(set), pid(pid), directory(processes + "/" + pid) {}

    ProgramLook look(std::string& use) {
        ProgramLook found = descriptors(directory, use);
        if (found == ProgramLook::nothing) {
            found = threads(use);
        }
        if (found == ProgramLook::nothing) {
            found = mappings(use);
        }
        return found;
    }

private:
    // The descriptors of the table that `task` (/proc/PID or
    // /proc/PID/task/TID) shows.
    ProgramLook descriptors(const std::string& task, std::string& use) {
        platform::Platform& system = platform::current();
        std::vector<std::string> entries;
        if (!system.listDirectory(task + "/fd", entries)) {
            return failed(errno, use);
        }
        for (const std::string& entry : entries) {
            const std::string link = task + "/fd/" + entry;
            struct stat st {};
            if (system.stat(link, st) != 0) {
                // A descriptor closed meanwhile holds nothing.
                if (ended(errno)) {
                    continue;
                }
                return failed(errno, use);
            }
            if (S_ISBLK(st.st_mode) || S_ISCHR(st.st_mode)) {
                const std::string number = numberText(st.st_rdev);
                const std::string node = S_ISBLK(st.st_mode) ? set.memberNumbered(number) : set.genericNumbered(number);
                if (!node.empty()) {
                    use = devices + node + " is held open by " + program();
                    return ProgramLook::uses;
                }
                continue;
            }
            if (S_ISSOCK(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISDIR(st.st_mode)) {
                continue;
            }
            std::string target;
            if (system.readLink(link, target) && target == ioUringLink) {
                const ProgramLook found = registeredFiles(task + "/fdinfo/" + entry, use);
                if (found != ProgramLook::nothing) {
                    return found;
                }
            }
        }
        return ProgramLook::nothing;
    }

    // The files registered with an io_uring: its fdinfo lists them after
    // "UserFiles:" and their count, one "index: name" line each, by the last
    // component of their path alone. A ring that lists fewer than it counts
    // (it was busy) cannot be told.
    ProgramLook registeredFiles(const std::string& info, std::string& use) {
        TableLines table(info);
        std::string line;
        bool inList = false;
        uint64_t counted = 0;
        uint64_t listed = 0;
        while (table.next(line)) {
            if (!inList) {
                if (line.compare(0, 10, "UserFiles:") == 0) {
                    inList = true;
                    counted = std::strtoull(line.c_str() + 10, nullptr, 10);
                }
                continue;
            }
            const size_t colon = line.find(": ");
            size_t at = line.find_first_not_of(' ');
            if (colon == std::string::npos || at == std::string::npos || at >= colon) {
                break;
            }
            const std::string index = line.substr(at, colon - at);
            if (!allDigits(index)) {
                break;
            }
            ++listed;
            const std::string node = set.nodeNamed(line.substr(colon + 2));
            if (!node.empty()) {
                use = devices + node + " is registered with an io_uring of " + program();
                return ProgramLook::uses;
            }
        }
        if (!table.whole()) {
            return failed(table.failure(), use);
        }
        return listed < counted ? failed(EBUSY, use) : ProgramLook::nothing;
    }

    // Threads that unshared their descriptor table hold what only their own
    // /proc/PID/task/TID/fd shows. Threads that share the program's table
    // are not looked at again, so a program costs its descriptors once
    // however many threads it runs.
    ProgramLook threads(std::string& use) {
        platform::Platform& system = platform::current();
        std::vector<std::string> tasks;
        if (!system.listDirectory(directory + "/task", tasks)) {
            return failed(errno, use);
        }
        const auto leader = static_cast<pid_t>(std::strtol(pid.c_str(), nullptr, 10));
        for (const std::string& tid : tasks) {
            if (tid == pid || !allDigits(tid)) {
                continue;
            }
            if (system.compareFileTables(leader, static_cast<pid_t>(std::strtol(tid.c_str(), nullptr, 10))) == 0) {
                continue;
            }
            const ProgramLook found = descriptors(directory + "/task/" + tid, use);
            if (found != ProgramLook::nothing) {
                return found;
            }
        }
        return ProgramLook::nothing;
    }

    // Shared mappings outlive the descriptor they were made with: each
    // /proc/PID/map_files entry stands for a mapped file.
    ProgramLook mappings(std::string& use) {
        platform::Platform& system = platform::current();
        std::vector<std::string> entries;
        if (!system.listDirectory(directory + "/map_files", entries)) {
            return failed(errno, use);
        }
        for (const std::string& entry : entries) {
            struct stat st {};
            if (system.stat(directory + "/map_files/" + entry, st) != 0) {
                if (ended(errno)) {
                    continue;
                }
                return failed(errno, use);
            }
            const std::string number = numberText(st.st_rdev);
            const std::string node = S_ISBLK(st.st_mode)   ? set.memberNumbered(number)
                                     : S_ISCHR(st.st_mode) ? set.genericNumbered(number)
                                                           : std::string();
            if (!node.empty()) {
                use = devices + node + " is mapped into the memory of " + program();
                return ProgramLook::uses;
            }
        }
        return ProgramLook::nothing;
    }

    // A look that failed: nothing when the program (or the thread, or the
    // descriptor) has ended, else the program is one whose use is unknown.
    ProgramLook failed(int error, std::string& use) {
        if (ended(error)) {
            return ProgramLook::nothing;
        }
        use = "the open files of program " + program() + " cannot be read (" + core::errorText(error) +
              "), so whether the drive is in use is unknown";
        return ProgramLook::unknown;
    }

    // "NAME (pid N)".
    std::string program() const {
        std::string name;
        platform::current().readSmallFile(directory + "/comm", name);
        return printable(trimmed(name)) + " (pid " + pid + ")";
    }

    const BlockSet& set;
    const std::string pid;
    const std::string directory;
};

// Whether a program other than this one holds a member or a member's
// generic node: open, mapped or registered with an io_uring, as fuser finds
// it. One walk over /proc, however many namespaces the set reaches.
ProgramLook openElsewhere(const BlockSet& set, std::string& use) {
    platform::Platform& system = platform::current();
    std::vector<std::string> entries;
    if (!system.listDirectory(processes, entries)) {
        use = "the processes in " + processes + " cannot be listed, so whether the drive is in use is unknown";
        return ProgramLook::unknown;
    }
    const std::string self = std::to_string(::getpid());
    for (const std::string& pid : entries) {
        if (!allDigits(pid) || pid == self) {
            continue;
        }
        const ProgramLook found = ProgramUse(set, pid).look(use);
        if (found != ProgramLook::nothing) {
            return found;
        }
    }
    return ProgramLook::nothing;
}

// Opens the node exclusively; -1 with errno when that fails.
int openExclusive(const std::string& name) {
    int fd;
    do {
        fd = platform::current().open(devices + name, O_RDONLY | O_EXCL | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// What a failed exclusive open of the node says. EBUSY is the kernel's
// answer for a claimed device; any other failure leaves unseen what only
// that open sees (a mount in another mount namespace).
std::string exclusiveOpenRefused(const std::string& name, int error) {
    if (error == EBUSY) {
        return devices + name + " is held open exclusively by another program";
    }
    return devices + name + " cannot be opened exclusively (" + core::errorText(error) +
           "), so whether it is in use is unknown";
}

}  // namespace

NamespaceHold::NamespaceHold() = default;

NamespaceHold::~NamespaceHold() { release(); }

void NamespaceHold::keep(int descriptor, const std::string& name) {
    descriptors.push_back(descriptor);
    names.insert(name);
}

void NamespaceHold::release() {
    for (int descriptor : descriptors) {
        platform::current().close(descriptor);
    }
    descriptors.clear();
    names.clear();
}

bool NamespaceHold::empty() const { return descriptors.empty(); }

bool NamespaceHold::holds(const std::string& name) const { return names.count(name) != 0; }

bool NamespaceUse::isKernelNode(const std::string& path) {
    if (path.compare(0, devices.size(), devices) != 0) {
        return false;
    }
    const std::string name = path.substr(devices.size());
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

bool NamespaceUse::inUse(const std::string& node, NamespaceHold& hold) {
    std::string use;
    return inUse(node, hold, use);
}

bool NamespaceUse::inUse(const std::string& node, NamespaceHold& hold, std::string& use) {
    return inUse(std::vector<std::string>{node}, hold, use);
}

std::vector<std::string> NamespaceUse::namespaceNodes(const std::string& node) {
    std::vector<std::string> nodes{node};
    if (isKernelNode(node)) {
        for (const std::string& sibling : siblingNodes(node.substr(devices.size()))) {
            nodes.push_back(devices + sibling);
        }
    }
    return nodes;
}

bool NamespaceUse::inUse(const std::vector<std::string>& nodes, NamespaceHold& hold, std::string& use) {
    use.clear();
    BlockSet set;
    for (const std::string& node : nodes) {
        if (!isKernelNode(node)) {
            continue;
        }
        const std::string name = node.substr(devices.size());
        set.addNamespace(name);
        for (const std::string& sibling : siblingNodes(name)) {
            set.addNamespace(sibling);
        }
    }
    if (set.members().empty()) {
        return false;
    }
    std::string untoldLoop;
    const std::vector<std::pair<std::string, std::string>> loops = addLoops(set, untoldLoop);
    if (mounted(set, use) || swapping(set, use) || held(set, use)) {
        MORV_LOG(info) << use;
        return true;
    }
    // A loop device reads and writes the blocks without claiming them.
    if (!loops.empty()) {
        use = devices + loops.front().second + " is the backing device of loop device " + devices + loops.front().first;
        MORV_LOG(info) << use;
        return true;
    }
    if (!untoldLoop.empty()) {
        use = devices + untoldLoop + "'s backing device cannot be told, so whether the drive is in use is unknown";
        MORV_LOG(info) << use;
        return true;
    }
    if (exported(set, use)) {
        MORV_LOG(info) << use;
        return true;
    }
    // A program may have a node open for a moment only: udev probes a node
    // that was open for writing (as the listing opens every namespace node)
    // once it is closed. Whoever still has it open a second later, at the
    // last look, uses it.
    for (unsigned look = 1;; ++look) {
        const ProgramLook found = openElsewhere(set, use);
        if (found == ProgramLook::nothing) {
            break;
        }
        MORV_LOG(info) << use;
        if (look == processLooks) {
            return true;
        }
        platform::current().sleep(1);
    }
    use.clear();
    // The kernel refuses an exclusive open of a block device that a file
    // system, a swap area or a volume has claimed. Partitions are tried (and
    // let go) first: once the whole device is held, they would refuse us.
    platform::Platform& system = platform::current();
    for (const std::string& member : set.members()) {
        const std::string whole = set.wholeOf(member);
        if (whole.empty() || hold.holds(whole)) {
            continue;
        }
        const int fd = openExclusive(member);
        if (fd < 0) {
            use = exclusiveOpenRefused(member, errno);
            MORV_LOG(info) << use;
            return true;
        }
        system.close(fd);
    }
    std::vector<std::pair<int, std::string>> taken;
    for (const std::string& member : set.members()) {
        if (!set.wholeOf(member).empty() || hold.holds(member)) {
            continue;
        }
        const int fd = openExclusive(member);
        if (fd >= 0) {
            taken.emplace_back(fd, member);
            continue;
        }
        const int error = errno;
        for (const auto& each : taken) {
            system.close(each.first);
        }
        use = exclusiveOpenRefused(member, error);
        MORV_LOG(info) << use;
        return true;
    }
    for (const auto& each : taken) {
        hold.keep(each.first, each.second);
    }
    return false;
}

std::vector<std::string> NamespaceUse::subsystemNamespaces(const std::string& controller) {
    std::vector<std::string> entries;
    const std::vector<std::string> controllers = subsystemControllers(controller, &entries);
    std::set<std::string> nodes;
    for (const std::string& entry : entries) {
        nodes.insert(devices + entry);
    }
    for (const std::string& each : controllers) {
        for (const std::string& entry : controllerNamespaces(each)) {
            nodes.insert(devices + entry);
        }
    }
    return std::vector<std::string>(nodes.begin(), nodes.end());
}

std::vector<std::string> NamespaceUse::driverNamespaces(const std::string& socket) {
    const size_t slash = socket.rfind('/');
    if (slash == std::string::npos) {
        return {socket};
    }
    const std::string directory = socket.substr(0, slash);
    const std::string name = socket.substr(slash + 1);
    size_t at = 4;
    if (name.compare(0, 4, "nvme") != 0 || !digitsFrom(name, at) || at >= name.size() || name[at] != 'n') {
        return {socket};
    }
    const std::string controllerPrefix = name.substr(0, at + 1);
    platform::Platform& system = platform::current();
    std::set<std::string> sockets{socket};
    std::vector<std::string> entries;
    if (system.listDirectory(directory, entries)) {
        for (const std::string& entry : entries) {
            struct stat st {};
            if (entry.size() > controllerPrefix.size() && entry.compare(0, controllerPrefix.size(), controllerPrefix) == 0 &&
                allDigits(entry.substr(controllerPrefix.size())) &&
                system.lstat(directory + "/" + entry, st) == 0 && S_ISSOCK(st.st_mode)) {
                sockets.insert(directory + "/" + entry);
            }
        }
    }
    return std::vector<std::string>(sockets.begin(), sockets.end());
}

}  // namespace format
}  // namespace features
}  // namespace morv
