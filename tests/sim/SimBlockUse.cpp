/*
 * Builds in a rig's fixture tree the /proc, /sys and /dev entries that show who uses a block
 * device, and tells the simulated platform what stat, open and link reads of them give. Block
 * device numbers come from number(), so one name keeps one number across sysfs, stat, mountinfo
 * and loop answers. Mounts, swap areas, memory maps and rings are kept in members, and
 * writeTables, writeMaps and writeRing print whole files from them after a change. A ring has to
 * come from ioUring before submit or busyRing can work on it.
 */
#include "sim/SimBlockUse.h"

#include <linux/loop.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "sim/SimDevice.h"

namespace morv {
namespace sim {

// A loop device's node: it answers LOOP_GET_STATUS64 with the device number
// of what backs it, fixed or as a path stats at the time of asking.
class SimBlockUse::LoopNode : public SimDevice {
public:
    // With a backing path, the number is the fallback for when that path does not stat as a block
    // device; with an empty path it is the fixed answer.
    LoopNode(Rig& rig, std::string backingPath, dev_t number)
        : rig(rig), backingPath(std::move(backingPath)), number(number) {}

    // Takes effect from the next LOOP_GET_STATUS64; an error of 0 makes the node answer again.
    void fail(int error) {
        std::lock_guard<std::mutex> lock(mutex);
        failure = error;
    }

protected:
    size_t structureSize(unsigned long request) const override {
        return request == LOOP_GET_STATUS64 ? sizeof(struct loop_info64) : SimDevice::structureSize(request);
    }

    int respond(unsigned long request, void* argument, Call&) override {
        if (request != LOOP_GET_STATUS64) {
            errno = ENOTTY;
            return -1;
        }
        // The lock covers the failure check alone and is released before the stat below, so the
        // platform is not called with it held.
        dev_t backing = number;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (failure != 0) {
                errno = failure;
                return -1;
            }
        }
        // The path is stat'ed at each request, so a test can replace or remove the backing node
        // after attaching the loop and the answer follows. A regular file or a failed stat leaves
        // the fixed number in place.
        struct stat st {};
        if (!backingPath.empty() && rig.platform().stat(backingPath, st) == 0 && S_ISBLK(st.st_mode)) {
            backing = st.st_rdev;
        }
        struct loop_info64 info {};
        // The kernel's huge_encode_dev form.
        info.lo_rdevice = (minor(backing) & 0xFFu) | (static_cast<uint64_t>(major(backing)) << 8) |
                          (static_cast<uint64_t>(minor(backing) & ~0xFFu) << 12);
        *static_cast<struct loop_info64*>(argument) = info;
        return 0;
    }

private:
    Rig& rig;
    const std::string backingPath;
    const dev_t number;
    // Guards failure, which a test may set while a request is being answered.
    std::mutex mutex;
    int failure = 0;
};

// Writes both tables at once, so they exist with just the root mount and the swap header before a
// test adds anything.
SimBlockUse::SimBlockUse(Rig& rig) : rig(rig) { writeTables(); }

// The minor is the count of names numbered so far: a third new name gets 259:2. A name asked for
// again returns its stored text and writes nothing, so callers can use this freely to make sure
// that a device has a number.
std::string SimBlockUse::number(const std::string& name) {
    auto found = numbers.find(name);
    if (found != numbers.end()) {
        return found->second;
    }
    const unsigned minorNumber = static_cast<unsigned>(numbers.size());
    const std::string assigned = "259:" + std::to_string(minorNumber);
    numbers[name] = assigned;
    rig.tree().file("/sys/class/block/" + name + "/dev", assigned + "\n");
    rig.platform().presentAsBlockDevice("/dev/" + name, makedev(259, minorNumber));
    return assigned;
}

std::string SimBlockUse::partition(const std::string& namespaceName, unsigned index) {
    const std::string name = namespaceName + "p" + std::to_string(index);
    const std::string directory = "/sys/class/block/" + namespaceName + "/" + name;
    rig.tree().file(directory + "/partition", std::to_string(index) + "\n");
    // The link is relative to /sys/class/block and has to exist before number() below, which
    // writes the dev file through it into the partition's own directory.
    rig.tree().symlink("/sys/class/block/" + name, namespaceName + "/" + name);
    rig.tree().node("/dev/" + name);
    number(name);
    return name;
}

void SimBlockUse::mount(const std::string& name, const std::string& mountPoint) {
    // The mount id comes from the lines already kept, counted before this one is added, so the
    // first is 100 and the next 101. For a first device on /mnt the line starts "100 1 259:0 /
    // /mnt".
    mountLines.push_back(std::to_string(100 + mountLines.size()) + " 1 " + number(name) + " / " + mountPoint +
                         " rw,relatime shared:1 - ext4 /dev/" + name + " rw");
    writeTables();
}

void SimBlockUse::multiDeviceMount(const std::string& source, const std::string& mountPoint) {
    // Ids continue the series that mount() uses, and the device number moves with the same count:
    // after one earlier mount this line has id 101 and device 0:41. Major 0 keeps it apart from
    // the 259:<n> numbers of block devices.
    mountLines.push_back(std::to_string(100 + mountLines.size()) + " 1 0:" + std::to_string(40 + mountLines.size()) +
                         " / " + mountPoint + " rw,relatime shared:1 - btrfs " + source +
                         " rw,ssd,space_cache=v2,subvolid=5,subvol=/");
    writeTables();
}

void SimBlockUse::swap(const std::string& name) {
    // The swap line holds no number; this call gives the device its dev file and its stat result,
    // so a reader can get from the node's path to the device.
    number(name);
    swapLines.push_back("/dev/" + name + "                          partition\t8388604\t\t0\t\t-2");
    writeTables();
}

void SimBlockUse::hold(const std::string& name, const std::string& holder) {
    number(name);
    rig.tree().dir("/sys/class/block/" + name + "/holders/" + holder);
}

void SimBlockUse::claim(const std::string& name) { rig.platform().claimExclusively("/dev/" + name); }

void SimBlockUse::refuseExclusiveOpens(const std::string& name, int error) {
    rig.platform().refuseExclusiveOpens("/dev/" + name, error);
}

void SimBlockUse::subsystem(unsigned instance, const std::vector<std::string>& controllers,
                            const std::vector<std::string>& namespaces) {
    const std::string directory = "/sys/class/nvme-subsystem/nvme-subsys" + std::to_string(instance);
    rig.tree().file(directory + "/subsysnqn", "nqn.2026-01.example.sim:subsystem" + std::to_string(instance) + "\n");
    for (const std::string& controller : controllers) {
        // Relative to the subsystem's directory, this leads to /sys/class/nvme/<controller>, where
        // the rig puts the controller's entry.
        rig.tree().symlink(directory + "/" + controller, "../../nvme/" + controller);
    }
    for (const std::string& name : namespaces) {
        rig.tree().dir(directory + "/" + name);
    }
}

// An id of FFFFFFFFh is written as "-1", so a reader has to convert it back to unsigned.
void SimBlockUse::namespaceId(const std::string& name, unsigned nsid) {
    // The kernel prints the id as a signed int.
    rig.tree().file("/sys/class/block/" + name + "/nsid", std::to_string(static_cast<int32_t>(nsid)) + "\n");
}

std::string SimBlockUse::loop(unsigned index, const std::string& backingFile) {
    // A node straight under /dev is a block device, as the kernel's are.
    const std::string devices = "/dev/";
    // The search for a further slash starts after "/dev/": "/dev/nvme0n1" gets a number, while
    // "/dev/mapper/x" and a file elsewhere do not, and what they stat as is left to the tree and
    // the platform.
    if (backingFile.compare(0, devices.size(), devices) == 0 &&
        backingFile.find('/', devices.size()) == std::string::npos) {
        number(backingFile.substr(devices.size()));
    }
    return addLoop(index, backingFile, std::make_shared<LoopNode>(rig, backingFile, 0));
}

std::string SimBlockUse::loopOverUnlinked(unsigned index, const std::string& shownPath,
                                          const std::string& backingDevice) {
    dev_t backing = 0;
    if (!backingDevice.empty()) {
        // number() returns text such as "259:3", which is split at the colon to make the dev_t
        // again. With no backing device the answer stays 0.
        const std::string text = number(backingDevice);
        const size_t colon = text.find(':');
        backing = makedev(std::stoul(text.substr(0, colon)), std::stoul(text.substr(colon + 1)));
    }
    // The empty path keeps the node from stat'ing anything, so the answer stays fixed even if
    // something later appears at the shown path.
    return addLoop(index, shownPath, std::make_shared<LoopNode>(rig, std::string(), backing));
}

// Shared by both kinds of loop. The node object goes to the platform, which passes requests to it,
// and into loops, where failLoopStatus finds it by name.
std::string SimBlockUse::addLoop(unsigned index, const std::string& shownPath, std::shared_ptr<LoopNode> node) {
    const std::string name = "loop" + std::to_string(index);
    rig.tree().node("/dev/" + name);
    rig.tree().file("/sys/class/block/" + name + "/loop/backing_file", shownPath + "\n");
    number(name);
    rig.platform().attach("/dev/" + name, node);
    loops[name] = node;
    return name;
}

// The name must be one that loop or loopOverUnlinked returned; for another, at() throws
// std::out_of_range.
void SimBlockUse::failLoopStatus(const std::string& name, int error) { loops.at(name)->fail(error); }

// Unlike number(), this takes a new minor at each call, so a second call for the same controller
// renumbers it. To give a controller a second path, pass the alias in the same call: both nodes
// then stat with one number, which is how a reader can tell that they are the same device.
void SimBlockUse::controllerNumber(const std::string& controller, const std::string& alias) {
    const unsigned minorNumber = controllerNumbers++;
    rig.tree().file("/sys/class/nvme/" + controller + "/dev", "240:" + std::to_string(minorNumber) + "\n");
    rig.platform().presentAsCharacterDevice("/dev/" + controller, makedev(240, minorNumber));
    if (!alias.empty()) {
        rig.tree().node(alias);
        rig.platform().presentAsCharacterDevice(alias, makedev(240, minorNumber));
    }
}

void SimBlockUse::loadModule(const std::string& name) { rig.tree().dir("/sys/module/" + name); }

void SimBlockUse::nvmeTarget(int error) {
    loadModule("nvmet");
    const std::string configuration = "/sys/kernel/config/nvmet";
    for (const char* directory : {"/subsystems", "/ports", "/hosts"}) {
        rig.tree().dir(configuration + directory);
    }
    // With error 0 nothing is asked of the platform, so the plain calls from targetPassthru and
    // targetNamespace do not touch a refusal set up earlier.
    if (error != 0) {
        rig.platform().refuseAccess(configuration + "/subsystems", error);
    }
}

void SimBlockUse::scsiTarget() {
    loadModule("target_core_mod");
    const std::string configuration = "/sys/kernel/config/target";
    rig.tree().file(configuration + "/version", "Target Engine Core ConfigFS Infrastructure v5.0 on Linux/x86_64\n");
    rig.tree().file(configuration + "/dbroot", "/etc/target\n");
    rig.tree().dir(configuration + "/core/alua/lu_gps/default_lu_gp");
}

void SimBlockUse::scsiBackstore(const std::string& hba, const std::string& name, const std::string& info,
                                const std::string& udevPath, bool enabled) {
    scsiTarget();
    const std::string adapter = "/sys/kernel/config/target/core/" + hba;
    // The plugin is the part of the HBA's name before the first underscore: "iblock_0" gives
    // "iblock". A name without one is used whole.
    rig.tree().file(adapter + "/hba_info", "HBA Index: 1 plugin: " + hba.substr(0, hba.find('_')) + "\n");
    rig.tree().file(adapter + "/hba_mode", "0\n");
    const std::string directory = adapter + "/" + name;
    for (const char* group : {"/alua", "/attrib", "/pr", "/statistics", "/wwn"}) {
        rig.tree().dir(directory + group);
    }
    rig.tree().file(directory + "/info", info);
    // An unset path is an empty file, without even a line break.
    rig.tree().file(directory + "/udev_path", udevPath.empty() ? "" : udevPath + "\n");
    rig.tree().file(directory + "/alias", "");
    rig.tree().file(directory + "/enable", enabled ? "1\n" : "0\n");
}

void SimBlockUse::targetPassthru(const std::string& nqn, const std::string& devicePath, bool enabled) {
    nvmeTarget();
    const std::string directory = "/sys/kernel/config/nvmet/subsystems/" + nqn + "/passthru";
    rig.tree().file(directory + "/device_path", devicePath + "\n");
    rig.tree().file(directory + "/enable", enabled ? "1\n" : "0\n");
}

void SimBlockUse::targetNamespace(const std::string& nqn, unsigned nsid, const std::string& devicePath,
                                  bool enabled) {
    nvmeTarget();
    const std::string directory =
        "/sys/kernel/config/nvmet/subsystems/" + nqn + "/namespaces/" + std::to_string(nsid);
    rig.tree().file(directory + "/device_path", devicePath + "\n");
    rig.tree().file(directory + "/enable", enabled ? "1\n" : "0\n");
}

std::string SimBlockUse::genericNode(const std::string& namespaceName) {
    // Drops the four characters of "nvme", so "nvme0n1" becomes "ng0n1". A name shorter than that
    // makes substr throw.
    const std::string generic = "ng" + namespaceName.substr(4);
    if (genericNumbers.count(generic) == 0) {
        // The count is read before operator[] below inserts the new entry; read afterwards, the
        // numbers would start at 1 instead of 0.
        const auto minorNumber = static_cast<unsigned>(genericNumbers.size());
        genericNumbers[generic] = "242:" + std::to_string(minorNumber);
        rig.tree().file("/sys/class/nvme-generic/" + generic + "/dev", genericNumbers[generic] + "\n");
        rig.tree().node("/dev/" + generic);
        rig.platform().presentAsCharacterDevice("/dev/" + generic, makedev(242, minorNumber));
    }
    return generic;
}

std::string SimBlockUse::deviceNode(const std::string& name) {
    if (name.compare(0, 2, "ng") == 0) {
        // Turns "ng0n1" back into "nvme0n1", since genericNode takes the namespace's name and
        // derives the generic one itself.
        genericNode("nvme" + name.substr(2));
    } else {
        number(name);
    }
    return "/dev/" + name;
}

void SimBlockUse::process(int pid, const std::string& name, const std::vector<std::string>& blockDevices) {
    const std::string directory = "/proc/" + std::to_string(pid);
    rig.tree().file(directory + "/comm", name + "\n");
    rig.tree().symlink(directory + "/fd/0", "/dev/pts/0");
    for (size_t i = 0; i < blockDevices.size(); ++i) {
        // Devices start at descriptor 3, so two of them become fd/3 and fd/4. deviceNode also
        // gives each its number, so following the link and stat'ing it identifies the device.
        rig.tree().symlink(directory + "/fd/" + std::to_string(3 + i), deviceNode(blockDevices[i]));
    }
}

void SimBlockUse::threadWithOwnTable(int pid, int tid, const std::string& name,
                                     const std::vector<std::string>& devices) {
    // An empty device list leaves the process's own table with just the terminal, so a reader that
    // looks at /proc/<pid>/fd alone does not find the devices.
    process(pid, name, {});
    const std::string task = "/proc/" + std::to_string(pid) + "/task/";
    rig.tree().symlink(task + std::to_string(pid) + "/fd/0", "/dev/pts/0");
    rig.tree().symlink(task + std::to_string(tid) + "/fd/0", "/dev/pts/0");
    for (size_t i = 0; i < devices.size(); ++i) {
        rig.tree().symlink(task + std::to_string(tid) + "/fd/" + std::to_string(3 + i), deviceNode(devices[i]));
    }
    // Tells the platform too that the two tables differ, as the links in the tree are not the one
    // way to find that out.
    rig.platform().separateFileTables(pid, tid);
}

void SimBlockUse::mapping(int pid, const std::string& name, const std::string& device) {
    process(pid, name, {});
    const std::string maps = "/proc/" + std::to_string(pid) + "/map_files/";
    rig.tree().file("/usr/lib/libc.so.6", "");
    rig.tree().symlink(maps + "7f3c00000000-7f3c00028000", "/usr/lib/libc.so.6");
    // The link leads to the device though no descriptor does, so the device shows up in map_files
    // alone.
    rig.tree().symlink(maps + "7f3d00000000-7f3d40000000", deviceNode(device));
}

void SimBlockUse::ioUring(int pid, const std::string& name, const std::vector<std::string>& devices, size_t listed,
                          bool byPath) {
    const std::string directory = "/proc/" + std::to_string(pid);
    // Asked again, the ring's table changes.
    if (!std::filesystem::exists(rig.tree().real(directory + "/comm"))) {
        ringWithoutDescriptor(pid, name);
        // The ring's descriptor: the kernel shows its link as this text, and
        // it stats as the anonymous inode's file.
        rig.tree().file("/sim/anon_inode", "");
        rig.tree().symlink(directory + "/fd/5", "/sim/anon_inode");
        rig.platform().presentLinkText(directory + "/fd/5", "anon_inode:[io_uring]");
    }
    // Just the three fields below are replaced: submitted keeps its value, so the counters do not
    // fall back when the table changes.
    RingTable& ring = rings[pid];
    ring.devices = devices;
    ring.listed = listed;
    ring.byPath = byPath;
    writeRing(pid);
}

namespace {

// A path as seq_file_path prints it with blanks, tabs, line breaks and
// backslashes escaped.
std::string escapedPath(const std::string& path) {
    std::string text;
    for (const char c : path) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\') {
            const auto byte = static_cast<unsigned char>(c);
            // Writes the byte as three octal digits: a blank, 32, becomes \040 and a backslash,
            // 92, becomes \134.
            text += std::string("\\") + char('0' + (byte >> 6)) + char('0' + ((byte >> 3) & 7)) +
                    char('0' + (byte & 7));
        } else {
            text += c;
        }
    }
    return text;
}

// A line of /proc/PID/maps for a ring's mapping of one page at `start`,
// `offset` into the ring, as the kernel prints it: the path starts at
// column 73 on a 64-bit machine.
std::string ringMapping(uint64_t start, uint64_t offset, unsigned inode) {
    char head[80];
    std::snprintf(head, sizeof head, "%08llx-%08llx rw-s %08llx 00:0e %u ", static_cast<unsigned long long>(start),
                  static_cast<unsigned long long>(start + 0x1000), static_cast<unsigned long long>(offset), inode);
    std::string line = head;
    // Short heads are filled to 72 characters and the blank in front of the name makes the 73rd. A
    // longer head is not cut, and that blank still separates the two.
    if (line.size() < 72) {
        line.resize(72, ' ');
    }
    return line + " anon_inode:[io_uring]";
}

// The head of a ring's fdinfo, as every kernel prints it.
std::string ringHead(unsigned inode) {
    return "pos:\t0\nflags:\t02000002\nmnt_id:\t15\nino:\t" + std::to_string(inode) + "\n";
}

// A ring's counters after `submitted` submissions, all completed.
std::string ringCounters(unsigned submitted) {
    const std::string n = std::to_string(submitted);
    // Heads equal to tails mean empty queues, which agrees with the zero SQEs and CQEs at the end.
    return "SqMask:\t0x7\nSqHead:\t" + n + "\nSqTail:\t" + n + "\nCachedSqHead:\t" + n + "\nCqMask:\t0xf\nCqHead:\t" +
           n + "\nCqTail:\t" + n + "\nCachedCqTail:\t" + n + "\nSQEs:\t0\nCQEs:\t0\n";
}

}  // namespace

void SimBlockUse::writeRing(int pid) {
    const RingTable& ring = rings.at(pid);
    std::string info = ringHead(1044) + ringCounters(ring.submitted);
    info += "UserFiles:\t" + std::to_string(ring.devices.size() + 1) + "\n";
    // Slot 0 is empty; the devices follow.
    std::vector<std::string> slots{"<none>"};
    slots.insert(slots.end(), ring.devices.begin(), ring.devices.end());
    size_t shown = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        std::string text = slots[i];
        // Paths and texts with a colon are printed as given. Other entries are device names, and
        // deviceNode runs before the listing limit is checked, so a device that the ring leaves
        // out still has its node's number.
        if (i > 0 && text[0] != '/' && text.find(':') == std::string::npos) {
            const std::string node = deviceNode(text);
            text = ring.byPath ? node : text;
        }
        if ((ring.byPath && i == 0) || shown == ring.listed) {
            continue;
        }
        ++shown;
        const std::string index = std::to_string(i);
        info += std::string(index.size() < 5 ? 5 - index.size() : 0, ' ') + index + ": " +
                (ring.byPath && text[0] == '/' ? escapedPath(text) : text) + "\n";
    }
    info += "UserBufs:\t1\n    0: 0x7f3c00000000/4096\nPollList:\nCqOverflowList:\n";
    rig.tree().file("/proc/" + std::to_string(pid) + "/fdinfo/5", info);
}

void SimBlockUse::submit(int pid, unsigned count) {
    rings.at(pid).submitted += count;
    writeRing(pid);
}

// Keeps the present text of the fdinfo, puts the bare head in its place and has a hook write the
// text back. Call it after ioUring and submit: they rewrite the file in full, which ends the busy
// state early, and the hook would later bring back the older text.
void SimBlockUse::busyRing(int pid, size_t reads) {
    const std::string info = "/proc/" + std::to_string(pid) + "/fdinfo/5";
    const std::string described = rig.tree().real(info);
    const std::string body = [&described] {
        std::ifstream in(described);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    rig.tree().file(info, ringHead(1044));
    // The hook holds the rig and not this object, so it does not depend on how long the
    // SimBlockUse lives; the rig owns the platform that runs it.
    Rig* machine = &rig;
    rig.platform().beforeOpening(info, [machine, info, body, reads](unsigned opened) {
        // The default for reads is the largest size_t, which an unsigned count cannot reach on a
        // 64-bit machine, so the ring then stays busy.
        if (opened == reads) {
            machine->tree().file(info, body);
        }
    });
}

void SimBlockUse::anotherRing(int pid, unsigned inode, int descriptor, const std::vector<uint64_t>& offsets) {
    const std::string directory = "/proc/" + std::to_string(pid);
    mapRing(pid, inode, offsets);
    // Without a descriptor the ring shows in the maps alone. With one, its link leads to the
    // /sim/anon_inode file that ioUring creates, so ioUring has to come first.
    if (descriptor > 0) {
        const std::string fd = std::to_string(descriptor);
        rig.tree().symlink(directory + "/fd/" + fd, "/sim/anon_inode");
        rig.platform().presentLinkText(directory + "/fd/" + fd, "anon_inode:[io_uring]");
        rig.tree().file(directory + "/fdinfo/" + fd, ringHead(inode) + ringCounters(0) +
                                                         "UserFiles:\t0\nUserBufs:\t0\nPollList:\nCqOverflowList:\n");
    }
}

void SimBlockUse::mapRing(int pid, unsigned inode, const std::vector<uint64_t>& offsets) {
    for (const uint64_t offset : offsets) {
        // ringMappings counts across processes, so no address is given twice: the third mapping
        // made starts at 7f3b00002000. These addresses lie below 7f3c00000000, where the first
        // ring's mappings start.
        mapLines[pid].push_back(ringMapping(0x7f3b00000000ull + 0x1000ull * ringMappings++, offset, inode));
    }
    writeMaps(pid);
}

void SimBlockUse::mapFile(int pid, const std::string& path) {
    // The address is fixed and lower than those of the rings, so the file's line sorts before
    // theirs. Several files share the range and keep the order in which they were added.
    mapLines[pid].push_back("7f3a00000000-7f3a00001000 rw-s 00000000 00:2a 77                         " + path);
    writeMaps(pid);
}

void SimBlockUse::rootOf(int pid, const std::string& directory) {
    rig.tree().dir(directory);
    rig.tree().symlink("/proc/" + std::to_string(pid) + "/root", directory);
}

// Leaves out a descriptor and its fdinfo, which ioUring adds afterwards for a ring that has them.
// The lines are appended to those kept for the pid, so mappings added earlier stay.
void SimBlockUse::ringWithoutDescriptor(int pid, const std::string& name, const std::vector<uint64_t>& offsets) {
    process(pid, name, {});
    std::vector<std::string>& lines = mapLines[pid];
    lines.push_back("55d0c0a00000-55d0c0a21000 r-xp 00000000 08:01 1311                       /usr/bin/ringd");
    for (size_t i = 0; i < offsets.size(); ++i) {
        lines.push_back(ringMapping(0x7f3c00000000ull + 0x1000ull * i, offsets[i], 1044));
    }
    writeMaps(pid);
}

void SimBlockUse::writeMaps(int pid) {
    // In the order of their addresses, as the kernel lists them.
    std::vector<std::string>& lines = mapLines[pid];
    // stoull stops at the dash, so the lines compare by start address as numbers. The stable sort
    // keeps lines with equal starts in the order they were added.
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return std::stoull(a, nullptr, 16) < std::stoull(b, nullptr, 16);
    });
    std::string maps;
    for (const std::string& line : lines) {
        maps += line + "\n";
    }
    // The stack's address is higher than the ones used above, so it is added after sorting and is
    // not kept in mapLines.
    maps += "7ffd5e1c0000-7ffd5e1e1000 rw-p 00000000 00:00 0                          [stack]\n";
    rig.tree().file("/proc/" + std::to_string(pid) + "/maps", maps);
}

void SimBlockUse::unstatableDescriptor(int pid, const std::string& name, const std::string& mountOptions) {
    process(pid, name, {});
    const std::string directory = "/proc/" + std::to_string(pid);
    rig.tree().file("/home/user/remote/notes.txt", "");
    rig.tree().symlink(directory + "/fd/4", "/home/user/remote/notes.txt");
    rig.platform().refuseAccess(directory + "/fd/4", EACCES);
    rig.tree().file(directory + "/fdinfo/4", "pos:\t0\nflags:\t0100000\nmnt_id:\t91\nino:\t7\n");
    rig.tree().file(directory + "/mountinfo",
                    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                    "91 22 0:55 / /home/user/remote " + mountOptions + " shared:40 - fuse.sshfs user@host: "
                    "rw,user_id=1000,group_id=1000\n");
}

void SimBlockUse::procMount(const std::string& options) {
    // Kept apart from mountLines, so a second call replaces the options and does not mount /proc
    // twice.
    procLine = "23 22 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc " + options;
    writeTables();
}

void SimBlockUse::selfStatus(const std::string& effectiveCapabilities, unsigned gid, const std::string& groups,
                             int savedGid) {
    const std::string g = std::to_string(gid);
    // A negative savedGid means the same group as gid. With gid 27 and savedGid 0 the line reads
    // 0, 27, 0, 27.
    const std::string saved = savedGid < 0 ? g : std::to_string(savedGid);
    rig.tree().file("/proc/self/status", "Name:\tferrow\nUmask:\t0022\nState:\tR (running)\nUid:\t0\t0\t0\t0\n"
                                         "Gid:\t0\t" + g + "\t" + saved + "\t" + g +
                                         "\nFDSize:\t64\nGroups:\t" + groups +
                                         "\nCapInh:\t0000000000000000\nCapPrm:\t" + effectiveCapabilities +
                                         "\nCapEff:\t" + effectiveCapabilities + "\n");
}

void SimBlockUse::noAccessProcess(int pid) {
    process(pid, "hidden", {});
    const std::string directory = "/proc/" + std::to_string(pid);
    rig.platform().refuseAccess(directory + "/comm", EACCES);
    rig.platform().refuseAccess(directory + "/fd", EACCES);
}

void SimBlockUse::unreadableProcess(int pid, const std::string& name, const std::string& entry, int error) {
    process(pid, name, {});
    // process() makes just comm and fd, so the entry is created here for "task" or "map_files"; it
    // then exists and is refused, and is not simply absent.
    rig.tree().dir("/proc/" + std::to_string(pid) + "/" + entry);
    rig.platform().refuseAccess("/proc/" + std::to_string(pid) + "/" + entry, error);
}

void SimBlockUse::briefProcess(int pid, const std::string& name, const std::vector<std::string>& blockDevices,
                               unsigned sleeps) {
    process(pid, name, blockDevices);
    const std::string entry = rig.tree().real("/proc/" + std::to_string(pid));
    // The count lives behind a shared pointer so that copies of the callback count together. With
    // sleeps 2, the first sleep makes it 1 and the second makes it 2 and removes the whole /proc
    // entry.
    auto slept = std::make_shared<unsigned>(0);
    rig.platform().whileSleeping([entry, slept, sleeps] {
        if (++*slept == sleeps) {
            std::filesystem::remove_all(entry);
        }
    });
}

void SimBlockUse::fillMountTable(size_t bytes, size_t lineLength) {
    const std::string head = " 1 8:2 / /";
    const std::string tail = " rw,relatime - ext4 /dev/sda2 rw\n";
    // Lines are added until the filler alone holds at least this many bytes, so the last may go
    // past it. The filler is kept between calls, and one that asks for no more than is there adds
    // nothing.
    while (filler.size() < bytes) {
        std::string id = std::to_string(1000 + filler.size() % 100000);
        const size_t fixed = id.size() + head.size() + tail.size();
        // lineLength covers the whole line with its line break: at 100, an id of 4 characters and
        // 43 of fixed text leave 53 for the m's. At least one is written, so a small lineLength
        // still gives a valid mount point.
        filler += id + head + std::string(lineLength > fixed ? lineLength - fixed : 1, 'm') + tail;
    }
    writeTables();
}

// A directory in the file's place opens for reading, but read() on it fails with EISDIR.
void SimBlockUse::breakTable(const std::string& path) {
    std::filesystem::remove(rig.tree().real(path));
    rig.tree().dir(path);
}

// Prints both tables from the kept state, in the order root, filler, /proc, then the mounts as
// they were added. Methods that change this state have to call it, or the files stay as they were.
void SimBlockUse::writeTables() {
    // The root file system lives on a disk of another maker.
    std::string mounts = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n" + filler;
    if (!procLine.empty()) {
        mounts += procLine + "\n";
    }
    for (const std::string& line : mountLines) {
        mounts += line + "\n";
    }
    for (const char* table : {"/proc/self/mountinfo", "/proc/swaps"}) {
        // A directory left by breakTable has to go before a file can take its name. Both tables
        // are checked because both are rewritten, so a new mount also mends a broken swap table.
        if (std::filesystem::is_directory(rig.tree().real(table))) {
            std::filesystem::remove(rig.tree().real(table));
        }
    }
    rig.tree().file("/proc/self/mountinfo", mounts);
    std::string swaps = "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n";
    for (const std::string& line : swapLines) {
        swaps += line + "\n";
    }
    rig.tree().file("/proc/swaps", swaps);
}

}  // namespace sim
}  // namespace morv
