/*
 * Turns configured module directories into a list of canonical module paths that pass ownership
 * and permission checks. Each directory is resolved first, then it and its ancestors are examined
 * up to the root; each regular file found there is resolved again and checked through its own
 * target's directories, since a link may lead elsewhere. A directory or file that fails is skipped
 * and the search goes on with the next. The resulting list is remembered for the run under a key
 * made from the directory names.
 */
#include "morv/features/firmware_update/ModuleTrust.h"

#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/RunScope.h"
#include "morv/features/firmware_update/FirmwareUpdate.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace morv {
namespace features {
namespace firmware_update {

namespace {

// With a null second argument realpath allocates the result itself, so the unique_ptr releases it
// with free. On failure, for instance a missing path or dangling link, canonical keeps its earlier
// value.
bool canonicalPath(const std::string& path, std::string& canonical) {
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) {
        return false;
    }
    canonical = resolved.get();
    return true;
}

// The effective user id counts here, not the real one, so under a set-user-id start the files of
// the invoking user do not pass by that ownership alone.
bool trustedOwner(const struct stat& status) {
    return status.st_uid == 0 || status.st_uid == ::geteuid();
}

bool writableByOthers(const struct stat& status) {
    return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// Checks one directory of a canonical path; an empty reason means trusted.
std::string directoryProblem(const std::string& path, bool isAncestor) {
    struct stat status;
    // lstat does not follow a link in the last component, so a link standing where the canonical
    // path had a directory is refused by the next test.
    if (::lstat(path.c_str(), &status) != 0) {
        return "cannot be examined";
    }
    if (!S_ISDIR(status.st_mode)) {
        return "is not a directory";
    }
    if (!trustedOwner(status)) {
        return "is owned by another user";
    }
    // Anyone may create entries in a world-writable sticky directory, but
    // only its owner may rename or remove what others created there, so a
    // root-owned one (/tmp) cannot be used to swap a path below it.
    bool stickyRootAncestor = isAncestor && status.st_uid == 0 && (status.st_mode & S_ISVTX) != 0;
    // The sticky exception holds for ancestors only: with mode 1777 and owner root, /tmp passes as
    // the parent of /tmp/modules but is refused as the module directory itself.
    if (writableByOthers(status) && !stickyRootAncestor) {
        return "is writable by group or others";
    }
    return std::string();
}

// The first untrusted directory of a canonical directory path and why.
bool findUntrustedDirectory(const std::string& canonical, std::string& where, std::string& problem) {
    std::string path = canonical;
    bool isAncestor = false;
    // Walks upwards one component per turn. For /opt/modules it checks /opt/modules, then /opt,
    // then the empty string, which stands for the root, and stops there. The erase relies on the
    // path being absolute, as there must be a slash to find. Only the starting directory is
    // checked with isAncestor false.
    for (;;) {
        problem = directoryProblem(path.empty() ? "/" : path, isAncestor);
        if (!problem.empty()) {
            where = path.empty() ? "/" : path;
            return true;
        }
        if (path.empty() || path == "/") {
            return false;
        }
        path.erase(path.find_last_of('/'));
        isAncestor = true;
    }
}

// Why a canonical path is refused, as the user is told: the path's own
// problem, or the ancestor's at fault with its problem.
std::string refusal(const std::string& canonical, const std::string& where, const std::string& problem) {
    // Drops a leading "is " so that the text reads well after a colon: "is owned by another user"
    // becomes "owned by another user", while "cannot be examined" stays whole. An ancestor's
    // problem keeps its verb because the ancestor's path is put before it.
    const std::string own = problem.compare(0, 3, "is ") == 0 ? problem.substr(3) : problem;
    return where == canonical ? own : where + " " + problem;
}

}  // namespace

std::vector<std::string> moduleDirectoryList(const std::string& executableDirectory,
                                             const std::vector<std::string>& additionalDirectories) {
    std::vector<std::string> directories;
    if (executableDirectory.empty() || executableDirectory == "./") {
        MORV_LOG(warning) << "The executable's directory is unknown; no module directory beside it is searched.";
    } else {
        directories.push_back(executableDirectory + moduleDirectoryName);
    }
    for (const std::string& directory : additionalDirectories) {
        if (directory.empty() || directory[0] != '/') {
            MORV_LOG(warning) << "Skipping module directory " << directory << ": not an absolute path.";
            continue;
        }
        // The directory is added as written; links and dot components are resolved later, in
        // trustedModuleDirectory.
        directories.push_back(directory);
    }
    return directories;
}

bool trustedModuleDirectory(const std::string& directory, std::string& canonical) {
    std::string resolved;
    // A directory that does not exist, or a path that is no directory, gives false without a
    // message; only a failed ownership or permission check is reported to the user.
    if (!canonicalPath(directory, resolved)) {
        return false;
    }
    struct stat status;
    if (::stat(resolved.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return false;
    }
    std::string where;
    std::string problem;
    if (findUntrustedDirectory(resolved, where, problem)) {
        MORV_LOG(warning) << "Skipping module directory " << directory << ": " << where << " " << problem << ".";
        core::tellUser("ignoring module folder " + directory + ": " + refusal(resolved, where, problem));
        return false;
    }
    canonical = resolved;
    return true;
}

bool trustedModuleFile(const std::string& path, std::string& canonical) {
    std::string resolved;
    if (!canonicalPath(path, resolved)) {
        MORV_LOG(warning) << "Skipping firmware module " << path << ": its target cannot be resolved.";
        return false;
    }
    // The parent is taken from the resolved path, so for a link the directories of its target are
    // checked. A file directly under the root, such as /a.so, leaves an empty parent, which is
    // passed on as "/".
    std::string parent = resolved.substr(0, resolved.find_last_of('/'));
    std::string where;
    std::string problem;
    if (findUntrustedDirectory(parent.empty() ? "/" : parent, where, problem)) {
        MORV_LOG(warning) << "Skipping firmware module " << path << ": " << where << " " << problem << ".";
        core::tellUser("ignoring module file " + path + ": " + where + " " + problem);
        return false;
    }
    int fd;
    // A signal can interrupt open before it completes; that is no verdict on the file, so the call
    // is repeated.
    do {
        fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        MORV_LOG(warning) << "Skipping firmware module " << path << ": it cannot be opened.";
        core::tellUser("ignoring module file " + path + ": cannot be opened");
        return false;
    }
    struct stat status;
    bool examined = ::fstat(fd, &status) == 0;
    ::close(fd);
    const char* reason = nullptr;
    // The failed fstat must be tested first, because status is then not filled in and the later
    // tests would read indeterminate values. The first matching reason is the one reported.
    if (!examined) {
        reason = "cannot be examined";
    } else if (!S_ISREG(status.st_mode)) {
        reason = "not a regular file";
    } else if (!trustedOwner(status)) {
        reason = "owned by another user";
    } else if (writableByOthers(status)) {
        reason = "writable by group or others";
    }
    if (reason) {
        MORV_LOG(warning) << "Skipping firmware module " << path << ": " << reason << ".";
        core::tellUser("ignoring module file " + path + ": " + reason);
        return false;
    }
    canonical = resolved;
    return true;
}

namespace {

std::vector<std::string> listTrustedModuleFiles(const std::vector<std::string>& directories) {
    std::vector<std::string> modules;
    for (const std::string& directory : directories) {
        MORV_LOG(debug) << "Module Directory = " << directory;
        std::string canonicalDirectory;
        if (!trustedModuleDirectory(directory, canonicalDirectory)) {
            continue;
        }
        DIR* listing = ::opendir(canonicalDirectory.c_str());
        if (listing == nullptr) {
            MORV_LOG(warning) << "Skipping module directory " << directory << ": it cannot be listed.";
            continue;
        }
        std::vector<std::string> paths;
        // Names are collected first and examined after the listing is closed, so no directory
        // stream stays open during the checks.
        while (struct dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") {
                continue;
            }
            // The root already ends in a slash, so it is joined without a second one.
            paths.push_back(canonicalDirectory == "/" ? "/" + name : canonicalDirectory + "/" + name);
        }
        ::closedir(listing);

        for (const std::string& path : paths) {
            struct stat status;
            // stat follows links, so a link to a regular file stays a candidate, while
            // subdirectories and dangling links are dropped silently.
            if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
                continue;
            }
            MORV_LOG(debug) << "Firmware Module path: " << path;
            std::string checkedPath;
            if (trustedModuleFile(path, checkedPath)) {
                modules.push_back(checkedPath);
            }
        }
    }
    return modules;
}

}  // namespace

std::vector<std::string> trustedModuleFiles(const std::vector<std::string>& directories) {
    // The key holds the directories in order, one per line, for example "module files", "/opt/a",
    // "/opt/b". Another order or set gives another key and so its own listing.
    std::string question = "module files";
    for (const std::string& directory : directories) {
        question += '\n' + directory;
    }
    return core::RunScope::remember<std::vector<std::string>>(
        question, [&directories]() { return listTrustedModuleFiles(directories); });
}

}  // namespace firmware_update
}  // namespace features
}  // namespace morv
