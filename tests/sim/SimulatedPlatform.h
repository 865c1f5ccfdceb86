// The real system on a FixtureTree root, with simulated drives attached to
// node paths: ioctls on descriptors opened on such a path go to the attached
// SimDevice, every other call reaches the fixture files. It journals opens,
// closes, programs run and sleeps; programs are answered from a table and
// sleeps return at once.
#pragma once

#include "morv/core/platform/SystemPlatform.h"
#include "sim/FixtureTree.h"
#include "sim/SimDevice.h"

#include <aio.h>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace morv {
namespace sim {

class SimulatedPlatform : public platform::SystemPlatform {
public:
    struct OpenCall {
        std::string path;
        int flags;  // as the caller passed them
        int result;
    };
    struct RunAnswer {
        std::vector<std::string> lines;
        int exitStatus = 0;
    };

    explicit SimulatedPlatform(const FixtureTree& tree);
    ~SimulatedPlatform() override;

    // Routes ioctls on descriptors opened on `path` (as the caller names it,
    // any path to the same fixture file, or a path below /dev that resolves
    // to `path` when the node was made again after attaching) to `device`.
    void attach(const std::string& path, std::shared_ptr<SimDevice> device);

    // The answer for a program run with exactly this argv; a program without
    // an answer cannot be started (run returns false).
    void answerRun(const std::vector<std::string>& argv, const RunAnswer& answer);

    // Asynchronous I/O runs for real on the fixture files. An injection
    // changes the next request submitted: its submission fails with
    // `submitErrno`; or (`waitTimesOut`) it is held, a timed wait on it gives
    // EAGAIN, aio_cancel answers `cancelAnswer` (AIO_CANCELED ends it,
    // AIO_ALLDONE and an untimed wait perform it); or it runs and aio_error
    // reports `errorValue`.
    struct AioInjection {
        int submitErrno = 0;
        bool waitTimesOut = false;
        int cancelAnswer = AIO_NOTCANCELED;
        int errorValue = 0;
    };
    void injectNextAio(const AioInjection& injection);
    // Performs every request still held into the buffer it was given, as a
    // late completion would: a caller that released the buffer early shows
    // up under the address sanitizer.
    void completeHeldAio();

    // From now on socket polls, also those already waiting, end after at
    // most this long from their start and report that nothing came, as if
    // the caller's whole wait had passed: a peer that never answers costs
    // this, not the command's time-out. 0 (the default) waits as asked.
    void limitPollWaits(int milliseconds);
    // While `answering` says so (the driver server will answer every request
    // it holds), socket polls wait for the socket, whatever time-out they
    // were given, so that how fast this machine runs the server never turns
    // an answer into a time-out; they wait as asked once it says otherwise
    // (a request is kept unanswered), counting from their start. A poll
    // that has waited a minute gives up waiting for the answer all the
    // same. Empty (the default): polls wait as asked.
    void awaitAnswersWhile(std::function<bool()> answering);

    // An exclusive open (O_EXCL) of `path` fails with EBUSY, as the kernel
    // answers for a block device that a file system, a swap area or a volume
    // has claimed.
    void claimExclusively(const std::string& path);
    // An exclusive open (O_EXCL) of `path` fails with `error` (EBUSY as
    // claimExclusively; ENXIO, ... as a node whose device is gone).
    void refuseExclusiveOpens(const std::string& path, int error);

    // From now on `path` (a fixture file) and every path that resolves to it
    // stat as a block device with this device number, as a kernel block
    // node does. Nothing happens when `path` does not exist.
    void presentAsBlockDevice(const std::string& path, dev_t number);
    // The same as a character device (an NVMe controller's node).
    void presentAsCharacterDevice(const std::string& path, dev_t number);

    // From now on opening, listing, stat and readLink of exactly `path` fail
    // with `error` (EACCES: a program's /proc entries that need a right this
    // process lacks).
    void refuseAccess(const std::string& path, int error);
    // readLink of `path` (a link in the fixture) gives `text`, as the kernel
    // names what some descriptors refer to ("anon_inode:[io_uring]").
    void presentLinkText(const std::string& path, const std::string& text);
    // Tasks `first` and `second` have descriptor tables of their own (a
    // thread that unshared its table); every other pair shares one.
    void separateFileTables(pid_t first, pid_t second);
    // compareFileTables fails with `error` from now on (0: answers again).
    void failFileTableComparisons(int error);
    // Called before each open of exactly `path`, with how many opens of it
    // came before: what the kernel changes between two reads of a file.
    void beforeOpening(const std::string& path, std::function<void(unsigned)> action);

    // How the kernel lists an io_uring's registered files in its fdinfo:
    // every slot, an empty one as "<none>" (before 6.14 or so; the
    // default), or only the slots that hold a file; or io_uring_setup fails
    // (ENOSYS: a kernel without io_uring).
    enum class RingForm { listsEmptySlots, leavesEmptySlotsOut, none };
    void presentRings(RingForm form);
    // How the kernel numbers the inodes of rings: each ring an inode of its
    // own (the default: this process's rings show 2000 plus their
    // descriptor in their fdinfo's "ino:"), or every ring the one inode
    // 1044, as older kernels do.
    enum class RingInodes { eachItsOwn, shared };
    void presentRingInodes(RingInodes inodes);
    // The rings this process has set up so far.
    unsigned ringsSetUp() const;

    // With true, the process behind every connected socket runs as a user
    // that is neither root nor this one; false (the default) reports the
    // real peer.
    void presentPeersAsAnotherUser(bool another);

    // The next calls of `call` ("fsync", or "BLKFLSBUF": the ioctl that
    // writes back and drops a block device's page cache) on descriptors
    // opened by `path` fail with these errno values in turn (0: the call
    // succeeds), then succeed again. Both reach every fixture file, which
    // answers BLKFLSBUF as a block device does.
    void queueCacheErrors(const std::string& path, const std::string& call, const std::vector<int>& errors);
    // Every fsync and BLKFLSBUF in order, with the path the descriptor was
    // opened by and, for one that failed, its errno: "fsync /dev/nvme0n1",
    // "BLKFLSBUF /dev/nvme1n1 EIO".
    std::vector<std::string> cacheCalls() const;

    std::vector<OpenCall> opens() const;
    std::vector<int> closes() const;
    std::vector<std::vector<std::string>> runs() const;
    std::vector<unsigned int> sleeps() const;
    // Called at each sleep, before it returns; what the machine does while
    // the tool waits.
    void whileSleeping(std::function<void()> action);
    // Opens, closes and ioctls in order, as text ("open /dev/sg0 0x81002",
    // "close 5", "ioctl 5 0x2285"), for tests that assert the whole sequence.
    std::vector<std::string> journal() const;

    // An exclusive open (O_EXCL) of a file that a descriptor opened
    // exclusively still holds fails with EBUSY, as the kernel answers for a
    // block device claimed by another open.
    int open(const std::string& path, int flags, mode_t mode = 0) override;
    int close(int fd) override;
    int stat(const std::string& path, struct stat& result) override;
    int lstat(const std::string& path, struct stat& result) override;
    int fstat(int fd, struct stat& result) override;
    int ioctl(int fd, unsigned long request, void* argument) override;
    int fsync(int fd) override;
    bool run(const std::vector<std::string>& argv, std::vector<std::string>& lines, int& exitStatus,
             bool mergeStderr) override;
    int aioRead(struct aiocb* request) override;
    int aioWrite(struct aiocb* request) override;
    int aioSuspend(const struct aiocb* const list[], int count, const struct timespec* timeout) override;
    int aioError(const struct aiocb* request) override;
    ssize_t aioReturn(struct aiocb* request) override;
    int aioCancel(int fd, struct aiocb* request) override;
    unsigned int sleep(unsigned int seconds) override;
    int poll(struct pollfd* descriptors, nfds_t count, int timeoutMilliseconds) override;
    bool getPeerUid(int fd, uid_t& uid) override;
    bool readLink(const std::string& path, std::string& target) override;
    int compareFileTables(pid_t first, pid_t second) override;
    // A ring is a descriptor on a fixture file whose /proc/self/fdinfo entry
    // shows a ring's body in the form presented; registering empty slots
    // (descriptors of -1) lists them so.
    int ioUringSetup(unsigned entries, struct io_uring_params& parameters) override;
    int ioUringRegister(int fd, unsigned opcode, const void* argument, unsigned count) override;

private:
    // A request kept back by an injected time-out, with what it needs to be
    // performed later.
    struct HeldAio {
        enum class State { held, cancelled, done } state = State::held;
        bool write = false;
        int fd = 0;
        void* buffer = nullptr;
        size_t bytes = 0;
        off_t offset = 0;
        ssize_t result = 0;
        int error = 0;
        int cancelAnswer = AIO_NOTCANCELED;
    };

    // The device attached to the file that `fd` was opened on by `path`.
    std::shared_ptr<SimDevice> deviceFor(const std::string& path, int fd);
    int submitAio(struct aiocb* request, bool write);
    static void performHeld(HeldAio& held);

    mutable std::mutex mutex;
    std::mutex deviceMutex;
    std::map<std::string, std::shared_ptr<SimDevice>> devicesByPath;
    // The attached paths and devices by their fixture file (device, inode).
    std::map<std::pair<dev_t, ino_t>, std::pair<std::string, std::shared_ptr<SimDevice>>> devicesByFile;
    std::map<int, std::shared_ptr<SimDevice>> devicesByDescriptor;
    std::map<std::vector<std::string>, RunAnswer> runAnswers;
    std::vector<OpenCall> openCalls;
    std::vector<int> closeCalls;
    std::vector<std::vector<std::string>> runCalls;
    std::vector<unsigned int> sleepCalls;
    std::function<void()> sleepAction;
    std::vector<std::string> events;
    std::vector<AioInjection> aioInjections;
    std::map<const struct aiocb*, HeldAio> heldAio;
    std::map<const struct aiocb*, int> aioErrorValues;
    int pollLimit = 0;
    std::function<bool()> answersComing;
    // Paths whose exclusive opens fail, with the errno they fail with.
    std::map<std::string, int> refusedPaths;
    // Fixture files (device, inode) presented as block or character
    // devices: their file type (S_IFBLK, S_IFCHR) and device numbers.
    std::map<std::pair<dev_t, ino_t>, std::pair<mode_t, dev_t>> presentedDevices;
    void presentAsDevice(const std::string& path, mode_t type, dev_t number);
    // The fixture file each exclusively opened descriptor holds.
    std::map<int, std::pair<dev_t, ino_t>> exclusiveHolds;

    // Makes `result` a block device's when it describes one presented so.
    void presentFile(struct stat& result) const;
    bool peersOfAnotherUser = false;
    // Paths refused to every access, with the errno.
    std::map<std::string, int> refusedAccess;
    std::map<std::string, std::string> linkTexts;
    std::set<std::pair<pid_t, pid_t>> separateTables;
    int fileTableError = 0;
    std::map<std::string, std::function<void(unsigned)>> openActions;
    std::map<std::string, unsigned> openCounts;
    RingForm ringForm = RingForm::listsEmptySlots;
    RingInodes ringInodes = RingInodes::eachItsOwn;
    unsigned ringCount = 0;
    void writeRingInfo(int fd, const std::string& files);
    // The errno an access to `path` is refused with; 0 when it is not.
    int refusal(const std::string& path) const;
    // The path each open descriptor was opened by.
    std::map<int, std::string> pathsByDescriptor;
    std::map<std::pair<std::string, std::string>, std::vector<int>> cacheErrors;
    std::vector<std::string> cacheCallList;
    // Records a cache call on `fd` and gives the errno it fails with (0: none).
    int cacheCall(int fd, const std::string& call);
};

}  // namespace sim
}  // namespace morv
