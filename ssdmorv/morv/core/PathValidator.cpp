/*
 * Keeps a process-wide list of canonical directories and lets a file operation proceed only for a
 * path that lies directly in one of them. The guarded operations share one route:
 * openAllowedDirectory resolves the path, tests it against the list, opens the directory and
 * checks that descriptor again, after which the file_access call works on a bare name relative to
 * the descriptor. Directories have to be added first, because an empty list refuses every path.
 */
#include "morv/core/PathValidator.h"

#include "morv/core/FileAccess.h"

#include "morv/core/FileDescriptor.h"

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace morv {
namespace core {
namespace secure_file {

namespace fs = boost::filesystem;

std::unique_ptr<PathValidator> PathValidator::m_instance;

namespace {

// The directory that decides whether a path is allowed: the path itself when
// it is a directory, else the directory holding it.
fs::path judgedDirectory(const fs::path& path) {
    // Passing an error code keeps is_directory from throwing, so a path that cannot be examined
    // counts as a file and is judged by its parent.
    boost::system::error_code error;
    if (fs::is_directory(path, error)) {
        return path;
    }
    return path.parent_path();
}

}  // namespace

PathValidator::PathValidator() = default;

// Defined here because the header only forward-declares boost's path, and deleting the list's
// elements needs the complete type.
PathValidator::~PathValidator() = default;

PathValidator& PathValidator::getInstance() {
    if (!m_instance) {
        m_instance.reset(new PathValidator());
    }
    return *m_instance;
}

// References obtained from getInstance dangle after this call. The next getInstance builds a new
// validator whose list is empty.
void PathValidator::destroyInstance() {
    m_instance.reset();
}

// The path must exist, since normalise fails otherwise and the list stays unchanged. Adding a
// directory twice stores a second entry that changes no answer.
bool PathValidator::addAllowedDirectory(const std::string& path) {
    std::string normalised = path;
    if (!normalise(normalised)) {
        return false;
    }
    allowedDirectories.push_back(std::make_unique<fs::path>(normalised));
    return true;
}

void PathValidator::clear() {
    allowedDirectories.clear();
}

bool PathValidator::normalise(std::string& path) const {
    // Converted before resolving, because a backslash is an ordinary file name character on POSIX.
    // With /data as the current directory, "logs\..\a.bin" becomes "logs/../a.bin" and then
    // /data/a.bin, provided those entries exist.
    std::replace(path.begin(), path.end(), '\\', '/');
    boost::system::error_code error;
    fs::path base = fs::current_path(error);
    if (error) {
        return false;
    }
    fs::path canonical = fs::canonical(path, base, error);
    if (error) {
        return false;
    }
    path = canonical.string();
    return true;
}

// Compares file identity rather than path prefixes, so subdirectories are not covered: with /data
// listed, /data/a.bin is allowed but /data/logs/a.bin is not. An entry that cannot be compared,
// for instance because it was removed, is passed over.
bool PathValidator::isAllowed(const std::string& path) const {
    fs::path directory = judgedDirectory(path);
    for (const auto& allowed : allowedDirectories) {
        boost::system::error_code error;
        if (fs::equivalent(directory, *allowed, error) && !error) {
            return true;
        }
    }
    return false;
}

bool PathValidator::validate(const std::string& path) const {
    std::string normalised = path;
    return normalise(normalised) && isAllowed(normalised);
}

int PathValidator::openAllowedDirectory(const std::string& path, std::string& name) const {
    std::string normalised = path;
    if (!normalise(normalised) || !isAllowed(normalised)) {
        return -1;
    }
    fs::path canonical(normalised);
    fs::path directory = judgedDirectory(canonical);
    // A path that is itself the listed directory has no file name to open inside it, so it is
    // addressed as ".".
    name = directory == canonical ? std::string(".") : canonical.filename().string();

    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    // The path could have been replaced between the check above and open, so the descriptor itself
    // is compared with the list. Device and inode together identify the directory whatever its
    // name. On a match the caller takes over the descriptor; otherwise it is closed here.
    struct stat opened {};
    if (::fstat(fd, &opened) == 0) {
        for (const auto& allowed : allowedDirectories) {
            struct stat listed {};
            if (::stat(allowed->c_str(), &listed) == 0 && listed.st_dev == opened.st_dev &&
                listed.st_ino == opened.st_ino) {
                return fd;
            }
        }
    }
    ::close(fd);
    return -1;
}

Payload PathValidator::readFile(const std::string& path) const {
    std::string name;
    FileDescriptor directory(openAllowedDirectory(path, name));
    if (directory.get() < 0) {
        return Payload();
    }
    // The canonical name was no link when it was resolved; O_NOFOLLOW is passed so that a link put
    // in its place since then is not followed.
    return file_access::readFileAt(directory.get(), name, O_NOFOLLOW);
}

std::string PathValidator::readTextFile(const std::string& path) const {
    std::string name;
    FileDescriptor directory(openAllowedDirectory(path, name));
    if (directory.get() < 0) {
        return std::string();
    }
    return file_access::readTextFileAt(directory.get(), name, O_NOFOLLOW);
}

bool PathValidator::writeTextFile(const std::string& path, const std::string& text, bool append) const {
    std::string name;
    FileDescriptor directory(openAllowedDirectory(path, name));
    return directory.get() >= 0 &&
           file_access::writeFileAt(directory.get(), name, O_NOFOLLOW, false, text.data(), text.size(), append);
}

bool PathValidator::writeFile(const std::string& path, const Payload& payload, bool append) const {
    std::string name;
    FileDescriptor directory(openAllowedDirectory(path, name));
    return directory.get() >= 0 && file_access::writeFileAt(directory.get(), name, O_NOFOLLOW, false,
                                                            payload.getData(), payload.getSize(), append);
}

bool PathValidator::fileExists(const std::string& path) const {
    std::string name;
    FileDescriptor directory(openAllowedDirectory(path, name));
    return directory.get() >= 0 && file_access::fileExistsAt(directory.get(), name, O_NOFOLLOW);
}

// When the path is refused, size is left untouched, so read it only after a true result.
bool PathValidator::getFileSize(const std::string& path, uint64_t& size) const {
    std::string name;
    FileDescriptor directory(openAllowedDirectory(path, name));
    return directory.get() >= 0 && file_access::getFileSizeAt(directory.get(), name, O_NOFOLLOW, size);
}

}  // namespace secure_file
}  // namespace core
}  // namespace morv
