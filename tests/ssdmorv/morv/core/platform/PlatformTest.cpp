/*
 * Tests the layer that stands between the program and the operating system, both in its real form
 * and in a simulated one. The real platform is given the root of a temporary fixture tree and puts
 * that root in front of the paths it receives, so tests can use names such as /dev/sg0 without
 * touching the machine's own. The later tests create a Rig, which makes a simulated platform the
 * current one for as long as it lives. Free functions for sleeping and ioctl then go through it,
 * and its records show what was asked. A tree is deleted when its object ends, so it has to
 * outlive the platform calls that use it.
 */
#include "morv/core/platform/Platform.h"

#include "morv/core/DateTime.h"
#include "morv/core/platform/SystemPlatform.h"
#include "sim/FixtureTree.h"
#include "sim/Rig.h"
#include "sim/SimDevice.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using morv::platform::SystemPlatform;
using morv::sim::FixtureTree;
using Names = std::vector<std::string>;

TEST(SystemPlatform, ListsEntriesInByteOrderWithoutDots) {
    FixtureTree tree;
    // The names are chosen to tell byte order from other orders: "sg10" precedes "sg2" because '1'
    // is less than '2', capitals and '_' precede small letters, and the byte 0xC3 comes last,
    // which needs an unsigned comparison.
    for (const char* name : {"sg2", "sg10", "sg1", "Zeta", "alpha", "_x", "\xc3\xa9"}) {
        tree.file(std::string("/dev/") + name);
    }
    tree.dir("/dev/sub");
    SystemPlatform platform(tree.root());
    // A successful call replaces what the vector held, so "stale" must vanish. A failed call
    // leaves it alone, as "kept" shows.
    Names names = {"stale"};
    ASSERT_TRUE(platform.listDirectory("/dev", names));
    EXPECT_EQ(names, (Names{"Zeta", "_x", "alpha", "sg1", "sg10", "sg2", "sub", "\xc3\xa9"}));
    names = {"kept"};
    EXPECT_FALSE(platform.listDirectory("/missing", names));
    EXPECT_EQ(names, Names{"kept"});
}

TEST(SystemPlatform, PathsLiveBelowTheRootPrefix) {
    FixtureTree tree;
    tree.file("/sys/class/block/sda/size", "1000\n")
        .dir("/sys/devices/pci0000:00/host0/block/sdb")
        .symlink("/sys/class/block/sdb", "../../devices/pci0000:00/host0/block/sdb")
        .symlink("/sys/class/block/abs", "/sys/devices/pci0000:00/host0/block/sdb");
    // The trailing slash on the root must make no difference: the canonical names below still
    // start with exactly one slash.
    SystemPlatform platform(tree.root() + "/");

    std::string content;
    ASSERT_TRUE(platform.readSmallFile("/sys/class/block/sda/size", content));
    EXPECT_EQ(content, "1000\n");

    // Link targets are given as the tree sees them: a relative one stays relative, and an absolute
    // one shows no trace of the root prefix.
    std::string target;
    ASSERT_TRUE(platform.readLink("/sys/class/block/sdb", target));
    EXPECT_EQ(target, "../../devices/pci0000:00/host0/block/sdb");
    ASSERT_TRUE(platform.readLink("/sys/class/block/abs", target));
    EXPECT_EQ(target, "/sys/devices/pci0000:00/host0/block/sdb");

    // Links and ".." are resolved first and the root is then taken off the front. For the root
    // directory itself that would leave nothing, so the answer has to be "/".
    std::string canonical;
    ASSERT_TRUE(platform.canonicalPath("/sys/class/block/sdb", canonical));
    EXPECT_EQ(canonical, "/sys/devices/pci0000:00/host0/block/sdb");
    ASSERT_TRUE(platform.canonicalPath("/sys/class/../class/block/sda/size", canonical));
    EXPECT_EQ(canonical, "/sys/class/block/sda/size");
    ASSERT_TRUE(platform.canonicalPath("/", canonical));
    EXPECT_EQ(canonical, "/");
    EXPECT_FALSE(platform.canonicalPath("/sys/missing", canonical));

    struct stat st {};
    // The same link is asked about twice: stat follows it to the directory, lstat describes the
    // link itself.
    EXPECT_EQ(platform.stat("/sys/class/block/sdb", st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(platform.lstat("/sys/class/block/sdb", st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(platform.stat("/sys/class/block/nothing", st), -1);
    EXPECT_EQ(errno, ENOENT);
}

// stat and lstat take the kernel's cached attributes; what they give must be
// what the system's stat and lstat give, field by field.
TEST(SystemPlatform, StatGivesWhatTheSystemsStatGives) {
    FixtureTree tree;
    tree.file("/data/file", std::string(5000, 'x')).dir("/data/folder").symlink("/data/link", "file");
    SystemPlatform platform(tree.root());
    struct Row {
        const char* path;
        bool followLink;
    };
    // The link is listed in both modes. Followed, it must report the 5000-byte file; not followed,
    // the link's own inode, mode and size.
    const Row rows[] = {{"/data/file", true}, {"/data/folder", true}, {"/data/link", true},
                        {"/data/link", false}, {"/data/folder", false}};
    const auto expectSame = [](const struct stat& expected, const struct stat& got) {
        EXPECT_EQ(expected.st_dev, got.st_dev);
        EXPECT_EQ(expected.st_ino, got.st_ino);
        EXPECT_EQ(expected.st_mode, got.st_mode);
        EXPECT_EQ(expected.st_nlink, got.st_nlink);
        EXPECT_EQ(expected.st_uid, got.st_uid);
        EXPECT_EQ(expected.st_gid, got.st_gid);
        EXPECT_EQ(expected.st_rdev, got.st_rdev);
        EXPECT_EQ(expected.st_size, got.st_size);
        EXPECT_EQ(expected.st_blksize, got.st_blksize);
        EXPECT_EQ(expected.st_blocks, got.st_blocks);
        EXPECT_EQ(expected.st_mtim.tv_sec, got.st_mtim.tv_sec);
        EXPECT_EQ(expected.st_mtim.tv_nsec, got.st_mtim.tv_nsec);
        EXPECT_EQ(expected.st_ctim.tv_sec, got.st_ctim.tv_sec);
    };
    for (const Row& row : rows) {
        // Failures inside expectSame point at the same lines for each row, so the trace adds the
        // path and the call that was compared.
        SCOPED_TRACE(std::string(row.path) + (row.followLink ? " stat" : " lstat"));
        const std::string real = tree.root() + row.path;
        struct stat expected {};
        struct stat got {};
        ASSERT_EQ(row.followLink ? ::stat(real.c_str(), &expected) : ::lstat(real.c_str(), &expected), 0);
        ASSERT_EQ(row.followLink ? platform.stat(row.path, got) : platform.lstat(row.path, got), 0);
        expectSame(expected, got);
    }
    // A character device: its own device number.
    SystemPlatform system("");
    // An empty root leaves paths unchanged, so this is the machine's own /dev/null. It gives
    // st_rdev a real device number to compare, which files and folders do not.
    struct stat expected {};
    struct stat got {};
    ASSERT_EQ(::stat("/dev/null", &expected), 0);
    ASSERT_EQ(system.stat("/dev/null", got), 0);
    EXPECT_TRUE(S_ISCHR(got.st_mode));
    expectSame(expected, got);
    // A missing path fails with the system's errno.
    errno = 0;
    EXPECT_EQ(platform.stat("/data/missing", got), -1);
    EXPECT_EQ(errno, ENOENT);
    // Cleared again so that the ENOENT left by stat cannot pass for one set by lstat.
    errno = 0;
    EXPECT_EQ(platform.lstat("/data/missing", got), -1);
    EXPECT_EQ(errno, ENOENT);
}

TEST(SystemPlatform, LinkOutOfTheRootHasNoCanonicalName) {
    FixtureTree tree;
    tree.dir("/sys");
    // Made with the system call and not through the fixture, so that the target really is /tmp
    // outside the tree.
    ASSERT_EQ(::symlink("/tmp", (tree.root() + "/sys/out").c_str()), 0);
    SystemPlatform platform(tree.root());
    // With no name below the root to give, the call fails and must leave the output string as it
    // was.
    std::string canonical = "unchanged";
    EXPECT_FALSE(platform.canonicalPath("/sys/out", canonical));
    EXPECT_EQ(canonical, "unchanged");
}

TEST(SystemPlatform, SmallFileReadsAreCapped) {
    FixtureTree tree;
    // The file is 100 bytes over the limit. Reading it still succeeds and gives the first
    // smallFileLimit bytes, so content of exactly that size may be incomplete.
    tree.file("/big", std::string(SystemPlatform::smallFileLimit + 100, 'x'));
    SystemPlatform platform(tree.root());
    std::string content;
    ASSERT_TRUE(platform.readSmallFile("/big", content));
    EXPECT_EQ(content.size(), SystemPlatform::smallFileLimit);
    EXPECT_FALSE(platform.readSmallFile("/none", content));
}

TEST(SystemPlatform, DescriptorsAndSocketsAreCloseOnExec) {
    FixtureTree tree;
    tree.node("/dev/sg0");
    SystemPlatform platform(tree.root());
    // Neither this call nor the socket call below asks for close-on-exec, so the flag found on the
    // descriptors must have been added by the platform.
    int fd = platform.open("/dev/sg0", O_RDWR);
    ASSERT_GT(fd, 0);
    EXPECT_EQ(platform.getDescriptorFlags(fd) & FD_CLOEXEC, FD_CLOEXEC);
    EXPECT_EQ(platform.close(fd), 0);
    // Asking about the closed descriptor must fail, which shows that close really released it.
    EXPECT_EQ(platform.getDescriptorFlags(fd), -1);

    int sock = platform.socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    EXPECT_EQ(platform.getDescriptorFlags(sock) & FD_CLOEXEC, FD_CLOEXEC);
    platform.close(sock);
}

TEST(SystemPlatform, SocketPathsAreMovedBelowTheRootAndNeverCut) {
    FixtureTree tree;
    tree.dir("/var/tmp/qrel/dev");
    const std::string real = tree.real("/var/tmp/qrel/dev/nvme0n1");
    // The server side uses plain system calls and the full path below the root, so the translation
    // of names is tested on the client side alone.
    int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a fixed array, so the length is checked before strcpy; a long temporary
    // directory then stops the test here instead of overrunning the array.
    ASSERT_LT(real.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, real.c_str());
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Nothing calls accept, because a Unix stream connect completes once it is queued. Both
    // connections made below stay waiting in this queue.
    ASSERT_EQ(::listen(server, 1), 0);

    SystemPlatform platform(tree.root());
    int client = platform.socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un target{};
    target.sun_family = AF_UNIX;
    std::strcpy(target.sun_path, "/var/tmp/qrel/dev/nvme0n1");
    ASSERT_EQ(platform.connect(client, reinterpret_cast<sockaddr*>(&target), sizeof target), 0);
    // Starts at an arbitrary number that the call has to overwrite. Both ends belong to this
    // process, so the peer's uid is its own effective uid.
    uid_t uid = 12345;
    ASSERT_TRUE(platform.getPeerUid(client, uid));
    EXPECT_EQ(uid, geteuid());
    sockaddr_un peer{};
    // Goes in as the size of the buffer and comes back as the length of the name, which the second
    // connect then passes on.
    socklen_t length = sizeof peer;
    EXPECT_EQ(platform.getPeerName(client, reinterpret_cast<sockaddr*>(&peer), &length), 0);
    // Named as the tree sees it, so that connecting to the name again reaches
    // the same socket.
    EXPECT_EQ(std::string(peer.sun_path), "/var/tmp/qrel/dev/nvme0n1");
    int again = platform.socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(platform.connect(again, reinterpret_cast<sockaddr*>(&peer), length), 0);
    platform.close(again);
    platform.close(client);

    // A root so long that the moved path cannot fit is refused.
    SystemPlatform deep(std::string(sizeof target.sun_path, 'r'));
    // The root alone is as long as sun_path, so no path fits behind it. The call must fail with
    // ENAMETOOLONG, since a shortened path could name a different socket.
    client = deep.socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(deep.connect(client, reinterpret_cast<sockaddr*>(&target), sizeof target), -1);
    EXPECT_EQ(errno, ENAMETOOLONG);
    deep.close(client);
    ::close(server);
}

TEST(SystemPlatform, ReadsWritesAndAsynchronousIo) {
    FixtureTree tree;
    tree.file("/dev/nvme0n1", std::string("0123456789abcdef"));
    SystemPlatform platform(tree.root());
    int fd = platform.open("/dev/nvme0n1", O_RDWR);
    ASSERT_GT(fd, 0);
    // Writing 2 bytes moves the file offset to 2, so the next read of 4 gives "2345". The bytes
    // are overwritten in place and the size stays 16.
    EXPECT_EQ(platform.write(fd, "XY", 2), 2);
    char head[4] = {};
    EXPECT_EQ(platform.read(fd, head, 4), 4);
    EXPECT_EQ(std::string(head, 4), "2345");
    struct stat st {};
    ASSERT_EQ(platform.fstat(fd, st), 0);
    EXPECT_EQ(st.st_size, 16);

    char buffer[6] = {};
    struct aiocb request {};
    request.aio_fildes = fd;
    request.aio_buf = buffer;
    request.aio_nbytes = sizeof buffer;
    // An asynchronous request carries its own offset and does not use the descriptor's. From 10,
    // six bytes reach the end of the 16-byte file: "abcdef".
    request.aio_offset = 10;
    ASSERT_EQ(platform.aioRead(&request), 0);
    const struct aiocb* list[] = {&request};
    const struct timespec timeout = {5, 0};
    // aioSuspend can also return on a timeout or a signal, so the state of the request decides
    // when to stop. The request and its buffer must stay alive until then.
    while (platform.aioError(&request) == EINPROGRESS) {
        platform.aioSuspend(list, 1, &timeout);
    }
    EXPECT_EQ(platform.aioError(&request), 0);
    // The result may be fetched once, and just after the request has left EINPROGRESS.
    EXPECT_EQ(platform.aioReturn(&request), 6);
    EXPECT_EQ(std::string(buffer, 6), "abcdef");

    char replacement[2] = {'Q', 'R'};
    struct aiocb writeRequest {};
    writeRequest.aio_fildes = fd;
    writeRequest.aio_buf = replacement;
    writeRequest.aio_nbytes = 2;
    writeRequest.aio_offset = 0;
    ASSERT_EQ(platform.aioWrite(&writeRequest), 0);
    const struct aiocb* writeList[] = {&writeRequest};
    while (platform.aioError(&writeRequest) == EINPROGRESS) {
        platform.aioSuspend(writeList, 1, &timeout);
    }
    EXPECT_EQ(platform.aioReturn(&writeRequest), 2);
    // Both requests have finished, so there is nothing left to cancel.
    EXPECT_EQ(platform.aioCancel(fd, nullptr), AIO_ALLDONE);
    platform.close(fd);
    std::string content;
    ASSERT_TRUE(platform.readSmallFile("/dev/nvme0n1", content));
    // The asynchronous write at offset 0 replaced the earlier "XY" with "QR"; the other 14 bytes
    // are as they were.
    EXPECT_EQ(content, "QR23456789abcdef");
}

TEST(SystemPlatform, RunsProgramsWithoutAShell) {
    SystemPlatform platform;
    Names lines;
    int status = -7;
    // A shell would split the argument at ';' and run $(id). Here it must come back unchanged as
    // one line, without the newline that echo adds. The status starts at -7, so the 0 must come
    // from the run.
    ASSERT_TRUE(platform.run({"echo", "a;b $(id)"}, lines, status, false));
    EXPECT_EQ(lines, Names{"a;b $(id)"});
    EXPECT_EQ(status, 0);
}

TEST(Platform, ScopedPlatformSwapsAndRestores) {
    // The addresses of the current platform are compared at each level, because the swaps nest
    // like a stack: each scope puts back what it found.
    morv::platform::Platform* before = &morv::platform::current();
    {
        morv::sim::Rig rig;
        EXPECT_EQ(&morv::platform::current(), &rig.platform());
        {
            // Declared before the scope object so that it is destroyed after it; the current
            // platform therefore never refers to a dead object.
            SystemPlatform inner;
            morv::platform::ScopedPlatform scoped(inner);
            EXPECT_EQ(&morv::platform::current(), &inner);
        }
        EXPECT_EQ(&morv::platform::current(), &rig.platform());
    }
    EXPECT_EQ(&morv::platform::current(), before);
}

TEST(Platform, SleepGoesThroughThePlatform) {
    morv::sim::Rig rig;
    // Returns at once although an hour is asked for. The 0 means no seconds were left unslept, and
    // the request appears in the platform's list.
    EXPECT_EQ(morv::core::sleepSeconds(3600), 0u);
    EXPECT_EQ(rig.platform().sleeps(), (std::vector<unsigned int>{3600}));
}

TEST(Platform, IoctlFunctionReachesTheAttachedDevice) {
    morv::sim::Rig rig;
    rig.tree().node("/dev/sg0").node("/dev/sg1");
    auto device = std::make_shared<morv::sim::SimDevice>();
    // A device is attached to sg0 alone; sg1 remains an ordinary file in the tree and serves as
    // the counterexample further down.
    rig.platform().attach("/dev/sg0", device);
    int fd = rig.platform().open("/dev/sg0", O_RDWR);
    int other = rig.platform().open("/dev/sg1", O_RDWR);
    ASSERT_GT(fd, 0);
    ASSERT_GT(other, 0);

    // _IOWR('N', 0x41, 72 bytes): the size comes from the request code.
    const unsigned long request = 0xC0484E41;
    // The size field of 0xC0484E41 is 0x48, which is 72, so the buffer must have at least that
    // many bytes.
    unsigned char command[72];
    for (int i = 0; i < 72; ++i) {
        // The bytes run from 1 to 72, all different and none zero, so a short or shifted copy
        // would show up in the comparison.
        command[i] = static_cast<unsigned char>(i + 1);
    }
    EXPECT_EQ(morv_platform_ioctl(fd, request, command), 0);
    ASSERT_EQ(device->calls().size(), 1u);
    EXPECT_EQ(device->calls()[0].request, request);
    EXPECT_EQ(device->calls()[0].structure, std::vector<uint8_t>(command, command + 72));

    // The failure applies to one call: the next returns -1 with EIO and the one after succeeds.
    // The failed call is recorded too, which makes three with the first.
    device->failNextIoctl(EIO);
    errno = 0;
    EXPECT_EQ(morv_platform_ioctl(fd, request, command), -1);
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(morv_platform_ioctl(fd, request, command), 0);
    EXPECT_EQ(device->calls().size(), 3u);

    // A descriptor on another node keeps the real ioctl: a regular file has none.
    EXPECT_EQ(morv_platform_ioctl(other, request, command), -1);
    EXPECT_EQ(errno, ENOTTY);
    EXPECT_EQ(device->calls().size(), 3u);

    rig.platform().close(fd);
    rig.platform().close(other);
}

TEST(SimulatedPlatform, JournalsFlagsAsPassedAndAnswersRunsFromItsTable) {
    morv::sim::Rig rig;
    rig.tree().node("/dev/nvme0n1");
    int fd = rig.platform().open("/dev/nvme0n1", O_RDWR | O_DIRECT | O_CLOEXEC);
    ASSERT_GT(fd, 0);  // the fixture file opens although its file system may refuse O_DIRECT
    rig.platform().close(fd);
    ASSERT_EQ(rig.platform().opens().size(), 1u);
    EXPECT_EQ(rig.platform().opens()[0].flags, O_RDWR | O_DIRECT | O_CLOEXEC);
    // The journal writes the flags in hexadecimal: on x86 Linux O_RDWR is 0x2, O_DIRECT 0x4000 and
    // O_CLOEXEC 0x80000, together 0x84002. Nodes created through the tree leave no entry.
    EXPECT_EQ(rig.platform().journal(),
              (Names{"open /dev/nvme0n1 0x84002", "close " + std::to_string(fd)}));

    // The answer is tied to the whole argument list and consists of the output lines followed by
    // the exit status.
    rig.platform().answerRun({"pvdisplay", "-c"}, {{"line one", "line two"}, 5});
    Names lines = {"x"};
    int status = 0;
    EXPECT_TRUE(morv::platform::current().run({"pvdisplay", "-c"}, lines, status, false));
    // Output lines are added behind what the vector already holds, unlike listDirectory, which
    // replaces it.
    EXPECT_EQ(lines, (Names{"x", "line one", "line two"}));
    EXPECT_EQ(status, 5);
    // A program without a prepared answer fails to run but is still recorded, so two runs are
    // counted.
    EXPECT_FALSE(morv::platform::current().run({"mount"}, lines, status, false));
    EXPECT_EQ(rig.platform().runs().size(), 2u);
}

TEST(FixtureTree, IsRemovedAtTheEnd) {
    // Kept outside the block because the path is still needed once the tree object is gone.
    std::string root;
    {
        FixtureTree tree;
        tree.file("/a/b/c", "x").symlink("/a/l", "b/c").node("/dev/sg0");
        root = tree.root();
        // access follows the link, so this shows that b/c resolves from /a to the file /a/b/c and
        // that the folders in between were created.
        EXPECT_EQ(::access((root + "/a/l").c_str(), R_OK), 0);
    }
    EXPECT_NE(::access(root.c_str(), F_OK), 0);
}

}  // namespace
