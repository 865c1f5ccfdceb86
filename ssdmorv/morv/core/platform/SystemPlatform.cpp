/*
 * Carries out the Platform calls on the running Linux system, mostly with one system or library
 * call each, whose result and errno go back to the caller. Paths pass through systemPath, which
 * puts the root prefix in front of absolute ones; readLink, canonicalPath and getPeerName take it
 * off again, so callers can reuse what they get. listDirectory and readSmallFile collect into a
 * local first and hand it over only on success. The prefix, set by the constructor, is the only
 * state.
 */
#include "morv/core/platform/SystemPlatform.h"

#include "morv/core/Globals.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/io_uring.h>
#include <linux/kcmp.h>
#include <sys/syscall.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace morv {
namespace platform {

namespace {

// An empty path counts as relative, so it never turns into the root directory itself.
bool isAbsolute(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

// A file's attributes as the kernel holds them, without a round trip to the
// server of a network or FUSE file system: a look at a file that a server
// no longer answers for (another program's open file, found through
// /proc/PID/fd, or a loop device's backing file) must not hang the tool.
// Like the system's stat, it does not trigger an automount of the last
// component. A system without statx (or a sandbox that refuses it) gets the
// system's stat.
int statCached(const char* path, int flags, struct stat& result) {
    struct statx attributes {};
    if (::statx(AT_FDCWD, path, flags | AT_NO_AUTOMOUNT | AT_STATX_DONT_SYNC, STATX_BASIC_STATS, &attributes) !=
        0) {
        // Only a missing or refused statx leads to the fallback. Other errors, such as ENOENT, are
        // the real answer, and errno stays as statx set it.
        if (errno != ENOSYS && errno != EPERM) {
            return -1;
        }
        return (flags & AT_SYMLINK_NOFOLLOW) != 0 ? ::lstat(path, &result) : ::stat(path, &result);
    }
    // Cleared first so that members of struct stat not assigned below hold zero and not the
    // caller's old data.
    result = {};
    result.st_dev = makedev(attributes.stx_dev_major, attributes.stx_dev_minor);
    result.st_ino = attributes.stx_ino;
    result.st_mode = attributes.stx_mode;
    result.st_nlink = attributes.stx_nlink;
    result.st_uid = attributes.stx_uid;
    result.st_gid = attributes.stx_gid;
    result.st_rdev = makedev(attributes.stx_rdev_major, attributes.stx_rdev_minor);
    result.st_size = static_cast<off_t>(attributes.stx_size);
    result.st_blksize = static_cast<blksize_t>(attributes.stx_blksize);
    result.st_blocks = static_cast<blkcnt_t>(attributes.stx_blocks);
    result.st_atim = {attributes.stx_atime.tv_sec, attributes.stx_atime.tv_nsec};
    result.st_mtim = {attributes.stx_mtime.tv_sec, attributes.stx_mtime.tv_nsec};
    result.st_ctim = {attributes.stx_ctime.tv_sec, attributes.stx_ctime.tv_nsec};
    return 0;
}

}  // namespace

SystemPlatform::SystemPlatform(const std::string& rootPrefix) : rootPrefix(rootPrefix) {
    // Trailing slashes go because paths are appended with their own leading one: "/mnt//" becomes
    // "/mnt". The loop stops at one character, so "///" ends as "/", which the next step turns
    // into no prefix. The parameter hides the member, hence this->.
    while (this->rootPrefix.size() > 1 && this->rootPrefix.back() == '/') {
        this->rootPrefix.pop_back();
    }
    if (this->rootPrefix == "/") {
        this->rootPrefix.clear();
    }
}

SystemPlatform::~SystemPlatform() = default;

const std::string& SystemPlatform::getRootPrefix() const {
    return rootPrefix;
}

std::string SystemPlatform::systemPath(const std::string& path) const {
    // With the prefix "/mnt", "/dev/sda" becomes "/mnt/dev/sda", while "dev/sda" stays relative to
    // the working directory.
    return isAbsolute(path) ? rootPrefix + path : path;
}

int SystemPlatform::open(const std::string& path, int flags, mode_t mode) {
    int fd;
    // An open interrupted by a signal is simply repeated, so callers do not see EINTR from here.
    do {
        fd = ::open(systemPath(path).c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int SystemPlatform::close(int fd) {
    // Not repeated on EINTR: Linux has released the descriptor by then, and a second close could
    // hit one that another thread has just opened.
    return ::close(fd);
}

int SystemPlatform::getDescriptorFlags(int fd) {
    return ::fcntl(fd, F_GETFD);
}

int SystemPlatform::ioctl(int fd, unsigned long request, void* argument) {
    return ::ioctl(fd, request, argument);
}

ssize_t SystemPlatform::read(int fd, void* buffer, size_t count) {
    // One call only: short counts and EINTR reach the caller, who has to continue the transfer.
    return ::read(fd, buffer, count);
}

ssize_t SystemPlatform::write(int fd, const void* buffer, size_t count) {
    return ::write(fd, buffer, count);
}

int SystemPlatform::fsync(int fd) {
    return ::fsync(fd);
}

int SystemPlatform::stat(const std::string& path, struct stat& result) {
    return statCached(systemPath(path).c_str(), 0, result);
}

int SystemPlatform::lstat(const std::string& path, struct stat& result) {
    return statCached(systemPath(path).c_str(), AT_SYMLINK_NOFOLLOW, result);
}

int SystemPlatform::fstat(int fd, struct stat& result) {
    return ::fstat(fd, &result);
}

bool SystemPlatform::listDirectory(const std::string& path, std::vector<std::string>& names) {
    // Goes through the class's own open, so the root prefix, close-on-exec and the EINTR retry
    // apply here too.
    int fd = open(path, O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return false;
    }
    // On success the stream owns fd, and closedir closes it; a separate close would be a second
    // one.
    DIR* directory = ::fdopendir(fd);
    if (directory == nullptr) {
        ::close(fd);
        return false;
    }
    std::vector<std::string> found;
    bool ok = true;
    for (;;) {
        // readdir leaves errno as it was at the end of the listing, and what
        // runs between two calls (an allocation that grows the heap) may set
        // it while succeeding: only errno set by this call means a failure.
        errno = 0;
        const struct dirent* entry = ::readdir(directory);
        if (entry == nullptr) {
            // A null entry means either the end or an error, and only errno tells them apart.
            ok = errno == 0;
            break;
        }
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            found.emplace_back(entry->d_name);
        }
    }
    // Kept aside because closedir may change errno before the caller can read it.
    const int error = errno;
    ::closedir(directory);
    if (!ok) {
        errno = error;
        return false;
    }
    // std::string compares bytes as unsigned char, which is the C locale's order.
    std::sort(found.begin(), found.end());
    // Reached only after a complete listing; on failure the caller's names stay as they were.
    names = std::move(found);
    return true;
}

bool SystemPlatform::readLink(const std::string& path, std::string& target) {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        ssize_t length = ::readlink(systemPath(path).c_str(), buffer.data(), buffer.size());
        if (length < 0) {
            return false;
        }
        // readlink neither terminates the text nor reports truncation. A result that fills the
        // buffer may be cut, so it is read again with double the room, for instance 8192 bytes
        // after 4096.
        if (static_cast<size_t>(length) < buffer.size()) {
            target.assign(buffer.data(), static_cast<size_t>(length));
            // An absolute target inside the root is named as the tree sees it.
            if (!rootPrefix.empty() && target.compare(0, rootPrefix.size() + 1, rootPrefix + "/") == 0) {
                // With the prefix "/mnt", the target "/mnt/dev/sda" becomes "/dev/sda". The slash
                // in the comparison keeps "/mnt2/x" from matching.
                target.erase(0, rootPrefix.size());
            }
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool SystemPlatform::canonicalPath(const std::string& path, std::string& result) {
    // Given a null buffer, realpath allocates the result, which has to be released with free.
    char* resolved = ::realpath(systemPath(path).c_str(), nullptr);
    if (resolved == nullptr) {
        return false;
    }
    std::string full(resolved);
    std::free(resolved);
    // Without a prefix, or for a relative path, nothing was put in front, so nothing is taken off.
    if (rootPrefix.empty() || !isAbsolute(path)) {
        result = full;
        return true;
    }
    // The root directory itself would be left as an empty string, so it is named "/".
    if (full == rootPrefix) {
        result = "/";
        return true;
    }
    // A textual comparison with a resolved path: it matches when the prefix is itself written in
    // resolved form.
    if (full.compare(0, rootPrefix.size() + 1, rootPrefix + "/") == 0) {
        result = full.substr(rootPrefix.size());
        return true;
    }
    // A link that leads out of the root cannot be named inside it.
    errno = EXDEV;
    return false;
}

bool SystemPlatform::readSmallFile(const std::string& path, std::string& content) {
    int fd = open(path, O_RDONLY);
    if (fd < 0) {
        return false;
    }
    std::string text;
    char buffer[4096];
    bool ok = true;
    // Reaching the limit ends the loop without an error, so a longer file yields its first
    // smallFileLimit bytes and true.
    while (text.size() < smallFileLimit) {
        // The request shrinks near the limit so that text cannot pass it: with 61540 bytes read,
        // at most 3996 more are asked for, not 4096.
        ssize_t count = ::read(fd, buffer, std::min(sizeof buffer, smallFileLimit - text.size()));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            ok = false;
            break;
        }
        if (count == 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
    // The error of a failed read must survive the close that follows.
    int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    // A read that fails halfway leaves the caller's content untouched.
    if (ok) {
        content = std::move(text);
    }
    return ok;
}

int SystemPlatform::aioRead(struct aiocb* request) {
    return ::aio_read(request);
}

int SystemPlatform::aioWrite(struct aiocb* request) {
    return ::aio_write(request);
}

int SystemPlatform::aioSuspend(const struct aiocb* const list[], int count, const struct timespec* timeout) {
    return ::aio_suspend(list, count, timeout);
}

int SystemPlatform::aioError(const struct aiocb* request) {
    return ::aio_error(request);
}

ssize_t SystemPlatform::aioReturn(struct aiocb* request) {
    return ::aio_return(request);
}

int SystemPlatform::aioCancel(int fd, struct aiocb* request) {
    return ::aio_cancel(fd, request);
}

int SystemPlatform::socket(int domain, int type, int protocol) {
    // Set at creation, so that no program started by another thread in between can inherit the
    // socket.
    return ::socket(domain, type | SOCK_CLOEXEC, protocol);
}

ssize_t SystemPlatform::send(int fd, const void* buffer, size_t count, int flags) {
    return ::send(fd, buffer, count, flags);
}

int SystemPlatform::poll(struct pollfd* descriptors, nfds_t count, int timeoutMilliseconds) {
    return ::poll(descriptors, count, timeoutMilliseconds);
}

int SystemPlatform::connect(int fd, const struct sockaddr* address, socklen_t length) {
    // Only Unix-domain addresses hold a path; others, and calls without a prefix, go through
    // unchanged.
    if (rootPrefix.empty() || address == nullptr || address->sa_family != AF_UNIX) {
        return ::connect(fd, address, length);
    }
    const struct sockaddr_un* given = reinterpret_cast<const struct sockaddr_un*>(address);
    // sun_path need not be terminated, so the scan is bounded by the length given. An abstract
    // name starts with a zero byte and so yields an empty path here.
    size_t pathLength = length > offsetof(struct sockaddr_un, sun_path)
                            ? strnlen(given->sun_path, length - offsetof(struct sockaddr_un, sun_path))
                            : 0;
    std::string givenPath(given->sun_path, pathLength);
    if (!isAbsolute(givenPath)) {
        return ::connect(fd, address, length);  // relative or abstract names are not moved
    }
    std::string path = systemPath(givenPath);
    struct sockaddr_un moved {};
    moved.sun_family = AF_UNIX;
    // A path that does not fit is refused, never cut short.
    if (path.size() >= sizeof moved.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    // The size check above left room for the terminating zero, which is copied along.
    std::memcpy(moved.sun_path, path.c_str(), path.size() + 1);
    return ::connect(fd, reinterpret_cast<const struct sockaddr*>(&moved), sizeof moved);
}

int SystemPlatform::getPeerName(int fd, struct sockaddr* address, socklen_t* length) {
    // Saved before the call, because getpeername overwrites *length with the size of the address,
    // which may exceed the caller's buffer.
    socklen_t room = length != nullptr ? *length : 0;
    int result = ::getpeername(fd, address, length);
    // The address is rewritten only if the buffer holds a whole sockaddr_un and a name was
    // returned; an unnamed peer has none. A null length gives room 0, so *length is not read.
    if (result != 0 || rootPrefix.empty() || address == nullptr || address->sa_family != AF_UNIX ||
        room < sizeof(struct sockaddr_un) || *length <= offsetof(struct sockaddr_un, sun_path)) {
        return result;
    }
    // A socket path inside the root is named as the tree sees it, so that
    // connecting to it again reaches the same socket.
    struct sockaddr_un* peer = reinterpret_cast<struct sockaddr_un*>(address);
    size_t pathLength = strnlen(peer->sun_path, std::min<size_t>(*length - offsetof(struct sockaddr_un, sun_path),
                                                                 sizeof peer->sun_path));
    std::string path(peer->sun_path, pathLength);
    if (path.compare(0, rootPrefix.size() + 1, rootPrefix + "/") == 0) {
        std::string inside = path.substr(rootPrefix.size());
        // Clearing first removes the tail of the longer path and leaves the new one terminated.
        // With the prefix "/mnt", "/mnt/run/x" becomes "/run/x", and the length counts its 6
        // characters plus the zero.
        std::memset(peer->sun_path, 0, sizeof peer->sun_path);
        std::memcpy(peer->sun_path, inside.c_str(), inside.size());
        *length = static_cast<socklen_t>(offsetof(struct sockaddr_un, sun_path) + inside.size() + 1);
    }
    return result;
}

bool SystemPlatform::getPeerUid(int fd, uid_t& uid) {
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    // A reply of another size would leave part of the structure unfilled, so it counts as failure.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials) {
        return false;
    }
    uid = credentials.uid;
    return true;
}

bool SystemPlatform::run(const std::vector<std::string>& argv, std::vector<std::string>& lines, int& exitStatus,
                         bool mergeStderr) {
    // argv is passed on as given: the root prefix is not applied to the program or to paths among
    // its arguments.
    return core::runArgv(argv, lines, exitStatus, mergeStderr);
}

unsigned int SystemPlatform::sleep(unsigned int seconds) {
    return ::sleep(seconds);
}

int SystemPlatform::compareFileTables(pid_t first, pid_t second) {
    // Called by number, as glibc has no kcmp wrapper; syscall still returns -1 and sets errno on
    // failure.
    return static_cast<int>(::syscall(SYS_kcmp, first, second, KCMP_FILES, 0, 0));
}

int SystemPlatform::ioUringSetup(unsigned entries, struct io_uring_params& parameters) {
    return static_cast<int>(::syscall(SYS_io_uring_setup, entries, &parameters));
}

int SystemPlatform::ioUringRegister(int fd, unsigned opcode, const void* argument, unsigned count) {
    return static_cast<int>(::syscall(SYS_io_uring_register, fd, opcode, argument, count));
}

}  // namespace platform
}  // namespace morv
