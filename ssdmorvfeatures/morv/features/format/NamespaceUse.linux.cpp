#include "morv/features/format/NamespaceUse.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/Strings.h"
#include "morv/core/platform/Platform.h"
#include "morv/device_finders/linux/OSPartitionMarking.h"
#include "morv/device_finders/linux/device_finder_nvme/NvmeSysfs.h"

#include "morv/features/format/BlockSet.h"
#include "morv/features/format/KernelNames.h"
#include "morv/features/format/KernelTargets.h"
#include "morv/features/format/OtherPrograms.h"
#include "morv/features/format/TableLines.h"

namespace morv {
namespace features {
namespace format {

namespace {

using namespace detail;

const char* const mountTable = "/proc/self/mountinfo";
const char* const swapTable = "/proc/swaps";

// How many times the processes' open descriptors are looked at, a second
// apart, before a program that has a node open counts as using it.
constexpr unsigned processLooks = 3;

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
    LoopBacking backing;
    if (!device_finders::nvme::readKernelAttribute(blockClass + loop + "/loop/backing_file", backing.path)) {
        return std::nullopt;
    }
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
        if (entry.compare(0, 4, "loop") == 0 && core::strings::isNumber(entry.substr(4))) {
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

// A mount of a member: by its device number (mountinfo's third field), or
// by its source when that is a node under /dev, named as a member or with a
// member's device number, as the swap check finds one. A file system of
// several devices (btrfs) shows a device number of its own that no block
// device has, and one of its devices as the source. Nodes elsewhere are not
// looked up: a source may name anything, on a file system whose server
// does not answer.
//
// The walk also notes how /proc hides programs (`hiding`), so that the look
// at the programs needs no other reading of the table; a mount of a member
// ends it.
bool mounted(const BlockSet& set, std::optional<ProcHiding>& hiding, std::string& use) {
    TableLines table(mountTable);
    std::map<std::string, std::string> sources;
    const auto memberAtSource = [&set, &sources](const std::string& field) {
        const std::string source = device_finders::unescapeTableField(field);
        if (source.compare(0, devices.size(), devices) != 0) {
            return std::string();
        }
        auto known = sources.find(source);
        if (known == sources.end()) {
            known = sources.emplace(source, set.memberAt(source)).first;
        }
        return known->second;
    };
    std::string line;
    while (table.next(line)) {
        MountLine mount;
        if (!readMountLine(line, mount)) {
            continue;
        }
        noteProcMount(mount, hiding);
        std::string member = set.memberNumbered(mount.number);
        if (member.empty()) {
            member = memberAtSource(mount.source);
        }
        if (!member.empty()) {
            use = devices + member + " is mounted on " +
                  printable(device_finders::unescapeTableField(mount.mountPoint));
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
    descriptors.emplace_back(descriptor, name);
    names.insert(name);
}

void NamespaceHold::release() {
    for (const auto& each : descriptors) {
        platform::current().close(each.first);
    }
    descriptors.clear();
    names.clear();
}

bool NamespaceHold::empty() const { return descriptors.empty(); }

bool NamespaceHold::holds(const std::string& name) const { return names.count(name) != 0; }

namespace {

// Drops a block device's page cache (after writing back what is dirty).
int dropCache(int descriptor) {
    int answer;
    do {
        answer = platform::current().ioctl(descriptor, BLKFLSBUF, nullptr);
    } while (answer < 0 && errno == EINTR);
    return answer;
}

}  // namespace

bool NamespaceHold::flush(std::string& failure) {
    platform::Platform& system = platform::current();
    for (const auto& each : descriptors) {
        // BLKFLSBUF writes back before it drops, but keeps to itself a
        // write-back that failed; fsync reports one.
        int answer;
        do {
            answer = system.fsync(each.first);
        } while (answer < 0 && errno == EINTR);
        if (answer == 0) {
            answer = dropCache(each.first);
        }
        if (answer < 0) {
            failure = devices + each.second + " cannot be flushed before the format (" + core::errorText(errno) + ")";
            MORV_LOG(error) << failure;
            return false;
        }
    }
    return true;
}

bool NamespaceHold::dropCaches(std::string& failure) {
    bool dropped = true;
    for (const auto& each : descriptors) {
        if (dropCache(each.first) < 0 && dropped) {
            failure = devices + each.second + "'s cache cannot be dropped after the format (" +
                      core::errorText(errno) +
                      "); reads through it may show blocks from before the format until no program has it open";
            MORV_LOG(error) << failure;
            dropped = false;
        }
    }
    return dropped;
}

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
    return namespaceNodes(std::vector<std::string>{node});
}

std::vector<std::string> NamespaceUse::namespaceNodes(const std::vector<std::string>& namespaceNodes) {
    NvmeTopology topology;
    std::vector<std::string> nodes;
    std::set<std::string> seen;
    const auto add = [&nodes, &seen](const std::string& node) {
        if (seen.insert(node).second) {
            nodes.push_back(node);
        }
    };
    for (const std::string& node : namespaceNodes) {
        add(node);
        if (isKernelNode(node)) {
            for (const std::string& sibling : topology.siblingNodes(node.substr(devices.size()))) {
                add(devices + sibling);
            }
        }
    }
    return nodes;
}

bool NamespaceUse::inUse(const std::vector<std::string>& nodes, NamespaceHold& hold, std::string& use) {
    use.clear();
    NvmeTopology topology;
    BlockSet set;
    for (const std::string& node : nodes) {
        if (!isKernelNode(node)) {
            continue;
        }
        const std::string name = node.substr(devices.size());
        set.addNamespace(name);
        for (const std::string& sibling : topology.siblingNodes(name)) {
            set.addNamespace(sibling);
        }
    }
    if (set.members().empty()) {
        return false;
    }
    std::string untoldLoop;
    const std::vector<std::pair<std::string, std::string>> loops = addLoops(set, untoldLoop);
    std::optional<ProcHiding> hiding;
    if (mounted(set, hiding, use) || swapping(set, use) || held(set, use)) {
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
    // A target's export found anywhere names the drive before one that
    // leaves the use unknown.
    std::string untoldExport;
    if (exported(set, topology, use, untoldExport) || scsiTargetBackstore(set, use, untoldExport)) {
        MORV_LOG(info) << use;
        return true;
    }
    if (!untoldExport.empty()) {
        use = untoldExport;
        MORV_LOG(info) << use;
        return true;
    }
    // A program may have a node open for a moment only: udev probes a node
    // that was open for writing (as the listing opens every namespace node)
    // once it is closed. Whoever still has it open a second later, at the
    // last look, uses it.
    RingLooks rings;
    for (unsigned look = 1;; ++look) {
        const ProgramLook found = openElsewhere(set, hiding, rings, use);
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
    NvmeTopology topology;
    std::set<std::string> nodes;
    for (const std::string& entry : topology.subsystemEntries(controller)) {
        nodes.insert(devices + entry);
    }
    for (const std::string& each : topology.subsystemControllers(controller)) {
        for (const std::string& entry : topology.controllerNamespaces(each)) {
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
                core::strings::isNumber(entry.substr(controllerPrefix.size())) &&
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
