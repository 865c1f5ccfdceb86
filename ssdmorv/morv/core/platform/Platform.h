// The one road of device I/O to the operating system. Everything that opens,
// controls, lists or reads device nodes, sysfs, sockets or asynchronous I/O
// goes through the installed Platform; the default is the real system.
//
// Calls follow the system's conventions: -1 (or false) on failure with errno
// set, exactly as the system calls they stand for.
#pragma once

#include <aio.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

#include <string>
#include <vector>

struct io_uring_params;

namespace morv {
namespace platform {

class Platform {
public:
    virtual ~Platform();

    // Descriptors.
    virtual int open(const std::string& path, int flags, mode_t mode = 0) = 0;
    virtual int close(int fd) = 0;
    // fcntl(fd, F_GETFD): the descriptor flags, or -1 when fd is not open.
    virtual int getDescriptorFlags(int fd) = 0;
    // The caller always passes one argument (0 when the request takes none).
    virtual int ioctl(int fd, unsigned long request, void* argument) = 0;
    virtual ssize_t read(int fd, void* buffer, size_t count) = 0;
    virtual ssize_t write(int fd, const void* buffer, size_t count) = 0;
    // Writes what the system caches of the file to its device, as fsync(2).
    virtual int fsync(int fd) = 0;

    // Files and directories. stat and lstat give the attributes the kernel
    // holds, without asking the server of a network or FUSE file system
    // (statx with AT_STATX_DONT_SYNC), so a server that no longer answers
    // cannot hang the caller.
    virtual int stat(const std::string& path, struct stat& result) = 0;
    virtual int lstat(const std::string& path, struct stat& result) = 0;
    virtual int fstat(int fd, struct stat& result) = 0;
    // Entry names without "." and "..", in byte-wise ascending order (as ls
    // prints them in the C locale). False when the directory cannot be read.
    virtual bool listDirectory(const std::string& path, std::vector<std::string>& names) = 0;
    // The target of a symbolic link, as stored.
    virtual bool readLink(const std::string& path, std::string& target) = 0;
    // The absolute path with every link, "." and ".." resolved.
    virtual bool canonicalPath(const std::string& path, std::string& result) = 0;
    // The content of a small file such as a sysfs attribute; at most
    // smallFileLimit bytes are read.
    virtual bool readSmallFile(const std::string& path, std::string& content) = 0;

    // POSIX asynchronous I/O.
    virtual int aioRead(struct aiocb* request) = 0;
    virtual int aioWrite(struct aiocb* request) = 0;
    virtual int aioSuspend(const struct aiocb* const list[], int count, const struct timespec* timeout) = 0;
    virtual int aioError(const struct aiocb* request) = 0;
    virtual ssize_t aioReturn(struct aiocb* request) = 0;
    virtual int aioCancel(int fd, struct aiocb* request) = 0;

    // Unix-domain sockets (data is written with send and read with read).
    virtual int socket(int domain, int type, int protocol) = 0;
    virtual ssize_t send(int fd, const void* buffer, size_t count, int flags) = 0;
    virtual int poll(struct pollfd* descriptors, nfds_t count, int timeoutMilliseconds) = 0;
    virtual int connect(int fd, const struct sockaddr* address, socklen_t length) = 0;
    virtual int getPeerName(int fd, struct sockaddr* address, socklen_t* length) = 0;
    // The user id of the process at the other end of a connected socket.
    virtual bool getPeerUid(int fd, uid_t& uid) = 0;

    // Runs a program without a shell (see morv::core::runArgv).
    virtual bool run(const std::vector<std::string>& argv, std::vector<std::string>& lines, int& exitStatus,
                     bool mergeStderr) = 0;
    // Sleeps; returns the seconds left when interrupted, as sleep(3).
    virtual unsigned int sleep(unsigned int seconds) = 0;

    // Whether two tasks (processes or threads, by id) share one table of
    // open descriptors, as kcmp(KCMP_FILES) tells: 0 when they do, 1 or 2
    // when they do not, -1 with errno when the kernel cannot say.
    virtual int compareFileTables(pid_t first, pid_t second) = 0;

    // io_uring_setup(2) and io_uring_register(2): a ring of this process
    // (its descriptor), and a registration with it.
    virtual int ioUringSetup(unsigned entries, struct io_uring_params& parameters) = 0;
    virtual int ioUringRegister(int fd, unsigned opcode, const void* argument, unsigned count) = 0;

    static constexpr size_t smallFileLimit = 65536;
};

// The installed platform; the real system unless a ScopedPlatform is alive.
Platform& current();

// Installs a platform for its lifetime and restores the one before.
class ScopedPlatform {
public:
    explicit ScopedPlatform(Platform& platform);
    ~ScopedPlatform();

    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

private:
    Platform* previous;
};

}  // namespace platform
}  // namespace morv

// An ioctl function with the system's signature that forwards to the installed
// platform. It reads exactly one pointer-sized argument after the request.
extern "C" int morv_platform_ioctl(int fd, unsigned long request, ...);
