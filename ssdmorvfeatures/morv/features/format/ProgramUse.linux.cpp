#include "morv/features/format/ProgramUse.h"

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

#include "morv/core/Globals.h"
#include "morv/core/platform/Platform.h"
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
        if (found == ProgramLook::nothing && !sawRing) {
            found = ringsWithoutDescriptor(use);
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
                sawRing = true;
                const ProgramLook found = registeredFiles(task + "/fdinfo/" + entry, use);
                if (found != ProgramLook::nothing) {
                    return found;
                }
            }
        }
        return ProgramLook::nothing;
    }

    // The files registered with an io_uring: its fdinfo lists them after
    // "UserFiles:" and their count, one "index: text" line each. Kernels
    // before 6.14 or so give the last component of each file's path and
    // "<none>" for an empty slot; later ones give the full path as this
    // program's root sees it and leave empty slots out, so a sparse table
    // lists fewer than it counts. A ring that counts files and lists none
    // (the kernel could not take its lock) cannot be told. A line that is
    // not "index: text" (the rest of a name with a line break in it) is
    // passed over.
    ProgramLook registeredFiles(const std::string& info, std::string& use) {
        TableLines table(info);
        std::string line;
        bool inFiles = false;
        bool pastFiles = false;
        uint64_t counted = 0;
        uint64_t listed = 0;
        while (table.next(line)) {
            if (!inFiles) {
                if (line.compare(0, 10, "UserFiles:") == 0) {
                    inFiles = true;
                    counted = std::strtoull(line.c_str() + 10, nullptr, 10);
                }
                continue;
            }
            if (line.compare(0, 9, "UserBufs:") == 0) {
                pastFiles = true;
                continue;
            }
            const size_t colon = line.find(": ");
            const size_t at = line.find_first_not_of(' ');
            if (colon == std::string::npos || at >= colon || !allDigits(line.substr(at, colon - at))) {
                continue;
            }
            listed += pastFiles ? 0 : 1;
            const std::string node = registeredNode(line.substr(colon + 2));
            if (!node.empty()) {
                use = devices + node + " is registered with an io_uring of " + program();
                return ProgramLook::uses;
            }
        }
        if (!table.whole()) {
            return failed(table.failure(), use);
        }
        return counted > 0 && listed == 0 ? failed(EBUSY, use) : ProgramLook::nothing;
    }

    // The member or generic node a registered file's text names: by name
    // alone, or, for a full path, by name under /dev or by the device number
    // it stats with. Empty for none.
    std::string registeredNode(const std::string& text) const {
        if (text.empty() || text[0] != '/') {
            return set.nodeNamed(text);
        }
        if (text.compare(0, devices.size(), devices) == 0 && text.find('/', devices.size()) == std::string::npos) {
            const std::string named = set.nodeNamed(text.substr(devices.size()));
            if (!named.empty()) {
                return named;
            }
        }
        struct stat st {};
        if (platform::current().stat(text, st) != 0) {
            return std::string();
        }
        const std::string number = numberText(st.st_rdev);
        return S_ISBLK(st.st_mode) ? set.memberNumbered(number)
               : S_ISCHR(st.st_mode) ? set.genericNumbered(number)
                                     : std::string();
    }

    // A ring whose own descriptor was registered with it and then closed
    // keeps its registered files in use, and only its mappings show it.
    // Without a descriptor its registered files cannot be read.
    ProgramLook ringsWithoutDescriptor(std::string& use) {
        TableLines table(directory + "/maps");
        std::string line;
        while (table.next(line)) {
            if (line.size() > ioUringLink.size() &&
                line.compare(line.size() - ioUringLink.size(), ioUringLink.size(), ioUringLink) == 0 &&
                line[line.size() - ioUringLink.size() - 1] == ' ') {
                use = "program " + program() +
                      " uses an io_uring whose registered files cannot be read, so whether the drive is in use "
                      "is unknown";
                return ProgramLook::unknown;
            }
        }
        return table.whole() ? ProgramLook::nothing : failed(table.failure(), use);
    }

    // A descriptor whose file cannot be stat'ed (for `error`) holds no
    // device when the mount it is on (its fdinfo's mnt_id, in the task's
    // mount table) is mounted nodev; otherwise it cannot be told.
    ProgramLook onNodevMount(const std::string& task, const std::string& entry, int error, std::string& use) {
        TableLines info(task + "/fdinfo/" + entry);
        std::string line;
        std::string mountId;
        while (info.next(line)) {
            if (line.compare(0, 7, "mnt_id:") == 0) {
                const size_t at = line.find_first_not_of(" \t", 7);
                mountId = at == std::string::npos ? std::string() : line.substr(at);
                break;
            }
        }
        if (ended(info.failure())) {
            return ProgramLook::nothing;
        }
        if (mountId.empty() || !allDigits(mountId)) {
            return failed(error, use);
        }
        const MountTable& mounts = mountTable(task);
        const auto found = mounts.nodev.find(mountId);
        if (found != mounts.nodev.end()) {
            return found->second ? ProgramLook::nothing : failed(error, use);
        }
        return failed(mounts.error != 0 ? mounts.error : error, use);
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
        if (!platform::current().readSmallFile(directory + "/comm", name) || trimmed(name).empty()) {
            return "(name unknown) (pid " + pid + ")";
        }
        return printable(trimmed(name)) + " (pid " + pid + ")";
    }

    const BlockSet& set;
    const std::string pid;
    const std::string directory;
    // An io_uring descriptor was seen in one of the program's tables.
    bool sawRing = false;
    std::map<std::string, MountTable> mountTables;
};

// How /proc hides programs, as its mount options tell: "hidepid=2" (or
// "invisible") shows a program's directory only to its own user, the
// mount's "gid=" group and holders of CAP_SYS_PTRACE; "hidepid=4" (or
// "ptraceable") only to those that may trace it. Nothing when the /proc
// mount shows every program or cannot be found.
struct ProcHiding {
    std::string option;
    bool groupSees = false;
    std::string group;
};

std::optional<ProcHiding> procHiding(std::string& unreadable) {
    TableLines table("/proc/self/mountinfo");
    std::string line;
    std::optional<ProcHiding> hiding;
    MountLine mount;
    while (table.next(line)) {
        if (!readMountLine(line, mount) || mount.mountPoint != processes || mount.type != "proc") {
            continue;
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
        if (hiding) {
            hiding->group = gid;
        }
    }
    if (!table.whole()) {
        unreadable = unreadableTable("/proc/self/mountinfo");
    }
    return hiding;
}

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
        } else if (hiding.groupSees && !hiding.group.empty() && (key == "Gid:" || key == "Groups:")) {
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

}  // namespace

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
    // Programs /proc does not show cannot be looked at.
    std::string unreadable;
    const std::optional<ProcHiding> hiding = procHiding(unreadable);
    if (!unreadable.empty()) {
        use = unreadable;
        return ProgramLook::unknown;
    }
    if (hiding && !seesEveryProgram(*hiding)) {
        use = processes + " is mounted " + printable(hiding->option) +
              ", which hides the programs of other users from this tool, so whether the drive is in use is unknown";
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

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
