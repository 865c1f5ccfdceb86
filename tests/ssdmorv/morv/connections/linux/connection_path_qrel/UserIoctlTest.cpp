/*
 * Tests the functions that stand in for ioctl calls by sending the request over a Unix socket to a
 * driver process. A message is an 8-byte header with request and total length, followed by the
 * caller's structure and any outgoing data; the reply's result becomes the return value or errno.
 * The descriptor from `uni_open` identifies the device, and each exchange makes a new connection
 * to the same socket path. A fake server records the messages and can be told to spoil a reply,
 * and a captured log sink shows the warnings. Expected lengths and errno values therefore describe
 * the wire protocol as well as the API.
 */
#include "morv/connections/linux/connection_path_qrel/UserIoctl.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <linux/nvme_ioctl.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "morv/core/platform/Platform.h"
#include "sim/FakeDriverServer.h"
#include "sim/Rig.h"
#include "support/core/Gate.h"

namespace user_ioctl_test {

using namespace morv;
using sim::FakeDriverServer;
using sim::SimLbaFormat;
using sim::SimNvmeController;
using sim::SimNvmeNamespace;

// Both follow the Linux ioctl encoding, with the structure's size in the upper half: 0x50 is 80
// bytes for the 64-bit form, 0x48 is 72 for the older one. Only the older one is accepted.
constexpr unsigned long admin64 = 0xC0504E47UL;
constexpr unsigned long adminCommand = 0xC0484E41UL;

// Guards `capturedLines`, which is global because the sink is a plain function pointer and can't
// carry a fixture.
std::mutex linesMutex;
std::vector<std::string> capturedLines;

void captureLine(int priority, const std::string& line) {
    std::lock_guard<std::mutex> lock(linesMutex);
    // The priority becomes part of the text, so comparing a line also checks that it was logged as
    // a warning.
    capturedLines.push_back((priority == LOG_WARNING ? "warning " : "other ") + line);
}

// Returns a copy taken under the lock, so the caller can compare it without holding the mutex.
std::vector<std::string> lines() {
    std::lock_guard<std::mutex> lock(linesMutex);
    return capturedLines;
}

// Raw bytes of a structure, padding included, for comparison with what went over the wire.
std::vector<uint8_t> bytesOf(const void* data, size_t size) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    return std::vector<uint8_t>(bytes, bytes + size);
}

SimNvmeNamespace namespaceWithSeparateMetadata() {
    SimNvmeNamespace ns;
    ns.nsid = 1;
    ns.size = 1000;
    // Each format gives the metadata bytes, then the block size as a power of two. Format 1 is 8
    // bytes of metadata for blocks of 2^9 = 512 bytes, so 1000 blocks make 512000 bytes.
    ns.lbaFormats = {SimLbaFormat{0, 12, 0}, SimLbaFormat{8, 9, 0}};
    ns.formattedLbaSize = 1;  // format 1, metadata in a separate buffer
    return ns;
}

// Owns the simulated machine, the server and the descriptors opened by a test. `rig` comes first
// among the members because the server and controller references are taken from it.
class UserIoctlTest : public ::testing::Test {
protected:
    UserIoctlTest()
        : server(rig.addDriverServer()),
          controller(rig.addNvmeController({namespaceWithSeparateMetadata()})),
          previousSink(connections::path_qrel::setSystemLogSink(&captureLine)) {
        server.addController("nvme0", controller);
        std::lock_guard<std::mutex> lock(linesMutex);
        capturedLines.clear();
    }
    ~UserIoctlTest() override {
        // Runs before the members are destroyed, while the rig's platform is still in place to
        // take the closes.
        for (int fd : opened) {
            platform::current().close(fd);
        }
        connections::path_qrel::setSystemLogSink(previousSink);
    }

    // Opens a socket and remembers it for the destructor. A failure is recorded but still
    // returned, since a fatal assertion can't be used in a function with a result.
    int open(const std::string& path) {
        int fd = uni_open(path.c_str(), 0);
        EXPECT_GT(fd, 0) << path;
        if (fd > 0) {
            opened.push_back(fd);
        }
        return fd;
    }

    // Identify Controller on `fd` (with this time-out of its own, 0: none)
    // succeeds with the controller's data.
    void expectIdentifyAnswered(int fd, uint32_t timeoutMilliseconds = 0) {
        struct nvme_passthru_cmd identify {};
        std::vector<uint8_t> data(4096, 0);
        identify.opcode = 0x06;
        identify.cdw10 = 1;
        identify.addr = reinterpret_cast<uintptr_t>(data.data());
        identify.data_len = 4096;
        identify.timeout_ms = timeoutMilliseconds;
        // Cleared so that the text printed on failure belongs to this call and not to an earlier
        // one.
        errno = 0;
        EXPECT_EQ(user_ioctl(fd, adminCommand, &identify), 0) << std::strerror(errno);
        std::array<uint8_t, 4096> expected = controller.identifyControllerData();
        EXPECT_EQ(0, std::memcmp(data.data(), expected.data(), 4096));
    }

    sim::Rig rig;
    FakeDriverServer& server;
    SimNvmeController& controller;
    connections::path_qrel::SystemLogSink previousSink;
    std::vector<int> opened;
};

TEST_F(UserIoctlTest, RequestsOutsideTheTablesNeverReachTheDriver) {
    int fd = open("/var/tmp/qrel/dev/nvme0");
    // The connection made by the open is counted in the background; waiting for it makes the later
    // count of 1 meaningful.
    ASSERT_TRUE(test::eventually([&] { return server.connections() == 1u; }));
    struct nvme_passthru_cmd64 command {};
    // The last value equals the accepted 0x4E40 in its low 32 bits but has bit 48 set, so it would
    // pass if the request were cut to 32 bits. 0x4E47 is `admin64` without its direction and size
    // bits.
    for (unsigned long request : {admin64, 0x4E47UL, 0x2285UL, 0x1000000004E40UL}) {
        errno = 0;
        EXPECT_EQ(user_ioctl(fd, request, &command), -1) << request;
        EXPECT_EQ(errno, EINVAL);
    }
    EXPECT_EQ(server.connections(), 1u);
    EXPECT_TRUE(lines().empty());
}

TEST_F(UserIoctlTest, NamespaceIdIsAHeaderOnlyExchange) {
    int fd = open("/var/tmp/qrel/dev/nvme0n1");
    // The namespace id comes back as the return value itself, so a positive result is a success
    // here.
    EXPECT_EQ(user_ioctl(fd, 0x4E40UL, 0), 1);
    auto messages = server.messages();
    ASSERT_EQ(messages.size(), 1u);
    // Two little-endian words: the request 0x00004E40, then the total length 8, which counts the
    // header itself.
    EXPECT_EQ(messages[0].bytes, (std::vector<uint8_t>{0x40, 0x4E, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}));
    EXPECT_EQ(messages[0].socket, "/var/tmp/qrel/dev/nvme0n1");
    // The controller node has no namespace id.
    int controllerFd = open("/var/tmp/qrel/dev/nvme0");
    errno = 0;
    EXPECT_EQ(user_ioctl(controllerFd, 0x4E40UL, 0), -1);
    EXPECT_EQ(errno, ENOTTY);
}

TEST_F(UserIoctlTest, IdentifyCarriesTheStructureAndReturnsDataAndStructure) {
    // Makes the simulated opcode 0x06 complete with a recognisable result, to be found in the
    // returned structure.
    controller.setCompletionResult(true, 0x06, 0x5A5A0001u);
    int fd = open("/var/tmp/qrel/dev/nvme0");
    std::vector<uint8_t> data(4096, 0xEE);
    struct nvme_passthru_cmd command {};
    command.opcode = 0x06;
    command.cdw10 = 1;
    command.addr = reinterpret_cast<uintptr_t>(data.data());
    command.data_len = 4096;
    // Copied before the call, because the reply overwrites `command`.
    const std::vector<uint8_t> sent = bytesOf(&command, sizeof command);

    ASSERT_EQ(user_ioctl(fd, adminCommand, &command), 0);
    auto messages = server.messages();
    ASSERT_EQ(messages.size(), 1u);
    // 8 bytes of header plus the 72-byte structure; the length word 0x50 in the header says the
    // same.
    ASSERT_EQ(messages[0].bytes.size(), 80u);
    EXPECT_EQ(std::vector<uint8_t>(messages[0].bytes.begin(), messages[0].bytes.begin() + 8),
              (std::vector<uint8_t>{0x41, 0x4E, 0x48, 0xC0, 0x50, 0x00, 0x00, 0x00}));
    EXPECT_EQ(std::vector<uint8_t>(messages[0].bytes.begin() + 8, messages[0].bytes.end()), sent);
    std::array<uint8_t, 4096> expected = controller.identifyControllerData();
    EXPECT_EQ(0, std::memcmp(data.data(), expected.data(), 4096));
    // The driver's structure came back over the caller's.
    EXPECT_EQ(command.result, 0x5A5A0001u);
    // The structure is replaced as a whole, so the pointer has to survive the round trip.
    EXPECT_EQ(command.addr, reinterpret_cast<uintptr_t>(data.data()));
}

TEST_F(UserIoctlTest, FirmwareDownloadSendsItsDataAndExpectsNoneBack) {
    int fd = open("/var/tmp/qrel/dev/nvme0");
    std::vector<uint8_t> image(4096);
    for (size_t i = 0; i < image.size(); ++i) {
        // The pattern runs 5, 18, 31 and so on and repeats only after 256 bytes, so data that
        // arrived shifted by a few bytes would not match.
        image[i] = static_cast<uint8_t>(i * 13 + 5);
    }
    struct nvme_passthru_cmd command {};
    command.opcode = 0x11;
    // The count is in 4-byte words and zero-based: 1023 means 1024 words, or 4096 bytes.
    command.cdw10 = 1023;
    command.addr = reinterpret_cast<uintptr_t>(image.data());
    command.data_len = 4096;
    ASSERT_EQ(user_ioctl(fd, adminCommand, &command), 0);
    auto messages = server.messages();
    ASSERT_EQ(messages.size(), 1u);
    // 8 for the header, 72 for the structure and 4096 for the image. Outgoing data travels in the
    // same message.
    EXPECT_EQ(messages[0].bytes.size(), 4176u);
    EXPECT_EQ(messages[0].totalLength, 4176u);
    EXPECT_EQ(controller.firmwareImage(), image);
}

TEST_F(UserIoctlTest, SpoiltRepliesFail) {
    struct Case {
        const char* name;
        unsigned long request;
        FakeDriverServer::Fault fault;
        int expectedErrno;
        std::string expectedLine;
    };
    // Damage to the protocol becomes EIO, while a negative result from the driver is passed on as
    // its errno: -19 gives ENODEV. An empty expected line means the log isn't checked for that
    // case.
    const Case cases[] = {
        {"length", 0x4E40UL, {FakeDriverServer::FaultKind::lengthOff, 4}, EIO,
         "warning total_len check failed. difference is 4\n"},
        {"echo", 0x4E40UL, {FakeDriverServer::FaultKind::wrongEcho, 0x4E41}, EIO,
         "warning ioctl_cmd check failed. req is 0x4e40, resp is 0x4e41\n"},
        {"negative", adminCommand, {FakeDriverServer::FaultKind::negativeResult, -19}, ENODEV, ""},
        {"closed", adminCommand, {FakeDriverServer::FaultKind::closeAfterHeader, 0}, EIO, ""},
    };
    int fd = open("/var/tmp/qrel/dev/nvme0n1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard<std::mutex> lock(linesMutex);
            capturedLines.clear();
        }
        server.scriptFault(static_cast<uint32_t>(c.request), c.fault);
        std::vector<uint8_t> data(4096, 0);
        struct nvme_passthru_cmd command;
        // Filled with a non-zero pattern so that the zero-fill checked below can be told from an
        // untouched structure. Fields that influence the transfer are set again afterwards; a
        // leftover `metadata_len` would announce metadata at a garbage address.
        std::memset(&command, 0x77, sizeof command);
        command.opcode = 0x06;
        command.flags = 0;  // the driver refuses any other value
        command.addr = reinterpret_cast<uintptr_t>(data.data());
        command.data_len = 4096;
        command.metadata_len = 0;
        errno = 0;
        EXPECT_EQ(user_ioctl(fd, c.request, &command), -1);
        EXPECT_EQ(errno, c.expectedErrno);
        if (!c.expectedLine.empty()) {
            EXPECT_EQ(lines(), std::vector<std::string>{c.expectedLine});
        }
        if (c.fault.kind == FakeDriverServer::FaultKind::negativeResult) {
            // Nothing of the reply structure arrived: the caller's is zero-filled.
            EXPECT_EQ(bytesOf(&command, sizeof command), std::vector<uint8_t>(sizeof command, 0));
        }
    }
}

// A driver that stops answering, goes away in the middle of a request or
// answers nonsense: the request fails, the process lives on and no call
// waits longer than the request's time-out.
TEST_F(UserIoctlTest, DriverThatHangsOrGoesAwayFailsTheRequestOnly) {
    // Left at its default, SIGPIPE would end this process.
    ASSERT_NE(::signal(SIGPIPE, SIG_DFL), SIG_ERR);
    struct Case {
        const char* name;
        FakeDriverServer::Fault fault;
        uint8_t opcode;
        uint32_t dataLength;
        uint32_t timeoutMilliseconds;
        int expectedErrno;
    };
    // Far more than a socket buffers: the driver is gone while it is sent.
    constexpr uint32_t large = 8u << 20;
    // INT32_MIN has no positive counterpart in 32 bits, so it can't be turned into an errno and is
    // reported as EIO. The 8 MiB download forces the sender to be still writing when the peer
    // closes, which gives EPIPE.
    const Case cases[] = {
        {"never answers", {FakeDriverServer::FaultKind::silent, 0}, 0x06, 4096, 200, ETIMEDOUT},
        {"closes mid-request", {FakeDriverServer::FaultKind::closeMidRequest, 0}, 0x11, large, 0, EPIPE},
        {"result INT32_MIN", {FakeDriverServer::FaultKind::negativeResult, INT32_MIN}, 0x06, 4096, 0, EIO},
    };
    int fd = open("/var/tmp/qrel/dev/nvme0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.scriptFault(static_cast<uint32_t>(adminCommand), c.fault);
        std::vector<uint8_t> data(c.dataLength, 0x3C);
        struct nvme_passthru_cmd command {};
        command.opcode = c.opcode;
        command.addr = reinterpret_cast<uintptr_t>(data.data());
        command.data_len = c.dataLength;
        command.timeout_ms = c.timeoutMilliseconds;
        const auto start = std::chrono::steady_clock::now();
        errno = 0;
        EXPECT_EQ(user_ioctl(fd, adminCommand, &command), -1);
        EXPECT_EQ(errno, c.expectedErrno);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // Upper bound for all cases, including those without a time-out of their own. The lower
        // bound below makes sure that a time-out isn't reported early.
        EXPECT_LT(elapsed, std::chrono::seconds(3));
        if (c.timeoutMilliseconds != 0) {
            EXPECT_GE(elapsed, std::chrono::milliseconds(c.timeoutMilliseconds));
        }
    }
    // The next request is answered afresh, not by a late reply.
    expectIdentifyAnswered(fd);
}

// A request without a time-out of its own waits as long as its connection
// was told, 5 seconds when it was told nothing.
TEST_F(UserIoctlTest, RequestsWithoutATimeOutWaitTheConnectionsTime) {
    int fd = open("/var/tmp/qrel/dev/nvme0n1");
    // Set for the descriptor, in milliseconds. The namespace request has no structure that could
    // carry its own time-out, so this is the one that applies.
    ASSERT_EQ(uni_set_timeout(fd, 150), 0);
    server.scriptFault(0x4E40u, {FakeDriverServer::FaultKind::silent, 0});
    const auto start = std::chrono::steady_clock::now();
    errno = 0;
    EXPECT_EQ(user_ioctl(fd, 0x4E40UL, 0), -1);
    EXPECT_EQ(errno, ETIMEDOUT);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(150));
    EXPECT_LT(elapsed, std::chrono::seconds(3));
    uni_set_timeout(fd, 0);
    // A setting of 0 doesn't mean "give up at once": the same request is answered again, and the
    // silent reply before it leaves nothing behind.
    EXPECT_EQ(user_ioctl(fd, 0x4E40UL, 0), 1);
}

// A tool that gets to look at the socket only after its deadline (a busy
// machine ran other work meanwhile) takes the answer that is there, all of
// it, not a time-out.
TEST_F(UserIoctlTest, AnAnswerThereAfterTheDeadlineIsTaken) {
    int fd = open("/var/tmp/qrel/dev/nvme0");
    // The request allows 50 ms and the fault is given 300, yet the call must return 0 with all
    // 4096 bytes in place.
    server.scriptFault(static_cast<uint32_t>(adminCommand), {FakeDriverServer::FaultKind::late, 300});
    expectIdentifyAnswered(fd, 50);
}

TEST_F(UserIoctlTest, VanishedSocketIsNoDevice) {
    int fd = open("/var/tmp/qrel/dev/nvme0n1");
    // `real` turns the path inside the simulated tree into the one on the host. The open
    // descriptor survives the unlink, but the next exchange has to connect by path and finds
    // nothing.
    ASSERT_EQ(::unlink(rig.tree().real("/var/tmp/qrel/dev/nvme0n1").c_str()), 0);
    errno = 0;
    EXPECT_EQ(user_ioctl(fd, 0x4E40UL, 0), -1);
    EXPECT_EQ(errno, ENODEV);
    // The log keeps the errno of the connect, ENOENT, while the caller gets ENODEV.
    EXPECT_EQ(lines(), std::vector<std::string>{"warning connect error, errno is 2\n"});
}

TEST_F(UserIoctlTest, BlockSizeRequestsWriteTheReplyToThePointer) {
    int fd = open("/var/tmp/qrel/dev/nvme0n1");
    uint64_t size = 0;
    ASSERT_EQ(user_ioctl(fd, 0x80081272UL, &size), 0);
    EXPECT_EQ(size, 1000u * 512u);
    auto messages = server.messages();
    ASSERT_EQ(messages.size(), 1u);
    // Only the header is sent. The pointer is purely a destination, and the 8 in the request's
    // size field matches the 64-bit value written there.
    EXPECT_EQ(messages[0].bytes.size(), 8u);
}

TEST_F(UserIoctlTest, SubmitIoSizesItsBuffersFromTheNamespaceFormat) {
    struct Case {
        const char* name;
        uint8_t formattedLbaSize;
        size_t dataLength;
        size_t metadataLength;
    };
    // `nblocks` is zero-based, so 7 means 8 blocks. With separate metadata that is 8 * 512 = 4096
    // data bytes and 8 * 8 = 64 of metadata; with bit 4 of the format byte set, the metadata lies
    // inside the block and 8 * 520 = 4160 bytes arrive as data.
    for (const Case& c : {Case{"separate metadata", 0x01, 4096, 64}, Case{"metadata in the block", 0x11, 4160, 0}}) {
        SCOPED_TRACE(c.name);
        sim::Rig localRig;
        SimNvmeNamespace ns = namespaceWithSeparateMetadata();
        ns.formattedLbaSize = c.formattedLbaSize;
        SimNvmeController& local = localRig.addNvmeController({ns});
        FakeDriverServer& localServer = localRig.addDriverServer();
        localServer.addController("nvme0", local);
        // Opened directly, not through the fixture's helper, because the descriptor must be closed
        // while the local rig still exists.
        int fd = uni_open("/var/tmp/qrel/dev/nvme0n1", 0);
        ASSERT_GT(fd, 0);
        // The open's own connection is accepted in the background.
        ASSERT_TRUE(test::eventually([&] { return localServer.connections() == 1u; }));

        // 16 spare zero bytes follow each buffer. The simulated device returns 0xA5, so any byte
        // written past the computed length would show.
        std::vector<uint8_t> data(c.dataLength + 16, 0);
        std::vector<uint8_t> metadata(c.metadataLength + 16, 0);
        struct nvme_user_io io {};
        io.opcode = 0x02;  // Read
        io.nblocks = 7;
        io.addr = reinterpret_cast<uintptr_t>(data.data());
        io.metadata = reinterpret_cast<uintptr_t>(metadata.data());
        EXPECT_EQ(user_ioctl(fd, 0x40304E42UL, &io), 0);
        // One connection from the open and three from this single call, of which the submit
        // request is the last.
        EXPECT_EQ(localServer.connections(), 4u);
        // Exactly the data and metadata lengths arrived, nothing past them.
        EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + c.dataLength),
                  std::vector<uint8_t>(c.dataLength, 0xA5));
        EXPECT_EQ(std::vector<uint8_t>(data.begin() + c.dataLength, data.end()), std::vector<uint8_t>(16, 0));
        EXPECT_EQ(std::vector<uint8_t>(metadata.begin(), metadata.begin() + c.metadataLength),
                  std::vector<uint8_t>(c.metadataLength, 0xA5));
        EXPECT_EQ(std::vector<uint8_t>(metadata.begin() + c.metadataLength, metadata.end()),
                  std::vector<uint8_t>(16, 0));
        auto messages = localServer.messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back().request, 0x40304E42u);
        // The header and the 48-byte structure; a read sends no data along.
        EXPECT_EQ(messages.back().bytes.size(), 8u + 48u);
        platform::current().close(fd);
    }
}

// Type 2 is a namespace socket, 1 a controller socket and -1 anything else. The `uni_is_` helpers
// turn that into 1 or 0, so a plain file gives 0 there, not an error.
TEST_F(UserIoctlTest, SocketTypes) {
    EXPECT_EQ(uni_fd_type(open("/var/tmp/qrel/dev/nvme0n1")), 2);
    EXPECT_EQ(uni_fd_type(open("/var/tmp/qrel/dev/nvme0")), 1);
    rig.tree().file("/var/tmp/plain", "x");
    // Opened through the platform because the path exists only in the simulated tree.
    int file = platform::current().open("/var/tmp/plain", O_RDONLY);
    ASSERT_GE(file, 0);
    EXPECT_EQ(uni_fd_type(file), -1);
    platform::current().close(file);
    EXPECT_EQ(uni_path_type("/var/tmp/qrel/dev/nvme0n1"), 2);
    EXPECT_EQ(uni_is_ctrl_path("/var/tmp/qrel/dev/nvme0"), 1);
    EXPECT_EQ(uni_is_ns_path("/var/tmp/qrel/dev/nvme0"), 0);
    EXPECT_EQ(uni_is_device_path("/var/tmp/plain"), 0);
    EXPECT_EQ(uni_path_type("/var/tmp/missing"), -1);
    EXPECT_EQ(lines().back(), "warning Failed to stat file /var/tmp/missing\n");
}

TEST_F(UserIoctlTest, UntrustedSocketsAreRefused) {
    // Directory writable by the group.
    rig.tree().dir("/run/shared");
    // Serves a working controller, so the refusal can only come from the directory's permissions,
    // which are widened below.
    FakeDriverServer groupWritable(rig.tree(), "/run/shared");
    groupWritable.addController("nvme0", controller);
    ::chmod(rig.tree().real("/run/shared").c_str(), 0775);
    // Directory reached through a link.
    FakeDriverServer linked(rig.tree(), "/run/real");
    linked.addController("nvme0", controller);
    // The relative target resolves next to the link, to /run/real, where a server is listening.
    rig.tree().symlink("/run/link", "real");

    for (const char* path : {"/run/shared/nvme0", "/run/link/nvme0"}) {
        errno = 0;
        EXPECT_EQ(uni_open(path, 0), -1) << path;
        EXPECT_EQ(errno, EACCES) << path;
    }
    // Neither server saw a connection: the directory is judged before anything is sent to it.
    EXPECT_EQ(groupWritable.connections(), 0u);
    EXPECT_EQ(linked.connections(), 0u);
    EXPECT_EQ(lines(), (std::vector<std::string>{"warning socket peer check failed for /run/shared/nvme0\n",
                                                 "warning socket peer check failed for /run/link/nvme0\n"}));

    // A peer running as another user, at open and at each exchange.
    int fd = open("/var/tmp/qrel/dev/nvme0n1");
    // `fd` was opened while the peer still passed, so the failing request further down shows that
    // the check is repeated for each exchange.
    rig.platform().presentPeersAsAnotherUser(true);
    errno = 0;
    EXPECT_EQ(uni_open("/var/tmp/qrel/dev/nvme0", 0), -1);
    EXPECT_EQ(errno, EACCES);
    errno = 0;
    EXPECT_EQ(user_ioctl(fd, 0x4E40UL, 0), -1);
    EXPECT_EQ(errno, EACCES);
    rig.platform().presentPeersAsAnotherUser(false);
    // The refused exchange stopped before its request was sent.
    EXPECT_TRUE(server.messages().empty());

    // A path that does not fit a socket address is refused, not cut short.
    const std::string longPath = "/var/tmp/qrel/dev/" + std::string(102, 'n');
    // 18 characters of directory plus 102 of name. Linux leaves 108 bytes for the path in a Unix
    // socket address, so this one can't fit.
    ASSERT_EQ(longPath.size(), 120u);
    errno = 0;
    EXPECT_EQ(uni_open(longPath.c_str(), 0), -1);
    EXPECT_EQ(errno, ENAMETOOLONG);
    EXPECT_EQ(lines().back(), "warning Failed to connect " + longPath + ", errno is " +
                                  std::to_string(ENAMETOOLONG) + "\n");
}

}  // namespace user_ioctl_test
