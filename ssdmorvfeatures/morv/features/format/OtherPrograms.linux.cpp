#include "morv/features/format/OtherPrograms.h"

#include <linux/io_uring.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/Strings.h"
#include "morv/core/platform/Platform.h"
#include "morv/device_finders/linux/OSPartitionMarking.h"
#include "morv/device_finders/linux/device_finder_nvme/NvmeSysfs.h"
#include "morv/features/format/KernelNames.h"
#include "morv/features/format/TableLines.h"

namespace morv {
namespace features {
namespace format {
namespace detail {

namespace {

const std::string processes = "/proc";

bool allHex(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// An error that means the program (or thread) has ended since it was listed.
bool ended(int error) { return error == ENOENT || error == ESRCH; }

// The kernel's name of an io_uring's descriptor, as its /proc fd link shows,
// and of a ring's mapping in /proc/PID/maps.
const std::string ioUringLink = "anon_inode:[io_uring]";

// How many times a ring's fdinfo is read within one look while the kernel
// does not describe the ring: a busy ring is described between its
// submissions, and one reading that lists its files is enough.
constexpr unsigned ringReads = 100;

const std::string untoldUse = ", which cannot be told from here, so whether the drive is in use is unknown";

// The text of a registered file's line of a ring's fdinfo ("   12: TEXT");
// false for any other line.
bool slotText(const std::string& line, std::string& text) {
    const size_t colon = line.find(": ");
    const size_t at = line.find_first_not_of(' ');
    if (colon == std::string::npos || at >= colon || !core::strings::isNumber(line.substr(at, colon - at))) {
        return false;
    }
    text = line.substr(colon + 2);
    return true;
}

// The value of a "key:\tvalue" line of an fdinfo, when the line has the key.
bool fieldValue(const std::string& line, const std::string& key, std::string& value) {
    if (line.compare(0, key.size(), key) != 0) {
        return false;
    }
    const size_t at = line.find_first_not_of(" \t", key.size());
    value = at == std::string::npos ? std::string() : line.substr(at);
    return true;
}

// One reading of an io_uring's fdinfo. Kernels describe a ring (its
// counters, then "UserFiles:" with the count of registered file slots and
// one "index: text" line per file, then "UserBufs:") only when they can take
// its lock; some print no description at all while the ring is busy, some
// print the count without the list.
struct RingReading {
    bool whole = false;
    int failure = 0;
    bool described = false;
    uint64_t counted = 0;
    uint64_t listed = 0;
    std::vector<std::string> files;
    // fdinfo's "ino:", the ring's inode.
    std::string inode;
    // SqHead, SqTail, CqHead and CqTail; empty when any is missing.
    std::string counters;
};

RingReading readRing(const std::string& info) {
    TableLines table(info);
    RingReading reading;
    std::string line;
    std::string value;
    std::string counters[4];
    const char* const counterKeys[4] = {"SqHead:", "SqTail:", "CqHead:", "CqTail:"};
    bool pastFiles = false;
    while (table.next(line)) {
        if (!reading.described) {
            if (fieldValue(line, "UserFiles:", value)) {
                reading.described = true;
                reading.counted = std::strtoull(value.c_str(), nullptr, 10);
            } else if (fieldValue(line, "ino:", value)) {
                reading.inode = value;
            }
            for (size_t i = 0; i < 4; ++i) {
                if (fieldValue(line, counterKeys[i], value)) {
                    counters[i] = value;
                }
            }
            continue;
        }
        if (line.compare(0, 9, "UserBufs:") == 0) {
            pastFiles = true;
            continue;
        }
        // A line that is not "index: text" (the rest of a name with a line
        // break in it) is passed over. Names are looked at past "UserBufs:"
        // too, as a name with a line break may print one, but only lines
        // before it count as listed.
        std::string text;
        if (slotText(line, text)) {
            reading.files.push_back(text);
            reading.listed += pastFiles ? 0 : 1;
        }
    }
    reading.whole = table.whole();
    reading.failure = table.failure();
    if (!counters[0].empty() && !counters[1].empty() && !counters[2].empty() && !counters[3].empty()) {
        reading.counters = counters[0] + " " + counters[1] + " " + counters[2] + " " + counters[3];
    }
    return reading;
}

// One program of the system, looked at for what it holds of the set: its
// descriptors (and those of each thread with a table of its own), the
// files its io_uring instances have registered, its mappings, and the rings
// it has mapped.
class ProgramUse {
public:
    ProgramUse(const BlockSet& set, RingLooks& rings, const std::string& pid)
        : set(set), rings(rings), pid(pid), directory(processes + "/" + pid) {}

    ProgramLook look(std::string& use) {
        ProgramLook found = descriptors(directory, use);
        if (found == ProgramLook::nothing) {
            found = threads(use);
        }
        if (found == ProgramLook::nothing) {
            found = mappings(use);
        }
        if (found == ProgramLook::nothing) {
            found = ringsWithoutDescriptor(use);
        }
        return found;
    }

    // What holds back a look that found nothing else: a ring that counts
    // registered files and lists none, not yet seen idle. Empty for none.
    const std::string& waiting() const { return waitingLine; }

private:
    // The descriptors of the table that `task` (/proc/PID or
    // /proc/PID/task/TID) shows.
    ProgramLook descriptors(const std::string& task, std::string& use) {
        platform::Platform& system = platform::current();
        std::vector<std::string> entries;
        if (!system.listDirectory(task + "/fd", entries)) {
            return failed(errno, "open files", use);
        }
        for (const std::string& entry : entries) {
            const std::string link = task + "/fd/" + entry;
            struct stat st {};
            if (system.stat(link, st) != 0) {
                const int error = errno;
                // A descriptor closed meanwhile holds nothing, nor does a
                // file on a mount where no device node can be opened (a
                // user's own FUSE mount that root may not look into).
                if (ended(error)) {
                    continue;
                }
                const ProgramLook onMount = onNodevMount(task, entry, error, use);
                if (onMount == ProgramLook::nothing) {
                    continue;
                }
                return onMount;
            }
            if (S_ISBLK(st.st_mode) || S_ISCHR(st.st_mode)) {
                const std::string node = nodeOf(st);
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
                const ProgramLook found = registeredFiles(task, entry, std::to_string(st.st_ino), use);
                if (found != ProgramLook::nothing) {
                    return found;
                }
            }
        }
        return ProgramLook::nothing;
    }

    // The files registered with the io_uring of descriptor `entry` of
    // `task`: its fdinfo lists them after "UserFiles:" and their count, one
    // "index: text" line each. Kernels before 6.14 or so give the last
    // component of each file's path and "<none>" for an empty slot; later
    // ones give the full path as this process's root sees it (escaped) and
    // leave empty slots out, so a sparse table lists fewer than it counts.
    //
    // A ring the kernel does not describe, or that counts files and lists
    // none where the kernel lists empty slots, is busy: its fdinfo is read
    // again, as often as ringReads allows, until one reading tells. Where
    // the kernel leaves empty slots out, a ring that counts files and lists
    // none holds an empty table once its counters stand still from one look
    // to the next. The ring's inode (`statInode` where fdinfo has no "ino:")
    // is noted for the look at its mappings.
    ProgramLook registeredFiles(const std::string& task, const std::string& entry, const std::string& statInode,
                                std::string& use) {
        const std::string info = task + "/fdinfo/" + entry;
        RingReading reading;
        std::string untold;
        for (unsigned read = 0; read < ringReads; ++read) {
            reading = readRing(info);
            if (!reading.whole) {
                return failed(reading.failure, "registered files of an io_uring", use);
            }
            untold.clear();
            for (const std::string& text : reading.files) {
                bool known = true;
                const std::string node = registeredNode(task, text, known);
                if (!node.empty()) {
                    use = devices + node + " is registered with an io_uring of " + program();
                    return ProgramLook::uses;
                }
                if (!known && untold.empty()) {
                    untold = device_finders::unescapeTableField(text);
                }
            }
            const bool countsWithoutList = reading.counted > 0 && reading.listed == 0;
            if (reading.described &&
                (!countsWithoutList || rings.form() == RingLooks::Form::leavesEmptySlotsOut)) {
                break;
            }
        }
        ++ringDescriptors[reading.inode.empty() ? statInode : reading.inode];
        if (!untold.empty()) {
            use = "a file is registered with an io_uring of " + program() + " as " + printable(untold) + untoldUse;
            return ProgramLook::unknown;
        }
        if (!reading.described) {
            use = busyRing();
            return ProgramLook::unknown;
        }
        if (reading.counted == 0 || reading.listed > 0) {
            return ProgramLook::nothing;
        }
        if (rings.form() != RingLooks::Form::leavesEmptySlotsOut) {
            // The kernel could not take the ring's lock (or how it lists
            // empty slots is unknown).
            return failed(EBUSY, "open files", use);
        }
        if (reading.counters.empty() || !rings.idleSince(info + " " + reading.inode, reading.counters)) {
            if (waitingLine.empty()) {
                waitingLine = busyRing();
            }
        }
        return ProgramLook::nothing;
    }

    std::string busyRing() const {
        return "program " + program() +
               " keeps an io_uring busy whose registered files cannot be read, so whether the drive is in use is "
               "unknown";
    }

    // The member or generic node a registered file's text names; empty for
    // none. A name alone (the older form, or a pseudo file such as
    // "socket:[N]") is matched by name. A path has the kernel's escapes
    // undone, and a deleted file's (" (deleted)" after it) is the path
    // before that. It names a member when it is a node name under /dev, or
    // when it stats with a member's or generic node's number here (not for
    // a deleted file: another may have its name now) or under the holder's
    // root (/proc/PID/root, which reaches its mount namespace). `known` is
    // false for a path under /dev that names none of them and does not
    // resolve, or is deleted: what it was cannot be told. A path elsewhere
    // that does not resolve (a deleted file, a pseudo file such as
    // "/memfd:x (deleted)") is taken for no node.
    std::string registeredNode(const std::string& task, const std::string& shown, bool& known) const {
        known = true;
        if (shown.empty() || shown[0] != '/') {
            return set.nodeNamed(shown);
        }
        std::string path = device_finders::unescapeTableField(shown);
        const std::string deletedMark = " (deleted)";
        const bool deleted = path.size() > deletedMark.size() &&
                             path.compare(path.size() - deletedMark.size(), deletedMark.size(), deletedMark) == 0;
        if (deleted) {
            path.erase(path.size() - deletedMark.size());
        }
        const bool inDevices = path.compare(0, devices.size(), devices) == 0;
        if (inDevices && path.find('/', devices.size()) == std::string::npos) {
            const std::string named = set.nodeNamed(path.substr(devices.size()));
            if (!named.empty()) {
                return named;
            }
        }
        bool resolved = false;
        std::string node = deleted ? std::string() : nodeAt(path, resolved);
        if (node.empty()) {
            bool resolvedThere = false;
            node = nodeAt(task + "/root" + path, resolvedThere);
            resolved = resolved || resolvedThere;
        }
        known = !node.empty() || !inDevices || (resolved && !deleted);
        return node;
    }

    // The member or generic node `path` stats as; `resolved` tells whether
    // it stats at all.
    std::string nodeAt(const std::string& path, bool& resolved) const {
        struct stat st {};
        resolved = platform::current().stat(path, st) == 0;
        return resolved ? nodeOf(st) : std::string();
    }

    // The member (a block device) or generic node (a character device) a
    // file's status names; empty for none.
    std::string nodeOf(const struct stat& st) const {
        const std::string number = numberText(st.st_rdev);
        return S_ISBLK(st.st_mode)   ? set.memberNumbered(number)
               : S_ISCHR(st.st_mode) ? set.genericNumbered(number)
                                     : std::string();
    }

    // Every ring the program has mapped must have a descriptor in one of
    // its tables; one without (closed, or registered with the ring and
    // closed) keeps its registered files, which then cannot be read. A ring
    // shows in /proc/PID/maps as mappings whose path is exactly ioUringLink,
    // at whichever offsets the program mapped it (its submission ring at 0,
    // its completion ring, its submission entries, provided-buffer rings,
    // regions): any one of them keeps the ring, and the files registered
    // with it, alive. Where each ring has an inode of its own, every inode
    // mapped needs a descriptor with it. Where the kernel gives every ring
    // one inode, the rings mapped with it are taken to be the most mappings
    // at any one offset, and must not outnumber the descriptors with it.
    // Only an inode that has descriptors, but fewer than that count, needs
    // to know which form the kernel has; one it cannot tell is counted.
    ProgramLook ringsWithoutDescriptor(std::string& use) {
        TableLines table(directory + "/maps");
        std::string line;
        // By inode, how many ring mappings each offset has.
        std::map<std::string, std::map<std::string, unsigned>> mapped;
        while (table.next(line)) {
            std::istringstream fields(line);
            std::string range, permissions, offset, device, inode;
            if (!(fields >> range >> permissions >> offset >> device >> inode)) {
                continue;
            }
            const size_t at = line.find_first_not_of(" \t", static_cast<size_t>(fields.tellg()));
            if (at != std::string::npos && line.compare(at, std::string::npos, ioUringLink) == 0) {
                ++mapped[inode][offset];
            }
        }
        if (!table.whole()) {
            return failed(table.failure(), "memory map", use);
        }
        bool outnumbered = false;
        for (const auto& ring : mapped) {
            unsigned most = 0;
            for (const auto& offset : ring.second) {
                most = std::max(most, offset.second);
            }
            const auto described = ringDescriptors.find(ring.first);
            const unsigned descriptors = described == ringDescriptors.end() ? 0 : described->second;
            if (descriptors == 0) {
                return ringUntold(use);
            }
            outnumbered = outnumbered || descriptors < most;
        }
        if (outnumbered && rings.inodes() != RingLooks::Inodes::eachRingItsOwn) {
            return ringUntold(use);
        }
        return ProgramLook::nothing;
    }

    // A ring mapped without a descriptor to read its registered files by.
    ProgramLook ringUntold(std::string& use) const {
        use = "program " + program() +
              " uses an io_uring whose registered files cannot be read, so whether the drive is in use is unknown";
        return ProgramLook::unknown;
    }

    // A descriptor whose file cannot be stat'ed (for `error`) holds no
    // device when the mount it is on (its fdinfo's mnt_id, in the task's
    // mount table) is mounted nodev; otherwise it cannot be told.
    ProgramLook onNodevMount(const std::string& task, const std::string& entry, int error, std::string& use) {
        TableLines info(task + "/fdinfo/" + entry);
        std::string line;
        std::string mountId;
        while (info.next(line)) {
            if (fieldValue(line, "mnt_id:", mountId)) {
                break;
            }
        }
        if (ended(info.failure())) {
            return ProgramLook::nothing;
        }
        if (mountId.empty() || !core::strings::isNumber(mountId)) {
            return failed(error, "open files", use);
        }
        const MountTable& mounts = mountTable(task);
        const auto found = mounts.nodev.find(mountId);
        if (found != mounts.nodev.end()) {
            return found->second ? ProgramLook::nothing : failed(error, "open files", use);
        }
        return mounts.error != 0 ? failed(mounts.error, "mount table", use) : failed(error, "open files", use);
    }

    // Which mounts of a task's mount table are nodev, by mount id; read once
    // per task however many of its descriptors ask.
    struct MountTable {
        std::map<std::string, bool> nodev;
        int error = 0;
    };

    const MountTable& mountTable(const std::string& task) {
        const auto known = mountTables.find(task);
        if (known != mountTables.end()) {
            return known->second;
        }
        MountTable& read = mountTables[task];
        TableLines mounts(task + "/mountinfo");
        std::string line;
        MountLine mount;
        while (mounts.next(line)) {
            if (readMountLine(line, mount)) {
                read.nodev[mount.id] = ("," + mount.options + ",").find(",nodev,") != std::string::npos;
            }
        }
        read.error = mounts.failure();
        return read;
    }

    // Threads that unshared their descriptor table hold what only their own
    // /proc/PID/task/TID/fd shows. Threads that share the program's table
    // are not looked at again, so a program costs its descriptors once
    // however many threads it runs.
    ProgramLook threads(std::string& use) {
        platform::Platform& system = platform::current();
        std::vector<std::string> tasks;
        if (!system.listDirectory(directory + "/task", tasks)) {
            return failed(errno, "open files", use);
        }
        const auto leader = static_cast<pid_t>(std::strtol(pid.c_str(), nullptr, 10));
        for (const std::string& tid : tasks) {
            if (tid == pid || !core::strings::isNumber(tid)) {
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
            return failed(errno, "open files", use);
        }
        for (const std::string& entry : entries) {
            struct stat st {};
            if (system.stat(directory + "/map_files/" + entry, st) != 0) {
                if (ended(errno)) {
                    continue;
                }
                return failed(errno, "mapped files", use);
            }
            const std::string node = nodeOf(st);
            if (!node.empty()) {
                use = devices + node + " is mapped into the memory of " + program();
                return ProgramLook::uses;
            }
        }
        return ProgramLook::nothing;
    }

    // A look at `what` of the program ("open files") that failed: nothing
    // when the program (or the thread, or the descriptor) has ended, else
    // the program is one whose use is unknown.
    ProgramLook failed(int error, const std::string& what, std::string& use) {
        if (ended(error)) {
            return ProgramLook::nothing;
        }
        use = "the " + what + " of program " + program() + " cannot be read (" + core::errorText(error) +
              "), so whether the drive is in use is unknown";
        return ProgramLook::unknown;
    }

    // "NAME (pid N)".
    std::string program() const {
        std::string name;
        if (!device_finders::nvme::readKernelAttribute(directory + "/comm", name) || name.empty()) {
            return "(name unknown) (pid " + pid + ")";
        }
        return printable(name) + " (pid " + pid + ")";
    }

    const BlockSet& set;
    RingLooks& rings;
    const std::string pid;
    const std::string directory;
    // The rings that descriptors in the program's tables refer to: how many
    // descriptors each inode has.
    std::map<std::string, unsigned> ringDescriptors;
    std::string waitingLine;
    std::map<std::string, MountTable> mountTables;
};

}  // namespace

void noteProcMount(const MountLine& mount, std::optional<ProcHiding>& hiding) {
    if (mount.mountPoint != processes || mount.type != "proc") {
        return;
    }
    // The last mount on /proc covers those before it.
    hiding.reset();
    std::string gid;
    std::istringstream each(mount.superOptions);
    std::string option;
    while (std::getline(each, option, ',')) {
        if (option == "hidepid=2" || option == "hidepid=invisible") {
            hiding = ProcHiding{option, true, std::string()};
        } else if (option == "hidepid=4" || option == "hidepid=ptraceable") {
            hiding = ProcHiding{option, false, std::string()};
        } else if (option.compare(0, 4, "gid=") == 0) {
            gid = option.substr(4);
        }
    }
    // Without "gid=" the kernel's group is 0 and mountinfo shows none.
    if (hiding) {
        hiding->group = gid.empty() ? "0" : gid;
    }
}

namespace {

// Whether this process sees every program despite the hiding: it has
// CAP_SYS_PTRACE in its effective set, or (where the group counts) the
// mount's group is its file system group or one of its groups. Its status
// says; a status that cannot be read sees nothing more.
bool seesEveryProgram(const ProcHiding& hiding) {
    std::string status;
    if (!platform::current().readSmallFile("/proc/self/status", status)) {
        return false;
    }
    std::istringstream lines(status);
    std::string line;
    bool sees = false;
    constexpr unsigned sysPtrace = 19;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string key;
        fields >> key;
        if (key == "CapEff:") {
            std::string mask;
            fields >> mask;
            if (mask.size() > sysPtrace / 4 && allHex(mask)) {
                const char c = mask[mask.size() - 1 - sysPtrace / 4];
                const unsigned value = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
                sees = sees || (value & (1u << (sysPtrace % 4))) != 0;
            }
        } else if (hiding.groupSees && (key == "Gid:" || key == "Groups:")) {
            std::vector<std::string> ids{std::istream_iterator<std::string>(fields), {}};
            // Gid: real, effective, saved, file system; the kernel checks the last.
            if (key == "Gid:" && ids.size() == 4) {
                ids.erase(ids.begin(), ids.begin() + 3);
            }
            sees = sees || std::find(ids.begin(), ids.end(), hiding.group) != ids.end();
        }
    }
    return sees;
}

// The kernel's form of a ring's registered files, from a ring of this
// process with a table of one empty slot.
RingLooks::Form probeRingForm() {
    platform::Platform& system = platform::current();
    struct io_uring_params parameters {};
    const int ring = system.ioUringSetup(1, parameters);
    if (ring < 0) {
        MORV_LOG(info) << "Cannot set up an io_uring to learn how the kernel lists its files: "
                       << core::errorText(errno);
        return RingLooks::Form::untold;
    }
    RingLooks::Form form = RingLooks::Form::untold;
    const int empty = -1;
    if (system.ioUringRegister(ring, IORING_REGISTER_FILES, &empty, 1) == 0) {
        const RingReading reading = readRing("/proc/self/fdinfo/" + std::to_string(ring));
        if (reading.whole && reading.described && reading.counted == 1) {
            form = reading.listed > 0 ? RingLooks::Form::listsEmptySlots : RingLooks::Form::leavesEmptySlotsOut;
        }
    } else {
        MORV_LOG(info) << "Cannot register an empty file slot with an io_uring: " << core::errorText(errno);
    }
    system.close(ring);
    return form;
}

// How the kernel numbers rings' inodes, from two rings of this process
// open at once (a ring's inode number may be given again once it is
// closed): their fdinfo's "ino:" tells, or, where fdinfo has none, the
// inode their descriptors stat with, as the look at a program takes it.
RingLooks::Inodes probeRingInodes() {
    platform::Platform& system = platform::current();
    int ring[2] = {-1, -1};
    std::string inode[2];
    for (size_t i = 0; i < 2; ++i) {
        struct io_uring_params parameters {};
        ring[i] = system.ioUringSetup(1, parameters);
        if (ring[i] < 0) {
            MORV_LOG(info) << "Cannot set up an io_uring to learn how the kernel numbers the inodes of rings: "
                           << core::errorText(errno);
            break;
        }
        const std::string descriptor = std::to_string(ring[i]);
        const RingReading reading = readRing("/proc/self/fdinfo/" + descriptor);
        struct stat st {};
        if (reading.whole && !reading.inode.empty()) {
            inode[i] = reading.inode;
        } else if (system.stat("/proc/self/fd/" + descriptor, st) == 0) {
            inode[i] = std::to_string(st.st_ino);
        } else {
            MORV_LOG(info) << "Cannot read the inode of an io_uring of this process: " << core::errorText(errno);
            break;
        }
    }
    for (const int each : ring) {
        if (each >= 0) {
            system.close(each);
        }
    }
    if (inode[0].empty() || inode[1].empty()) {
        return RingLooks::Inodes::untold;
    }
    return inode[0] != inode[1] ? RingLooks::Inodes::eachRingItsOwn : RingLooks::Inodes::shared;
}

}  // namespace

RingLooks::Inodes RingLooks::inodes() {
    if (!inodesProbed) {
        inodesProbed = true;
        inodesFound = probeRingInodes();
    }
    return inodesFound;
}

RingLooks::Form RingLooks::form() {
    if (!probed) {
        probed = true;
        found = probeRingForm();
    }
    return found;
}

bool RingLooks::idleSince(const std::string& key, const std::string& counters) {
    auto& last = seen[key];
    const bool idle = last.first != 0 && last.first < look && last.second == counters;
    last = {look, counters};
    return idle;
}

// Whether a program other than this one holds a member or a member's
// generic node: open, mapped or registered with an io_uring, as fuser finds
// it. One walk over /proc, however many namespaces the set reaches. A
// program held back only by a ring that may be idle does not end the walk,
// so that every such ring is noted at this look.
ProgramLook openElsewhere(const BlockSet& set, const std::optional<ProcHiding>& hiding, RingLooks& rings,
                          std::string& use) {
    rings.nextLook();
    platform::Platform& system = platform::current();
    std::vector<std::string> entries;
    if (!system.listDirectory(processes, entries)) {
        use = "the processes in " + processes + " cannot be listed, so whether the drive is in use is unknown";
        return ProgramLook::unknown;
    }
    // Programs /proc does not show cannot be looked at.
    if (hiding && !seesEveryProgram(*hiding)) {
        use = processes + " is mounted " + printable(hiding->option) +
              ", which hides the programs of other users from this tool, so whether the drive is in use is unknown";
        return ProgramLook::unknown;
    }
    const std::string self = std::to_string(::getpid());
    std::string waiting;
    for (const std::string& pid : entries) {
        if (!core::strings::isNumber(pid) || pid == self) {
            continue;
        }
        ProgramUse program(set, rings, pid);
        const ProgramLook found = program.look(use);
        if (found != ProgramLook::nothing) {
            return found;
        }
        if (waiting.empty()) {
            waiting = program.waiting();
        }
    }
    if (!waiting.empty()) {
        use = waiting;
        return ProgramLook::unknown;
    }
    return ProgramLook::nothing;
}

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
