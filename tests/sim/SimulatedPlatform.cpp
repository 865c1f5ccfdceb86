/*
 * Puts recording, injected failures and simulated devices in front of SystemPlatform, which is
 * rooted in the fixture tree and handles whatever is not overridden. A test attaches devices and
 * sets answers first; open() then ties a descriptor to its path and device, ioctl() and fsync()
 * look these up, and close() drops them. Held asynchronous requests stay in heldAio under their
 * control block's address until aioReturn() collects them. One mutex guards the shared tables and
 * journals. It is not recursive, so the test's callbacks run with it released.
 */
#include "sim/SimulatedPlatform.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/io_uring.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>

namespace morv {
namespace sim {

namespace {

std::string hex(unsigned long value) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", value);
    return text;
}

}  // namespace

SimulatedPlatform::SimulatedPlatform(const FixtureTree& tree) : SystemPlatform(tree.root()) {}

SimulatedPlatform::~SimulatedPlatform() = default;

// Registers the device under the given path, its canonical path and the identity (device and inode
// number) of the file behind it, so that deviceFor() also finds it through another name. Attach
// before opening: open() looks the device up once, and a descriptor opened earlier stays without
// it.
void SimulatedPlatform::attach(const std::string& path, std::shared_ptr<SimDevice> device) {
    std::string canonical;
    std::lock_guard<std::mutex> lock(mutex);
    devicesByPath[path] = device;
    if (canonicalPath(path, canonical) && canonical != path) {
        devicesByPath[canonical] = device;
    }
    struct stat file {};
    // A path that does not exist yet is registered by name alone.
    if (SystemPlatform::stat(path, file) == 0) {
        devicesByFile[{file.st_dev, file.st_ino}] = {path, device};
    }
}

// The whole argument vector is the key, so run() answers an exact match; a second answer for the
// same vector replaces the first.
void SimulatedPlatform::answerRun(const std::vector<std::string>& argv, const RunAnswer& answer) {
    std::lock_guard<std::mutex> lock(mutex);
    runAnswers[argv] = answer;
}

void SimulatedPlatform::presentPeersAsAnotherUser(bool another) {
    std::lock_guard<std::mutex> lock(mutex);
    peersOfAnotherUser = another;
}

bool SimulatedPlatform::getPeerUid(int fd, uid_t& uid) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (peersOfAnotherUser) {
            // Any uid other than our own will do: 1000 yields 1001 and root yields 1. If adding
            // one wraps around to 0, 2 is taken instead, so that the peer does not turn into root.
            uid = geteuid() + 1 == 0 ? 2 : geteuid() + 1;
            return true;
        }
    }
    return SystemPlatform::getPeerUid(fd, uid);
}

// A limit of 0 or less means none, because poll() applies positive values alone.
void SimulatedPlatform::limitPollWaits(int milliseconds) {
    std::lock_guard<std::mutex> lock(mutex);
    pollLimit = milliseconds;
}

// While this callback returns true, poll() keeps waiting past both its timeout and the limit, for
// up to the longest await. An empty function switches that off.
void SimulatedPlatform::awaitAnswersWhile(std::function<bool()> answering) {
    std::lock_guard<std::mutex> lock(mutex);
    answersComing = std::move(answering);
}

// Returns 0 when the time is up, and otherwise passes on the first nonzero result of the real
// poll, be it ready descriptors or an error.
int SimulatedPlatform::poll(struct pollfd* descriptors, nfds_t count, int timeoutMilliseconds) {
    // Waits in short slices, so that a limit set while waiting, or a request
    // the server starts keeping unanswered, applies.
    constexpr int slice = 20;
    constexpr long long longestAwait = 60000;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        int limit;
        std::function<bool()> answering;
        {
            // The settings are read afresh for each slice. The callback is copied and called after
            // the lock is released, so it may use this platform itself.
            std::lock_guard<std::mutex> lock(mutex);
            limit = pollLimit;
            answering = answersComing;
        }
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        // The time left is worked out from the start, not from the last slice. With a timeout of
        // 5000, a limit of 100 and 60 ms waited, 40 ms are left and the next real poll takes 20 of
        // them.
        long long left = timeoutMilliseconds < 0 ? LLONG_MAX : timeoutMilliseconds - waited;
        if (limit > 0) {
            left = std::min<long long>(left, limit - waited);
        }
        // Grants one more slice even when the time is used up. The bound on waited keeps a
        // callback that stays true from holding the caller forever.
        if (answering && waited < longestAwait && answering()) {
            left = slice;
        }
        if (left <= 0) {
            return 0;
        }
        const int ready = SystemPlatform::poll(descriptors, count, static_cast<int>(std::min<long long>(left, slice)));
        if (ready != 0) {
            return ready;
        }
    }
}

std::vector<SimulatedPlatform::OpenCall> SimulatedPlatform::opens() const {
    std::lock_guard<std::mutex> lock(mutex);
    return openCalls;
}

std::vector<int> SimulatedPlatform::closes() const {
    std::lock_guard<std::mutex> lock(mutex);
    return closeCalls;
}

std::vector<std::vector<std::string>> SimulatedPlatform::runs() const {
    std::lock_guard<std::mutex> lock(mutex);
    return runCalls;
}

std::vector<unsigned int> SimulatedPlatform::sleeps() const {
    std::lock_guard<std::mutex> lock(mutex);
    return sleepCalls;
}

std::vector<std::string> SimulatedPlatform::journal() const {
    std::lock_guard<std::mutex> lock(mutex);
    return events;
}

// The caller holds the mutex. Tries the path as given, then the identity of the opened file, then
// the canonical path, and returns null for an ordinary file, whose ioctls then go to the real
// system.
std::shared_ptr<SimDevice> SimulatedPlatform::deviceFor(const std::string& path, int fd) {
    auto found = devicesByPath.find(path);
    if (found != devicesByPath.end()) {
        return found->second;
    }
    // The opened file itself first: resolving the path costs several system
    // calls for each of the many sysfs files a scan reads.
    struct stat file {};
    if (SystemPlatform::fstat(fd, file) == 0) {
        auto same = devicesByFile.find({file.st_dev, file.st_ino});
        struct stat attached {};
        // The attached node must still be that file: a removed node's inode
        // number can come back for another file.
        if (same != devicesByFile.end() && SystemPlatform::stat(same->second.first, attached) == 0 &&
            attached.st_dev == file.st_dev && attached.st_ino == file.st_ino) {
            return same->second.second;
        }
    }
    // A node made again after it was attached.
    if (path.compare(0, 5, "/dev/") != 0) {
        return nullptr;
    }
    std::string canonical;
    if (canonicalPath(path, canonical)) {
        found = devicesByPath.find(canonical);
        if (found != devicesByPath.end()) {
            return found->second;
        }
    }
    return nullptr;
}

void SimulatedPlatform::claimExclusively(const std::string& path) { refuseExclusiveOpens(path, EBUSY); }

// Applies to opens with O_EXCL by exactly this path; an open without that flag still succeeds. The
// entry stays for the life of the platform unless another error replaces it.
void SimulatedPlatform::refuseExclusiveOpens(const std::string& path, int error) {
    std::lock_guard<std::mutex> lock(mutex);
    refusedPaths[path] = error;
}

void SimulatedPlatform::presentAsBlockDevice(const std::string& path, dev_t number) {
    presentAsDevice(path, S_IFBLK, number);
}

void SimulatedPlatform::presentAsCharacterDevice(const std::string& path, dev_t number) {
    presentAsDevice(path, S_IFCHR, number);
}

// Records the identity of the file rather than its path, so the disguise holds under other names
// and for fstat() on a descriptor. The file must exist by now: if stat fails, nothing is recorded.
void SimulatedPlatform::presentAsDevice(const std::string& path, mode_t type, dev_t number) {
    struct stat file {};
    if (SystemPlatform::stat(path, file) == 0) {
        std::lock_guard<std::mutex> lock(mutex);
        presentedDevices[{file.st_dev, file.st_ino}] = {type, number};
    }
}

void SimulatedPlatform::presentFile(struct stat& result) const {
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = presentedDevices.find({result.st_dev, result.st_ino});
    if (found != presentedDevices.end()) {
        // Swaps the file type and keeps the permission bits: a regular file of mode 0100660 shown
        // as a block device becomes 0060660.
        result.st_mode = (result.st_mode & ~S_IFMT) | found->second.first;
        result.st_rdev = found->second.second;
    }
}

// A refusal is decided before the real call, so it applies to a missing file too. The result is
// disguised after success alone, since a failed call leaves no identity to look up.
int SimulatedPlatform::stat(const std::string& path, struct stat& result) {
    if (const int error = refusal(path)) {
        errno = error;
        return -1;
    }
    const int answer = SystemPlatform::stat(path, result);
    if (answer == 0) {
        presentFile(result);
    }
    return answer;
}

int SimulatedPlatform::lstat(const std::string& path, struct stat& result) {
    if (const int error = refusal(path)) {
        errno = error;
        return -1;
    }
    const int answer = SystemPlatform::lstat(path, result);
    if (answer == 0) {
        presentFile(result);
    }
    return answer;
}

// There is no refusal here: a file opened before its path was refused can still be examined
// through its descriptor.
int SimulatedPlatform::fstat(int fd, struct stat& result) {
    const int answer = SystemPlatform::fstat(fd, result);
    if (answer == 0) {
        presentFile(result);
    }
    return answer;
}

// From now on stat, lstat, readLink and open fail with this error for exactly this spelling of the
// path. An error of 0 means no refusal.
void SimulatedPlatform::refuseAccess(const std::string& path, int error) {
    std::lock_guard<std::mutex> lock(mutex);
    refusedAccess[path] = error;
}

void SimulatedPlatform::presentLinkText(const std::string& path, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex);
    linkTexts[path] = text;
}

void SimulatedPlatform::separateFileTables(pid_t first, pid_t second) {
    std::lock_guard<std::mutex> lock(mutex);
    // Both orders are stored, so compareFileTables() gives the same answer whichever process is
    // named first.
    separateTables.insert({first, second});
    separateTables.insert({second, first});
}

void SimulatedPlatform::failFileTableComparisons(int error) {
    std::lock_guard<std::mutex> lock(mutex);
    fileTableError = error;
}

// Takes the mutex itself, so callers must not hold it.
int SimulatedPlatform::refusal(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = refusedAccess.find(path);
    return found == refusedAccess.end() ? 0 : found->second;
}

// A refusal wins over a presented text, and a presented text wins over the file system, so the
// link need not exist in the fixture.
bool SimulatedPlatform::readLink(const std::string& path, std::string& target) {
    if (const int error = refusal(path)) {
        errno = error;
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto text = linkTexts.find(path);
        if (text != linkTexts.end()) {
            target = text->second;
            return true;
        }
    }
    return SystemPlatform::readLink(path, target);
}

// Answers from the test's settings alone: -1 with errno for an injected error, 1 for a pair
// declared separate, 0 for any other pair. The process ids are not checked.
int SimulatedPlatform::compareFileTables(pid_t first, pid_t second) {
    std::lock_guard<std::mutex> lock(mutex);
    if (fileTableError != 0) {
        errno = fileTableError;
        return -1;
    }
    return separateTables.count({first, second}) != 0 ? 1 : 0;
}

void SimulatedPlatform::beforeOpening(const std::string& path, std::function<void(unsigned)> action) {
    std::lock_guard<std::mutex> lock(mutex);
    openActions[path] = std::move(action);
    // Restarts the count, so the new action sees 0 at the next open of this path.
    openCounts[path] = 0;
}

void SimulatedPlatform::presentRings(RingForm form) {
    std::lock_guard<std::mutex> lock(mutex);
    ringForm = form;
}

void SimulatedPlatform::presentRingInodes(RingInodes inodes) {
    std::lock_guard<std::mutex> lock(mutex);
    ringInodes = inodes;
}

unsigned SimulatedPlatform::ringsSetUp() const {
    std::lock_guard<std::mutex> lock(mutex);
    return ringCount;
}

// Takes the mutex for a moment, so it must be called without it. The file is written through the
// base class, which keeps these helper calls out of the recorded opens and closes.
void SimulatedPlatform::writeRingInfo(int fd, const std::string& files) {
    ::mkdir(systemPath("/proc/self/fdinfo").c_str(), 0755);
    bool shared;
    {
        std::lock_guard<std::mutex> lock(mutex);
        shared = ringInodes == RingInodes::shared;
    }
    // With shared inodes all rings report 1044; otherwise the number follows the descriptor, so
    // descriptor 7 reports 2007 and rings open at the same time differ.
    const std::string info = "pos:\t0\nflags:\t02000002\nmnt_id:\t15\nino:\t" +
                             std::to_string(shared ? 1044 : 2000 + fd) +
                             "\nSqMask:\t0x0\nSqHead:\t0\nSqTail:\t0\nCachedSqHead:\t0\nCqMask:\t0x1\nCqHead:\t0\n"
                             "CqTail:\t0\nCachedCqTail:\t0\nSQEs:\t0\nCQEs:\t0\n" +
                             files + "UserBufs:\t0\nPollList:\nCqOverflowList:\n";
    const int out = SystemPlatform::open("/proc/self/fdinfo/" + std::to_string(fd), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        SystemPlatform::write(out, info.data(), info.size());
        SystemPlatform::close(out);
    }
}

// Hands out a descriptor of an ordinary fixture file in place of a ring. The caller's parameters
// are not filled in. With RingForm::none the call fails with ENOSYS, as on a kernel without
// io_uring, and is journaled but not counted.
int SimulatedPlatform::ioUringSetup(unsigned entries, struct io_uring_params&) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back("io_uring_setup " + std::to_string(entries));
        if (ringForm == RingForm::none) {
            errno = ENOSYS;
            return -1;
        }
        ++ringCount;
    }
    const int fd = SystemPlatform::open("/sim-io_uring", O_RDWR | O_CREAT, 0600);
    if (fd >= 0) {
        writeRingInfo(fd, "UserFiles:\t0\n");
    }
    return fd;
}

int SimulatedPlatform::ioUringRegister(int fd, unsigned opcode, const void* argument, unsigned count) {
    RingForm form;
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back("io_uring_register " + std::to_string(fd) + " " + std::to_string(opcode));
        form = ringForm;
    }
    if (opcode != IORING_REGISTER_FILES) {
        errno = EINVAL;
        return -1;
    }
    // Only empty slots are simulated.
    std::string files = "UserFiles:\t" + std::to_string(count) + "\n";
    // A slot other than -1 ends the call before anything is written, so the ring's earlier info
    // stays as it was.
    for (unsigned i = 0; i < count; ++i) {
        if (static_cast<const int*>(argument)[i] != -1) {
            errno = EBADF;
            return -1;
        }
        if (form == RingForm::listsEmptySlots) {
            const std::string index = std::to_string(i);
            // Right-aligns the index in five columns: slot 7 gets four blanks in front, and an
            // index of five or more digits gets none.
            files += std::string(index.size() < 5 ? 5 - index.size() : 0, ' ') + index + ": <none>\n";
        }
    }
    writeRingInfo(fd, files);
    return 0;
}

// Runs in a fixed order: the test's action, the access refusal, the exclusive refusal, the real
// open, then the check for a competing exclusive holder. Refused opens are journaled too, with
// descriptor -1.
int SimulatedPlatform::open(const std::string& path, int flags, mode_t mode) {
    std::function<void(unsigned)> before;
    unsigned opened = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto action = openActions.find(path);
        if (action != openActions.end()) {
            before = action->second;
            // Passes the number of earlier opens, so the action sees 0 the first time and 1 the
            // second.
            opened = openCounts[path]++;
        }
    }
    // Runs unlocked and ahead of the refusal checks, so the action may call this platform and can
    // still change the outcome of this very open.
    if (before) {
        before(opened);
    }
    if (const int error = refusal(path)) {
        std::lock_guard<std::mutex> lock(mutex);
        openCalls.push_back({path, flags, -1});
        events.push_back("open " + path + " " + hex(static_cast<unsigned long>(flags)));
        errno = error;
        return -1;
    }
    if ((flags & O_EXCL) != 0) {
        std::lock_guard<std::mutex> lock(mutex);
        const auto refused = refusedPaths.find(path);
        if (refused != refusedPaths.end()) {
            openCalls.push_back({path, flags, -1});
            events.push_back("open " + path + " " + hex(static_cast<unsigned long>(flags)));
            errno = refused->second;
            return -1;
        }
    }
    // Fixture files live on ordinary file systems, which may refuse direct I/O.
    int fd = SystemPlatform::open(path, flags & ~O_DIRECT, mode);
    // The calls below can overwrite errno, so the value of the open is kept and put back just
    // before returning.
    int savedErrno = errno;
    struct stat file {};
    const bool exclusive = fd >= 0 && (flags & O_EXCL) != 0 && SystemPlatform::fstat(fd, file) == 0;
    std::lock_guard<std::mutex> lock(mutex);
    if (exclusive) {
        // Holds are compared by file identity, so two paths to the same file compete. A second
        // O_EXCL open fails with EBUSY until the first descriptor is closed.
        const std::pair<dev_t, ino_t> key{file.st_dev, file.st_ino};
        bool taken = false;
        for (const auto& each : exclusiveHolds) {
            taken = taken || each.second == key;
        }
        if (taken) {
            // Closed through the base class: the caller never saw this descriptor, so it must not
            // appear among the recorded closes.
            SystemPlatform::close(fd);
            fd = -1;
            savedErrno = EBUSY;
        } else {
            exclusiveHolds[fd] = key;
        }
    }
    openCalls.push_back({path, flags, fd});
    events.push_back("open " + path + " " + hex(static_cast<unsigned long>(flags)));
    if (fd >= 0) {
        pathsByDescriptor[fd] = path;
        std::shared_ptr<SimDevice> device = deviceFor(path, fd);
        if (device) {
            devicesByDescriptor[fd] = device;
        } else {
            // The system reuses descriptor numbers. Without this, a plain file could inherit the
            // device of an earlier descriptor that was closed past this class.
            devicesByDescriptor.erase(fd);
        }
    }
    errno = savedErrno;
    return fd;
}

// The tables are cleared before the real close. Once that has run, another thread may be given the
// same number, and clearing afterwards would wipe its new entries.
int SimulatedPlatform::close(int fd) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        closeCalls.push_back(fd);
        events.push_back("close " + std::to_string(fd));
        devicesByDescriptor.erase(fd);
        exclusiveHolds.erase(fd);
        pathsByDescriptor.erase(fd);
    }
    return SystemPlatform::close(fd);
}

// The path must be spelled as it was opened, and the call is "fsync" or "BLKFLSBUF". Errors are
// appended and used up one per call; a 0 lets that call succeed, so 0 then EIO fails the second
// one.
void SimulatedPlatform::queueCacheErrors(const std::string& path, const std::string& call,
                                         const std::vector<int>& errors) {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<int>& queued = cacheErrors[{path, call}];
    queued.insert(queued.end(), errors.begin(), errors.end());
}

std::vector<std::string> SimulatedPlatform::cacheCalls() const {
    std::lock_guard<std::mutex> lock(mutex);
    return cacheCallList;
}

// The caller holds the mutex. Returns the error to report, or 0 when the queue is empty, and notes
// the call with the error's name, as in "fsync /dev/sda EIO". A descriptor that did not come from
// open() is listed as "?".
int SimulatedPlatform::cacheCall(int fd, const std::string& call) {
    const auto opened = pathsByDescriptor.find(fd);
    const std::string path = opened == pathsByDescriptor.end() ? "?" : opened->second;
    int error = 0;
    const auto queued = cacheErrors.find({path, call});
    if (queued != cacheErrors.end() && !queued->second.empty()) {
        error = queued->second.front();
        queued->second.erase(queued->second.begin());
    }
    cacheCallList.push_back(call + " " + path + (error != 0 ? std::string(" ") + strerrorname_np(error) : ""));
    return error;
}

int SimulatedPlatform::fsync(int fd) {
    int error;
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back("fsync " + std::to_string(fd));
        error = cacheCall(fd, "fsync");
    }
    if (error != 0) {
        errno = error;
        return -1;
    }
    // Reached just when no error is injected, so an injected failure syncs nothing.
    return SystemPlatform::fsync(fd);
}

int SimulatedPlatform::ioctl(int fd, unsigned long request, void* argument) {
    std::unique_lock<std::mutex> lock(mutex);
    events.push_back("ioctl " + std::to_string(fd) + " " + hex(request));
    // Decided before the device lookup, so a flush never reaches an attached device, and is not
    // passed to the real file either.
    if (request == BLKFLSBUF) {
        // The fixture's nodes are files; the kernel answers for its block devices.
        const int error = cacheCall(fd, "BLKFLSBUF");
        errno = error;
        return error != 0 ? -1 : 0;
    }
    auto found = devicesByDescriptor.find(fd);
    if (found == devicesByDescriptor.end()) {
        lock.unlock();
        return SystemPlatform::ioctl(fd, request, argument);
    }
    // Keeps its own reference, so the device outlives this call even if another thread closes the
    // descriptor once the lock is released.
    std::shared_ptr<SimDevice> device = found->second;
    lock.unlock();
    if (device->acceptsConcurrentCalls()) {
        return device->ioctl(request, argument);
    }
    // One call at a time reaches the simulated drives, as through one queue.
    std::lock_guard<std::mutex> deviceLock(deviceMutex);
    return device->ioctl(request, argument);
}

// Starts no process. The command is recorded even when it has no answer; then the call fails with
// ENOENT and leaves lines and exitStatus alone. Prepared lines are appended to what the caller
// already has.
bool SimulatedPlatform::run(const std::vector<std::string>& argv, std::vector<std::string>& lines,
                            int& exitStatus, bool) {
    std::lock_guard<std::mutex> lock(mutex);
    runCalls.push_back(argv);
    auto found = runAnswers.find(argv);
    if (found == runAnswers.end()) {
        errno = ENOENT;
        return false;
    }
    lines.insert(lines.end(), found->second.lines.begin(), found->second.lines.end());
    exitStatus = found->second.exitStatus;
    return true;
}

void SimulatedPlatform::injectNextAio(const AioInjection& injection) {
    std::lock_guard<std::mutex> lock(mutex);
    aioInjections.push_back(injection);
}

// Does the transfer at once with a blocking call; callers hold the mutex. The request's buffer and
// descriptor must still be valid, however late this happens. errno is saved here because
// aioError() reports it afterwards.
void SimulatedPlatform::performHeld(HeldAio& held) {
    held.result = held.write ? ::pwrite(held.fd, held.buffer, held.bytes, held.offset)
                             : ::pread(held.fd, held.buffer, held.bytes, held.offset);
    held.error = held.result < 0 ? errno : 0;
    held.state = HeldAio::State::done;
}

// Lets the requests still outstanding finish late, as when a drive answers after the host gave up
// waiting. Cancelled and finished ones are skipped, so no transfer happens twice.
void SimulatedPlatform::completeHeldAio() {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto& entry : heldAio) {
        if (entry.second.state == HeldAio::State::held) {
            events.push_back("aio late completion");
            performHeld(entry.second);
        }
    }
}

// Each submission uses up the oldest injection, so a default one lets a request through untouched.
// When several fields are set, a submit error comes first, then holding the request, then the
// error value.
int SimulatedPlatform::submitAio(struct aiocb* request, bool write) {
    std::unique_lock<std::mutex> lock(mutex);
    events.push_back(std::string(write ? "aio_write " : "aio_read ") + std::to_string(request->aio_fildes) +
                     " offset " + std::to_string(request->aio_offset) + " bytes " +
                     std::to_string(request->aio_nbytes));
    AioInjection injection;
    if (!aioInjections.empty()) {
        injection = aioInjections.front();
        aioInjections.erase(aioInjections.begin());
    }
    if (injection.submitErrno != 0) {
        errno = injection.submitErrno;
        return -1;
    }
    if (injection.waitTimesOut) {
        HeldAio held;
        held.write = write;
        held.fd = request->aio_fildes;
        held.buffer = const_cast<void*>(request->aio_buf);
        held.bytes = request->aio_nbytes;
        held.offset = request->aio_offset;
        held.cancelAnswer = injection.cancelAnswer;
        // Nothing is submitted to the system. The transfer waits for an untimed suspend, a cancel
        // that answers AIO_ALLDONE, or completeHeldAio().
        heldAio[request] = held;
        return 0;
    }
    // A control block may be used again at the same address, so leftovers of its previous request
    // are dropped before this one starts.
    heldAio.erase(request);
    aioErrorValues.erase(request);
    if (injection.errorValue != 0) {
        // The real transfer still takes place; just the result seen through aioError() and
        // aioReturn() is replaced.
        aioErrorValues[request] = injection.errorValue;
    }
    lock.unlock();
    return write ? SystemPlatform::aioWrite(request) : SystemPlatform::aioRead(request);
}

int SimulatedPlatform::aioRead(struct aiocb* request) {
    return submitAio(request, false);
}

int SimulatedPlatform::aioWrite(struct aiocb* request) {
    return submitAio(request, true);
}

int SimulatedPlatform::aioSuspend(const struct aiocb* const list[], int count, const struct timespec* timeout) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(timeout == nullptr ? std::string("aio_suspend untimed")
                                            : "aio_suspend " + std::to_string(timeout->tv_sec) + "s");
        bool anyHeld = false;
        for (int i = 0; i < count; ++i) {
            auto found = heldAio.find(list[i]);
            if (found != heldAio.end() && found->second.state == HeldAio::State::held) {
                anyHeld = true;
                if (timeout == nullptr) {
                    // A wait without a timeout has to end, so the held requests in the list are
                    // performed here instead of blocking forever.
                    performHeld(found->second);
                }
            }
        }
        // Reports the timeout at once, without letting the time pass. One held request is enough,
        // even if others in the list have finished.
        if (anyHeld && timeout != nullptr) {
            errno = EAGAIN;
            return -1;
        }
        if (anyHeld) {
            return 0;
        }
    }
    return SystemPlatform::aioSuspend(list, count, timeout);
}

int SimulatedPlatform::aioError(const struct aiocb* request) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto held = heldAio.find(request);
        if (held != heldAio.end()) {
            switch (held->second.state) {
            case HeldAio::State::held:
                return EINPROGRESS;
            case HeldAio::State::cancelled:
                return ECANCELED;
            case HeldAio::State::done:
                return held->second.error;
            }
        }
    }
    const int real = SystemPlatform::aioError(request);
    std::lock_guard<std::mutex> lock(mutex);
    auto injected = aioErrorValues.find(request);
    // The injected error shows up once the real request has ended. Reporting it earlier would let
    // the caller release a buffer that is still in use.
    if (injected != aioErrorValues.end() && real != EINPROGRESS) {
        return injected->second;
    }
    return real;
}

// Collects a result once and forgets the request. A finished held request returns its byte count,
// a cancelled one -1.
ssize_t SimulatedPlatform::aioReturn(struct aiocb* request) {
    std::unique_lock<std::mutex> lock(mutex);
    auto held = heldAio.find(request);
    if (held != heldAio.end()) {
        ssize_t result = -1;
        if (held->second.state == HeldAio::State::done) {
            result = held->second.result;
        } else if (held->second.state == HeldAio::State::held) {
            // Still outstanding, so there is no result yet; the entry is kept for a later cancel
            // or completion.
            errno = EINVAL;
            events.push_back("aio_return -1");
            return -1;
        }
        heldAio.erase(held);
        events.push_back("aio_return " + std::to_string(result));
        return result;
    }
    const bool injected = aioErrorValues.erase(request) > 0;
    lock.unlock();
    // The real result is collected even when it is about to be replaced by -1, so that the system
    // can let go of the request.
    ssize_t result = SystemPlatform::aioReturn(request);
    if (injected) {
        result = -1;
    }
    lock.lock();
    events.push_back("aio_return " + std::to_string(result));
    return result;
}

// A held request gives the answer chosen at injection: AIO_CANCELED drops the transfer for good,
// AIO_ALLDONE performs it now, and any other answer leaves it held. One that is no longer held
// answers AIO_ALLDONE, whatever was chosen.
int SimulatedPlatform::aioCancel(int fd, struct aiocb* request) {
    std::unique_lock<std::mutex> lock(mutex);
    auto held = heldAio.find(request);
    if (held != heldAio.end()) {
        int answer = held->second.cancelAnswer;
        if (held->second.state != HeldAio::State::held) {
            answer = AIO_ALLDONE;
        } else if (answer == AIO_CANCELED) {
            held->second.state = HeldAio::State::cancelled;
        } else if (answer == AIO_ALLDONE) {
            performHeld(held->second);
        }
        events.push_back("aio_cancel " + std::to_string(answer));
        return answer;
    }
    lock.unlock();
    const int answer = SystemPlatform::aioCancel(fd, request);
    lock.lock();
    events.push_back("aio_cancel " + std::to_string(answer));
    return answer;
}

// Returns at once with 0 seconds left. The test's action stands for what happens meanwhile; it
// runs unlocked, so it may call this platform.
unsigned int SimulatedPlatform::sleep(unsigned int seconds) {
    std::function<void()> action;
    {
        std::lock_guard<std::mutex> lock(mutex);
        sleepCalls.push_back(seconds);
        action = sleepAction;
    }
    if (action) {
        action();
    }
    return 0;
}

// The action stays in place for all later sleeps until another, or an empty function, replaces it.
void SimulatedPlatform::whileSleeping(std::function<void()> action) {
    std::lock_guard<std::mutex> lock(mutex);
    sleepAction = std::move(action);
}

}  // namespace sim
}  // namespace morv
