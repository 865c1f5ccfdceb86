// The real operating system behind the Platform interface. Every descriptor
// it opens is close-on-exec. With a root prefix, every absolute path is taken
// below that directory (canonicalPath hands back paths without it).
#pragma once

#include "morv/core/platform/Platform.h"

namespace morv {
namespace platform {

// Callers normally reach this class through platform::current(). An instance with a root prefix
// can be put in place with ScopedPlatform, which keeps only a pointer, so the instance must
// outlive that scope.
class SystemPlatform : public Platform {
public:
    explicit SystemPlatform(const std::string& rootPrefix = "");
    ~SystemPlatform() override;

    // The default mode repeats the one in Platform. Default arguments follow the static type of
    // the object, so changing only one would make the same call behave differently through the
    // base.
    int open(const std::string& path, int flags, mode_t mode = 0) override;
    // Descriptors are plain system ones, not tracked here; the caller closes what open and socket
    // return.
    int close(int fd) override;
    int getDescriptorFlags(int fd) override;
    int ioctl(int fd, unsigned long request, void* argument) override;
    ssize_t read(int fd, void* buffer, size_t count) override;
    ssize_t write(int fd, const void* buffer, size_t count) override;
    int fsync(int fd) override;

    int stat(const std::string& path, struct stat& result) override;
    int lstat(const std::string& path, struct stat& result) override;
    int fstat(int fd, struct stat& result) override;
    bool listDirectory(const std::string& path, std::vector<std::string>& names) override;
    bool readLink(const std::string& path, std::string& target) override;
    // Fails with EXDEV when the resolved path lies outside the root prefix.
    bool canonicalPath(const std::string& path, std::string& result) override;
    bool readSmallFile(const std::string& path, std::string& content) override;

    int aioRead(struct aiocb* request) override;
    int aioWrite(struct aiocb* request) override;
    int aioSuspend(const struct aiocb* const list[], int count, const struct timespec* timeout) override;
    int aioError(const struct aiocb* request) override;
    ssize_t aioReturn(struct aiocb* request) override;
    int aioCancel(int fd, struct aiocb* request) override;

    int socket(int domain, int type, int protocol) override;
    ssize_t send(int fd, const void* buffer, size_t count, int flags) override;
    int poll(struct pollfd* descriptors, nfds_t count, int timeoutMilliseconds) override;
    // An absolute Unix-domain path is moved below the root prefix; if it then no longer fits the
    // address, the call fails with ENAMETOOLONG.
    int connect(int fd, const struct sockaddr* address, socklen_t length) override;
    // The reverse of connect: a peer path below the prefix comes back without it, and length is
    // adjusted to match.
    int getPeerName(int fd, struct sockaddr* address, socklen_t* length) override;
    bool getPeerUid(int fd, uid_t& uid) override;

    bool run(const std::vector<std::string>& argv, std::vector<std::string>& lines, int& exitStatus,
             bool mergeStderr) override;
    unsigned int sleep(unsigned int seconds) override;
    int compareFileTables(pid_t first, pid_t second) override;
    int ioUringSetup(unsigned entries, struct io_uring_params& parameters) override;
    int ioUringRegister(int fd, unsigned opcode, const void* argument, unsigned count) override;

    const std::string& getRootPrefix() const;
    // The path as the system sees it: absolute paths get the root prefix.
    std::string systemPath(const std::string& path) const;

private:
    // Empty for no prefix, otherwise without a trailing slash. The path comparisons append their
    // own slash and rely on this.
    std::string rootPrefix;
};

}  // namespace platform
}  // namespace morv
