/*
 * Carries NVMe and block requests to a driver process over Unix-domain sockets. A request is
 * looked up in two tables, then exchangeWithin asks the caller's socket for its peer's path,
 * connects afresh to that path, writes the request message, reads the reply and closes the new
 * socket. Each connect is preceded by a check of the directory and followed by one of the peer's
 * user. A submit-I/O request also needs the namespace's block format, which lbaFormatWithin
 * fetches through two further exchanges. Time-outs are kept per descriptor in a map under a mutex.
 */
#include "morv/connections/linux/connection_path_qrel/UserIoctl.h"

#include <sys/ioctl.h>
#include <linux/nvme_ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "morv/core/Globals.h"
#include "morv/core/platform/Platform.h"

namespace {

// The two NVMe structures travel to the driver byte for byte, so the table sizes and the message
// lengths below depend on these figures.
static_assert(sizeof(struct nvme_passthru_cmd) == 72, "nvme_passthru_cmd is 72 bytes");
static_assert(sizeof(struct nvme_user_io) == 48, "nvme_user_io is 48 bytes");
static_assert(sizeof(struct sockaddr_un) == 110, "a Unix-domain address is 110 bytes");

// Tells user_ioctl whether the caller passed a third argument; reading one that was not passed is
// undefined behaviour.
enum class Argument { none, pointer };

struct RequestEntry {
    const char* name;
    unsigned long code;
    Argument argument;
    // NVMe requests: the structure sent and returned; block requests: the
    // reply written to the caller's pointer.
    uint32_t size;
};

constexpr unsigned long namespaceIdRequest = 0x4E40UL;
// The code follows the kernel's layout: in 0xC0484E41 the low byte 0x41 is the number, 0x4E the
// type, and 0x48 the argument size, 72 bytes.
constexpr unsigned long adminRequest = 0xC0484E41UL;
constexpr unsigned long submitIoRequest = 0x40304E42UL;
constexpr unsigned long ioRequest = 0xC0484E43UL;
constexpr unsigned long physicalBlockSizeRequest = 0x127BUL;  // BLKPBSZGET

// Entries of size 0 send a bare header, and their answer is the result field of the reply header
// alone.
const RequestEntry nvmeRequests[] = {
    {"NVME_IOCTL_ID", namespaceIdRequest, Argument::none, 0},
    {"NVME_IOCTL_ADMIN_CMD", adminRequest, Argument::pointer, 72},
    {"NVME_IOCTL_SUBMIT_IO", submitIoRequest, Argument::pointer, 48},
    {"NVME_IOCTL_IO_CMD", ioRequest, Argument::pointer, 72},
    {"NVME_IOCTL_RESET", 0x4E44UL, Argument::none, 0},
    {"NVME_IOCTL_SUBSYS_RESET", 0x4E45UL, Argument::none, 0},
    {"NVME_IOCTL_RESCAN", 0x4E46UL, Argument::none, 0},
};

// The size is the number of bytes the reply writes through the caller's pointer, which can differ
// from the size inside the code: BLKBSZGET encodes 8 but 4 bytes are written.
const RequestEntry blockRequests[] = {
    {"BLKRRPART", 0x125FUL, Argument::none, 0},
    {"BLKGETSIZE", 0x1260UL, Argument::pointer, 8},
    {"BLKSSZGET", 0x1268UL, Argument::pointer, 4},
    {"BLKBSZGET", 0x80081270UL, Argument::pointer, 4},
    {"BLKGETSIZE64", 0x80081272UL, Argument::pointer, 8},
    {"BLKPBSZGET", physicalBlockSizeRequest, Argument::pointer, 4},
};

constexpr uint8_t nvmeType = 0x4E;
constexpr uint8_t blockType = 0x12;
constexpr uint64_t largestLength = 0xFFFFFFFFULL;
// sun_path holds 108 bytes: 107 characters and the terminating NUL.
constexpr size_t longestSocketPath = sizeof(((struct sockaddr_un*)nullptr)->sun_path) - 1;

static_assert(NVME_IOCTL_ADMIN_CMD == adminRequest && NVME_IOCTL_SUBMIT_IO == submitIoRequest &&
                  NVME_IOCTL_IO_CMD == ioRequest && NVME_IOCTL_ID == namespaceIdRequest,
              "request codes match the kernel's");

// Chooses the table by the type byte, then compares the whole code, so a known number with another
// size or direction is not accepted. For 0x127B the type is 0x12, which leads to the block table.
// Returns nullptr for a request in neither table.
const RequestEntry* findRequest(unsigned long request) {
    const uint8_t type = static_cast<uint8_t>((request >> 8) & 0xFF);
    if (type == nvmeType) {
        for (const RequestEntry& entry : nvmeRequests) {
            if (entry.code == request) {
                return &entry;
            }
        }
    } else if (type == blockType) {
        for (const RequestEntry& entry : blockRequests) {
            if (entry.code == request) {
                return &entry;
            }
        }
    }
    return nullptr;
}

bool isBlockRequest(const RequestEntry& entry) {
    return ((entry.code >> 8) & 0xFF) == blockType;
}

// The line is passed as an argument of "%s", so a percent sign in a socket path is printed and not
// read as a format.
void writeToSystemLog(int priority, const std::string& line) {
    syslog(priority, "%s", line.c_str());
}

// Must not be null, since logLine calls it unchecked; setSystemLogSink puts the default in place
// of a null sink.
morv::connections::path_qrel::SystemLogSink currentSink = &writeToSystemLog;

// Formats into a fixed buffer, so text beyond 1023 characters is cut off. errno is put back after
// the sink has run, which lets callers log between a failing call and their own return.
__attribute__((format(printf, 2, 3))) void logLine(int priority, const char* format, ...) {
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    int savedErrno = errno;
    currentSink(priority, text);
    errno = savedErrno;
}

// Opens the system log for the life of the process.
struct SystemLog {
    // openlog may keep the pointer instead of a copy, so the name has to last as long as the log;
    // a string literal does.
    SystemLog() { openlog("user_ioctl", LOG_PID, LOG_USER); }
    ~SystemLog() { closelog(); }
};
SystemLog systemLog;

morv::platform::Platform& os() {
    return morv::platform::current();
}

// For error paths and final clean-up, where the caller must see the errno of the step that failed
// and not one left by close.
void closeKeepingErrno(int fd) {
    int savedErrno = errno;
    os().close(fd);
    errno = savedErrno;
}

// How long an exchange may take when neither the request nor its connection
// says: the toolkit's default command time-out.
constexpr unsigned int defaultWaitMilliseconds = 5000;

// Guards connectionTimeouts, which is read at the start of exchanges and changed by
// uni_set_timeout.
std::mutex timeoutMutex;
// Keyed by descriptor number, in milliseconds. A descriptor without an entry gets the default, and
// an entry stays until it is set to 0, even if the descriptor is closed.
std::map<int, unsigned int> connectionTimeouts;

unsigned int connectionTimeout(int fd) {
    std::lock_guard<std::mutex> lock(timeoutMutex);
    auto found = connectionTimeouts.find(fd);
    return found == connectionTimeouts.end() ? defaultWaitMilliseconds : found->second;
}

using Clock = std::chrono::steady_clock;

// The end of an exchange's time; an unbounded one never comes.
struct Deadline {
    bool bounded = false;
    Clock::time_point at;

    static Deadline after(unsigned int milliseconds) {
        Deadline deadline;
        deadline.bounded = true;
        deadline.at = Clock::now() + std::chrono::milliseconds(milliseconds);
        return deadline;
    }
    // Milliseconds left (rounded up), 0 when it has passed; -1 when unbounded.
    int left() const {
        // poll takes -1 as a wait without end.
        if (!bounded) {
            return -1;
        }
        const auto rest = std::chrono::duration_cast<std::chrono::microseconds>(at - Clock::now()).count();
        if (rest <= 0) {
            return 0;
        }
        // Rounded up so that a remainder under a millisecond does not become 0 and end the wait
        // early: 1 microsecond gives 1, 1000 give 1, and 1001 give 2.
        const long long milliseconds = (rest + 999) / 1000;
        return milliseconds > INT_MAX ? INT_MAX : static_cast<int>(milliseconds);
    }
};

// Waits until the socket can move data in the given direction. False with
// ETIMEDOUT once the deadline has passed and the socket is still not ready; a
// hang-up or error counts as ready, so that the next read or write reports
// it. Once the deadline has passed the socket is still looked at, without
// waiting: on a busy machine this process may run again only after its
// deadline, and an answer that came meanwhile is taken, not counted as late.
bool waitUntilReady(int fd, short events, const Deadline& deadline) {
    for (;;) {
        // Worked out again on each turn, so signals that interrupt poll do not lengthen the total
        // wait.
        const int left = deadline.left();
        struct pollfd watched {};
        watched.fd = fd;
        watched.events = events;
        const int ready = os().poll(&watched, 1, left);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            return false;
        }
        if (ready == 0) {
            // poll returning 0 leaves errno alone, so the time-out has to be set here for callers
            // to report.
            errno = ETIMEDOUT;
            return false;
        }
        return true;
    }
}

// Writes the whole buffer before the deadline. A peer that has gone away
// gives EPIPE, never the signal that would end the process.
long writeAll(int fd, const void* buffer, unsigned long length, const Deadline& deadline) {
    const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
    unsigned long done = 0;
    // A bounded write never blocks in send, so the wait stays in poll.
    const int flags = MSG_NOSIGNAL | (deadline.bounded ? MSG_DONTWAIT : 0);
    while (done < length) {
        if (deadline.bounded && !waitUntilReady(fd, POLLOUT, deadline)) {
            return -1;
        }
        ssize_t written = os().send(fd, bytes + done, length - done, flags);
        // The socket can fill up again between poll and send; the loop then returns to poll, where
        // the deadline still applies.
        if (written < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            continue;
        }
        if (written <= 0) {
            return -1;
        }
        // send may take only part of the buffer, and the next turn goes on from the first unsent
        // byte.
        done += static_cast<unsigned long>(written);
    }
    return static_cast<long>(length);
}

// Collects exactly the requested number of bytes, since a stream may deliver a message in pieces.
// With a bounded deadline each read is made only after poll has reported the socket ready. A
// length of 0 returns 0 without touching the socket.
long readAll(int fd, void* buffer, unsigned long length, const Deadline& deadline) {
    uint8_t* bytes = static_cast<uint8_t*>(buffer);
    unsigned long done = 0;
    while (done < length) {
        if (deadline.bounded && !waitUntilReady(fd, POLLIN, deadline)) {
            return -1;
        }
        ssize_t count = os().read(fd, bytes + done, length - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return -1;
        }
        // The peer closed the stream before the buffer was full. read reports that without an
        // error, so errno is set here.
        if (count == 0) {
            errno = EIO;
            return -1;
        }
        done += static_cast<unsigned long>(count);
    }
    return static_cast<long>(length);
}

bool trustedOwner(uid_t uid) {
    return uid == 0 || uid == geteuid();
}

// A socket whose directory anyone else could change, or whose peer is not
// root or this user, could be a stand-in that reads or forges drive data.
bool socketDirectoryIsSafe(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    // For "/run/drv/nvme0" this gives "/run/drv", for "/nvme0" it gives "/", and a name without a
    // slash gives the current directory.
    std::string directory = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    struct stat st {};
    // lstat does not follow a symbolic link, so a link in the directory's place fails the S_ISDIR
    // test below.
    if (os().lstat(directory, st) != 0) {
        return false;
    }
    // Mode 0755 passes, while 0775 and 1777 fail: write permission for group or others is refused
    // even with the sticky bit.
    return S_ISDIR(st.st_mode) && trustedOwner(st.st_uid) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Why the process behind the socket is not believed; empty when it is root
// or this user.
std::string peerProblem(int fd) {
    uid_t uid = 0;
    if (!os().getPeerUid(fd, uid)) {
        return "its peer cannot be identified";
    }
    return trustedOwner(uid) ? std::string() : "peer runs as another user";
}

// Connects a new stream socket to `path` after the directory check, then
// checks the peer. -1 with errno on failure; `connectFailure` tells a failed
// connect from the rest.
int connectChecked(const std::string& path, bool& connectFailure) {
    connectFailure = false;
    // The limit leaves room for the terminating NUL, which the zeroed address supplies because
    // only the characters are copied. A longer path counts as a connect failure, so that the
    // caller logs it.
    if (path.size() > longestSocketPath) {
        errno = ENAMETOOLONG;
        connectFailure = true;
        return -1;
    }
    if (!socketDirectoryIsSafe(path)) {
        logLine(LOG_WARNING, "socket peer check failed for %s\n", path.c_str());
        errno = EACCES;
        return -1;
    }
    int fd = os().socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) {
        logLine(LOG_WARNING, "Failed to create Unix Domain Socket, errno is %d\n", errno);
        return -1;
    }
    struct sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    if (os().connect(fd, reinterpret_cast<struct sockaddr*>(&address), sizeof address) != 0) {
        connectFailure = true;
        closeKeepingErrno(fd);
        return -1;
    }
    const std::string problem = peerProblem(fd);
    if (!problem.empty()) {
        // The peer can be asked for only once connected, so the socket exists by now and must be
        // closed. errno is set last because the calls in between may change it.
        os().close(fd);
        logLine(LOG_WARNING, "socket peer check failed for %s\n", path.c_str());
        morv::core::tellUser("ignoring driver socket " + path + ": " + problem);
        errno = EACCES;
        return -1;
    }
    return fd;
}

// What one exchange moves. The request is a header, the structure, then outgoing data and
// metadata; the reply is a header, the reply bytes, then incoming data and metadata. The pointers
// are borrowed and nothing here frees them.
struct Exchange {
    uint32_t structureSize = 0;  // sent
    uint32_t replySize = 0;      // R
    void* replyTarget = nullptr;
    // The low two bits of the NVMe opcode: 1 sends data to the driver, 2 receives, 3 does both and
    // 0 neither. Opcode 0x06 gives 2.
    uint8_t direction = 0;
    uint64_t dataLength = 0;
    uint64_t metadataLength = 0;
    void* data = nullptr;
    void* metadata = nullptr;
};

// The kernel structures hold user pointers as 64-bit integers.
void* addressOf(uint64_t value) {
    return reinterpret_cast<void*>(static_cast<uintptr_t>(value));
}

// Pass-through commands state their lengths in bytes, so unlike submit-I/O they need no block
// format.
void describePassThrough(const struct nvme_passthru_cmd& command, Exchange& exchange) {
    exchange.direction = command.opcode & 0x3;
    exchange.dataLength = command.data_len;
    exchange.metadataLength = command.metadata_len;
    exchange.data = addressOf(command.addr);
    exchange.metadata = addressOf(command.metadata);
}

// Declared ahead because the two call each other. The recursion ends after one level:
// lbaFormatWithin sends only the namespace-ID and admin requests, and only submit-I/O asks for the
// format.
int exchangeWithin(int fd, unsigned long request, void* argument, unsigned int waitMilliseconds);
int lbaFormatWithin(int fd, uint32_t* blockSize, uint32_t* metadataPerBlock, unsigned int waitMilliseconds);

}  // namespace

namespace morv {
namespace connections {
namespace path_qrel {

// A null sink brings back the system log. The returned sink can be passed in again to restore the
// earlier state.
SystemLogSink setSystemLogSink(SystemLogSink sink) {
    SystemLogSink previous = currentSink;
    currentSink = sink != nullptr ? sink : &writeToSystemLog;
    return previous;
}

}  // namespace path_qrel
}  // namespace connections
}  // namespace morv

extern "C" {

int user_ioctl(int fd, unsigned long request, ...) {
    // The table is consulted before the variable arguments are touched, because only the entry
    // tells whether there is one to read.
    const RequestEntry* entry = findRequest(request);
    if (entry == nullptr) {
        errno = EINVAL;
        return -1;
    }
    void* argument = nullptr;
    if (entry->argument == Argument::pointer) {
        va_list arguments;
        va_start(arguments, request);
        argument = va_arg(arguments, void*);
        va_end(arguments);
    }
    return uni_ioctl(fd, request, argument);
}

long uni_write_all(int fd, const void* buffer, unsigned long length) {
    // A default Deadline is unbounded, so this blocks in send until the peer takes the bytes or
    // the connection fails.
    return writeAll(fd, buffer, length, Deadline());
}

long uni_read_all(int fd, void* buffer, unsigned long length) {
    return readAll(fd, buffer, length, Deadline());
}

int uni_set_timeout(int fd, unsigned int milliseconds) {
    std::lock_guard<std::mutex> lock(timeoutMutex);
    if (milliseconds == 0) {
        connectionTimeouts.erase(fd);
    } else {
        connectionTimeouts[fd] = milliseconds;
    }
    return 0;
}

int uni_ioctl(int fd, unsigned long request, void* argument) {
    return exchangeWithin(fd, request, argument, connectionTimeout(fd));
}

}  // extern "C"

namespace {

// Performs one request and returns the driver's result, 0 or more, or -1 with errno. The caller's
// descriptor serves only to find the driver's socket path; the messages go over a new connection
// to that path.
int exchangeWithin(int fd, unsigned long request, void* argument, unsigned int waitMilliseconds) {
    const RequestEntry* entry = findRequest(request);
    if (entry == nullptr) {
        errno = EINVAL;
        return -1;
    }
    struct sockaddr_un peer {};
    socklen_t peerLength = sizeof peer;
    if (os().getPeerName(fd, reinterpret_cast<struct sockaddr*>(&peer), &peerLength) != 0) {
        return -1;
    }
    // The reported length can exceed the buffer and the path need not end in a NUL, so both limits
    // apply. A length of 110 less the 2 bytes before sun_path leaves 108; an unnamed peer reports
    // 2 and gives an empty path.
    size_t pathRoom = peerLength > offsetof(struct sockaddr_un, sun_path)
                          ? peerLength - offsetof(struct sockaddr_un, sun_path)
                          : 0;
    const std::string peerPath(peer.sun_path, strnlen(peer.sun_path, std::min(pathRoom, sizeof peer.sun_path)));

    bool connectFailure = false;
    int exchangeFd = connectChecked(peerPath, connectFailure);
    if (exchangeFd < 0) {
        if (connectFailure) {
            logLine(LOG_WARNING, "connect error, errno is %d\n", errno);
            // A socket that no longer exists is reported as a missing device, as users of a device
            // node would expect.
            if (errno == ENOENT) {
                errno = ENODEV;
            }
        }
        return -1;
    }

    const bool block = isBlockRequest(*entry);
    Exchange exchange;
    std::vector<uint8_t> reply;
    // Block requests send no structure, and their reply goes straight to the caller's pointer.
    // NVMe requests send the caller's structure and receive the returned one into a separate
    // buffer first.
    if (block) {
        exchange.replySize = entry->size;
        exchange.replyTarget = argument;
    } else if (entry->size > 0) {
        if (argument == nullptr) {
            // Closed before errno is set, since close may change it.
            os().close(exchangeFd);
            errno = EFAULT;
            return -1;
        }
        exchange.structureSize = entry->size;
        exchange.replySize = entry->size;
        reply.assign(entry->size, 0);
        exchange.replyTarget = reply.data();
    }

    // This request counts in blocks, but the message needs byte lengths, so the block format is
    // fetched first. The wait is passed along because the new socket has no entry in the time-out
    // map.
    if (request == submitIoRequest) {
        uint32_t blockSize = 0;
        uint32_t metadataPerBlock = 0;
        int format = lbaFormatWithin(exchangeFd, &blockSize, &metadataPerBlock, waitMilliseconds);
        if (format != 0) {
            os().close(exchangeFd);
            // A value above 0 is an NVMe status, returned as the result of the request itself.
            if (format > 0) {
                return format;
            }
            errno = -format;
            return -1;
        }
        struct nvme_user_io io;
        std::memcpy(&io, argument, sizeof io);
        // The count in the structure is zero-based: nblocks 7 means 8 blocks, which at 512 bytes
        // and 8 separate metadata bytes each gives 4096 data bytes and 64 metadata bytes.
        const uint64_t blocks = static_cast<uint64_t>(io.nblocks) + 1;
        exchange.direction = io.opcode & 0x3;
        exchange.dataLength = blocks * blockSize;
        exchange.metadataLength = blocks * metadataPerBlock;
        exchange.data = addressOf(io.addr);
        exchange.metadata = addressOf(io.metadata);
    } else if (request == adminRequest || request == ioRequest) {
        struct nvme_passthru_cmd command;
        std::memcpy(&command, argument, sizeof command);
        describePassThrough(command, exchange);
        // The command's own time-out wins over the connection's setting.
        if (command.timeout_ms != 0) {
            waitMilliseconds = command.timeout_ms;
        }
    }
    // The whole exchange shares one time-out: a driver that never answers
    // costs one time-out, and the socket is closed with the late reply in it.
    const Deadline deadline = Deadline::after(waitMilliseconds);

    const bool sendsData = exchange.direction == 1 || exchange.direction == 3;
    const bool receivesData = exchange.direction == 2 || exchange.direction == 3;
    const uint64_t outgoing = sendsData ? exchange.dataLength + exchange.metadataLength : 0;
    const uint64_t incoming = receivesData ? exchange.dataLength + exchange.metadataLength : 0;
    // The lengths include the headers, 8 bytes out and 12 back. An admin command with opcode 0x06
    // reading 4096 bytes sends 8 + 72 = 80 and expects 12 + 72 + 4096 = 4180.
    const uint64_t requestLength = 8 + static_cast<uint64_t>(exchange.structureSize) + outgoing;
    const uint64_t expectedReply = 12 + static_cast<uint64_t>(exchange.replySize) + incoming;
    // Lengths that do not fit the message's 32-bit fields are refused, never
    // cut short.
    if (exchange.dataLength > largestLength || exchange.metadataLength > largestLength ||
        requestLength > largestLength || expectedReply > largestLength) {
        // Nothing has been sent yet. The sums are 64-bit so that they can pass the limit: 65536
        // blocks of 65536 bytes come to 4294967296, one more than the largest length.
        os().close(exchangeFd);
        errno = EINVAL;
        return -1;
    }

    bool ok = true;
    int32_t result = -1;
    uint32_t header[2] = {static_cast<uint32_t>(request), static_cast<uint32_t>(requestLength)};
    // Each later step runs only while ok holds, so the first failure's errno lasts to the end and
    // the socket is still closed in one place.
    ok = writeAll(exchangeFd, header, sizeof header, deadline) >= 0;
    if (ok && exchange.structureSize > 0) {
        ok = writeAll(exchangeFd, argument, exchange.structureSize, deadline) >= 0;
    }
    if (ok && sendsData && exchange.dataLength > 0) {
        ok = writeAll(exchangeFd, exchange.data, exchange.dataLength, deadline) >= 0;
    }
    if (ok && sendsData && exchange.metadataLength > 0) {
        ok = writeAll(exchangeFd, exchange.metadata, exchange.metadataLength, deadline) >= 0;
    }
    uint8_t replyHeader[12];
    if (ok) {
        ok = readAll(exchangeFd, replyHeader, sizeof replyHeader, deadline) >= 0;
    }
    if (ok) {
        uint32_t echoed;
        uint32_t totalLength;
        // The reply header holds the echoed request code, the total length and a signed result, 4
        // bytes each, in the machine's own byte order.
        std::memcpy(&echoed, replyHeader, 4);
        std::memcpy(&totalLength, replyHeader + 4, 4);
        std::memcpy(&result, replyHeader + 8, 4);
        // The checks depend on their order. A wrong echo makes the other fields meaningless, and a
        // negative result is reported without comparing the length. A result of -19 becomes errno
        // 19 and a return of -1.
        if (echoed != static_cast<uint32_t>(request)) {
            logLine(LOG_WARNING, "ioctl_cmd check failed. req is 0x%x, resp is 0x%x\n",
                    static_cast<unsigned>(request), echoed);
            errno = EIO;
            ok = false;
        } else if (result < 0) {
            // INT32_MIN has no positive counterpart and is no errno value.
            errno = result == INT32_MIN ? EIO : -result;
            ok = false;
        } else if (static_cast<uint64_t>(totalLength) != expectedReply) {
            logLine(LOG_WARNING, "total_len check failed. difference is %d\n",
                    static_cast<int>(static_cast<int64_t>(totalLength) - static_cast<int64_t>(expectedReply)));
            errno = EIO;
            ok = false;
        }
    }
    if (ok && exchange.replySize > 0) {
        // Only a block request can have a null target here, because NVMe requests were checked
        // before sending.
        ok = exchange.replyTarget != nullptr &&
             readAll(exchangeFd, exchange.replyTarget, exchange.replySize, deadline) >= 0;
        if (exchange.replyTarget == nullptr) {
            errno = EFAULT;
        }
    }
    if (ok && receivesData && exchange.dataLength > 0) {
        // Data and metadata go directly into the caller's buffers, so a failure midway can leave
        // them partly filled.
        ok = readAll(exchangeFd, exchange.data, exchange.dataLength, deadline) >= 0;
    }
    if (ok && receivesData && exchange.metadataLength > 0) {
        ok = readAll(exchangeFd, exchange.metadata, exchange.metadataLength, deadline) >= 0;
    }

    closeKeepingErrno(exchangeFd);
    if (!reply.empty()) {
        std::memcpy(argument, reply.data(), reply.size());
    }
    return ok ? result : -1;
}

}  // namespace

extern "C" {

int uni_get_lba_format(int fd, uint32_t* blockSize, uint32_t* metadataPerBlock) {
    return lbaFormatWithin(fd, blockSize, metadataPerBlock, connectionTimeout(fd));
}

}  // extern "C"

namespace {

// Learns the block format in two steps: the namespace ID request, then an Identify command for
// that namespace. Returns 0 with both outputs set, a positive NVMe status, or -1; the outputs are
// untouched unless it returns 0.
int lbaFormatWithin(int fd, uint32_t* blockSize, uint32_t* metadataPerBlock, unsigned int waitMilliseconds) {
    std::vector<uint8_t> identify(4096, 0);
    struct nvme_passthru_cmd command;
    std::memset(&command, 0, sizeof command);
    command.opcode = 0x06;
    command.addr = reinterpret_cast<uintptr_t>(identify.data());
    command.data_len = 4096;

    command.timeout_ms = waitMilliseconds;
    int nsid = exchangeWithin(fd, namespaceIdRequest, nullptr, waitMilliseconds);
    // The ID arrives as the exchange's result, and 0 is not a valid namespace.
    if (nsid <= 0) {
        return -1;
    }
    command.nsid = static_cast<uint32_t>(nsid);
    int result = exchangeWithin(fd, adminRequest, &command, waitMilliseconds);
    if (result != 0) {
        return result;
    }
    const uint8_t formattedLbaSize = identify[26];
    // The low four bits choose one of the 4-byte format descriptors that start at byte 128: 0x11
    // selects number 1 at byte 132. The highest, number 15, starts at 188, well inside the buffer.
    const size_t descriptor = 128 + 4 * (formattedLbaSize & 0xF);
    const uint16_t metadataSize = static_cast<uint16_t>(identify[descriptor] | (identify[descriptor + 1] << 8));
    const uint8_t dataSizeShift = identify[descriptor + 2];
    // The descriptor stores the block size as a power of two: 9 gives 512 and 12 gives 4096. The
    // remainder keeps the shift below the width of the type, beyond which it would be undefined.
    uint32_t size = 1u << (dataSizeShift % 32);
    uint32_t separate = 0;
    if (metadataSize != 0) {
        // Bit 4 means the metadata travels at the end of each block. With 512-byte blocks and 8
        // metadata bytes, a set bit gives 520 and 0, a clear one 512 and 8.
        if ((formattedLbaSize & 0x10) != 0) {
            size += metadataSize;
        } else {
            separate = metadataSize;
        }
    }
    *blockSize = size;
    *metadataPerBlock = separate;
    return 0;
}

}  // namespace

extern "C" {

int uni_open(const char* path, int) {
    const std::string socketPath = path != nullptr ? path : "";
    bool connectFailure = false;
    int fd = connectChecked(socketPath, connectFailure);
    // The other failures were already logged in connectChecked, so only a failed connect is logged
    // here.
    if (fd < 0 && connectFailure) {
        logLine(LOG_WARNING, "Failed to connect %s, errno is %d\n", socketPath.c_str(), errno);
    }
    return fd;
}

// Tells the two kinds apart by asking for the physical block size: a namespace answers it, while a
// controller refuses with ENOTBLK. Any other outcome, such as a time-out, gives -1.
int uni_fd_type(int fd) {
    struct stat st {};
    if (os().fstat(fd, st) != 0 || !S_ISSOCK(st.st_mode)) {
        return -1;
    }
    uint32_t value = 0;
    int result = user_ioctl(fd, physicalBlockSizeRequest, &value);
    if (result == 0) {
        return 2;
    }
    if (result == -1 && errno == ENOTBLK) {
        return 1;
    }
    return -1;
}

int uni_path_type(const char* path) {
    const std::string socketPath = path != nullptr ? path : "";
    struct stat st {};
    if (os().stat(socketPath, st) != 0) {
        logLine(LOG_WARNING, "Failed to stat file %s\n", socketPath.c_str());
        return -1;
    }
    if (!S_ISSOCK(st.st_mode)) {
        return -1;
    }
    // stat shows only that the node is a socket; its kind is known after connecting and asking the
    // driver.
    int fd = uni_open(socketPath.c_str(), 0);
    if (fd <= 0) {
        return -1;
    }
    int type = uni_fd_type(fd);
    closeKeepingErrno(fd);
    return type;
}

// A failed query counts as no, so 0 does not prove that the descriptor is something else.
int uni_is_device_fd(int fd) {
    int type = uni_fd_type(fd);
    return type == 1 || type == 2 ? 1 : 0;
}

int uni_is_ctrl_fd(int fd) {
    return uni_fd_type(fd) == 1 ? 1 : 0;
}

int uni_is_ns_fd(int fd) {
    return uni_fd_type(fd) == 2 ? 1 : 0;
}

// The path variants connect anew on each call, so a caller with an open socket avoids that by
// using the descriptor variants.
int uni_is_device_path(const char* path) {
    int type = uni_path_type(path);
    return type == 1 || type == 2 ? 1 : 0;
}

int uni_is_ctrl_path(const char* path) {
    return uni_path_type(path) == 1 ? 1 : 0;
}

int uni_is_ns_path(const char* path) {
    return uni_path_type(path) == 2 ? 1 : 0;
}

}  // extern "C"
