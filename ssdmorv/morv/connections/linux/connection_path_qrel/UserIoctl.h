// The client of a user-space NVMe driver process. The driver serves each NVMe
// controller and namespace as a Unix-domain stream socket; user_ioctl has the
// signature of the system's ioctl and carries the NVMe and block requests of
// two fixed tables to the driver, one request message and one reply message
// on a connection of its own per call. Diagnostics go to the system log under
// the identity "user_ioctl". Every socket, read, write, close and stat goes
// through the installed platform.
#pragma once

#include <stdint.h>

#include <string>

extern "C" {

// Returns the reply's result (0 or more), or -1 with errno set. A driver that
// does not answer within the time-out makes the call fail with ETIMEDOUT; one
// that goes away mid-request with EPIPE (never the SIGPIPE signal).
int user_ioctl(int fd, unsigned long request, ...);

// A socket connected to the driver's socket at `path`, or -1 (flags unused).
int uni_open(const char* path, int flags);

// 1 for a controller socket, 2 for a namespace socket, -1 otherwise.
int uni_fd_type(int fd);
int uni_path_type(const char* path);

int uni_is_device_fd(int fd);
int uni_is_ctrl_fd(int fd);
int uni_is_ns_fd(int fd);
int uni_is_device_path(const char* path);
int uni_is_ctrl_path(const char* path);
int uni_is_ns_path(const char* path);

// One exchange of a request that is in the tables (argument per its entry).
int uni_ioctl(int fd, unsigned long request, void* argument);
// The current LBA format of the namespace behind an exchange socket: 0 with
// the block size and the separate metadata bytes per block, an NVMe status
// above 0, or -1.
int uni_get_lba_format(int fd, uint32_t* blockSize, uint32_t* metadataPerBlock);
// Move the whole buffer; the length, or -1 (a read that meets the end of the
// stream sets EIO).
long uni_write_all(int fd, const void* buffer, unsigned long length);
long uni_read_all(int fd, void* buffer, unsigned long length);

// How long an exchange made for the connection `fd` may take in all, for
// requests that carry no time-out of their own (a pass-through request's
// timeout_ms, when not 0, wins). 0 forgets the setting; without one an
// exchange waits at most 5 seconds. Returns 0.
int uni_set_timeout(int fd, unsigned int milliseconds);

}  // extern "C"

namespace morv {
namespace connections {
namespace path_qrel {

// Where the client's system-log lines go: the priority (LOG_WARNING, ...) and
// the formatted line. The default writes them to the system log.
using SystemLogSink = void (*)(int priority, const std::string& line);

// Installs a sink and returns the one before.
SystemLogSink setSystemLogSink(SystemLogSink sink);

}  // namespace path_qrel
}  // namespace connections
}  // namespace morv
