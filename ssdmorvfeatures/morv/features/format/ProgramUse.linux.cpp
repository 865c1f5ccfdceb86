#include "morv/features/format/ProgramUse.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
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
