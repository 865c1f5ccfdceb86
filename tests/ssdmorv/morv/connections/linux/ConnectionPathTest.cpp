/*
 * Checks the connections that open a device node by path, in a plain and a direct variant, against
 * a simulated platform. A `Rig` supplies the file tree and records each open and close, so the
 * tests can assert which system calls were made as well as what was returned. A descriptor of 0
 * means there is none; open and close move a connection between the two states, and clones and
 * copies start without one. The last part builds small sysfs trees and checks partition detection,
 * which works from the path alone and needs no open connection.
 */
#include "morv/connections/linux/connection_path.h"

#include "morv/connections/linux/connection_path_direct.h"
#include "morv/core/Status.h"
#include "sim/Rig.h"
#include "sim/SimDevice.h"
#include "support/core/StringLogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace connection_path_test {

using morv::core::Status;
using morv::sim::Rig;
namespace path = morv::connections::path;
namespace path_direct = morv::connections::path_direct;
namespace status = morv::core::status;

// What differs between the two variants. `make` returns the base class, so one test body can run
// on both, and `flagsText` is the tail of the log line written at open.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<path::Connection>(const std::string&)> make;
    int flags;
    const char* flagsText;
};

// The two flag values differ by 0x4000: 0x81002 + 0x4000 = 0x85002. That is the O_DIRECT bit which
// the second text names in addition.
const Kind kinds[] = {
    {"path", [](const std::string& p) { return std::make_unique<path::Connection>(p); }, 0x81002,
     ") with O_RDWR | O_SYNC\n"},
    {"path_direct", [](const std::string& p) { return std::make_unique<path_direct::Connection>(p); }, 0x85002,
     ") with O_RDWR | O_SYNC | O_DIRECT\n"},
};

size_t count(const std::vector<std::string>& journal, const std::string& prefix) {
    size_t n = 0;
    for (const std::string& entry : journal) {
        // Adds 1 for a match and 0 otherwise. An entry shorter than the prefix doesn't match, and
        // an empty prefix would count every entry.
        n += entry.compare(0, prefix.size(), prefix) == 0;
    }
    return n;
}

TEST(ConnectionPath, OpensOnceWithItsFlagsAndLogsOnlyTheFirstTime) {
    for (const Kind& kind : kinds) {
        // A new rig for each variant starts the lists of opens and closes empty, so the counts
        // below belong to one connection.
        Rig rig;
        rig.tree().node("/dev/sg0");
        morv::test::StringLogCapture log;
        auto connection = kind.make("/dev/sg0");
        EXPECT_FALSE(connection->isOpen());
        // 0 stands for "no descriptor" here, not the -1 of the system call.
        EXPECT_EQ(connection->getFileDescriptor(), 0);

        EXPECT_EQ(connection->open(), status::completedSuccessfully()) << kind.name;
        EXPECT_TRUE(connection->isOpen());
        EXPECT_GT(connection->getFileDescriptor(), 0);
        EXPECT_NE(log.text().find(std::string("Calling ::open(/dev/sg0") + kind.flagsText), std::string::npos)
            << log.text();
        ASSERT_EQ(rig.platform().opens().size(), 1u);
        EXPECT_EQ(rig.platform().opens()[0].flags, kind.flags) << kind.name;

        const int fd = connection->getFileDescriptor();
        // With the log emptied and the descriptor remembered, a repeated open has to show that it
        // did nothing: same number, no text, still one recorded open.
        log.clear();
        EXPECT_EQ(connection->open(), status::completedSuccessfully());
        EXPECT_EQ(connection->getFileDescriptor(), fd);
        EXPECT_EQ(log.text(), "");
        EXPECT_EQ(rig.platform().opens().size(), 1u);

        EXPECT_EQ(connection->close(), status::completedSuccessfully());
        EXPECT_EQ(connection->getFileDescriptor(), 0);
        EXPECT_FALSE(connection->isOpen());
        EXPECT_EQ(rig.platform().closes(), std::vector<int>{fd});
    }
}

// No node is created in the tree, so the open fails with ENOENT. The status carries errno itself,
// 2, as its code, unlike a failed close, whose code is the call's return value.
TEST(ConnectionPath, MissingNodeFailsWithErrno) {
    for (const Kind& kind : kinds) {
        Rig rig;
        morv::test::StringLogCapture log;
        auto connection = kind.make("/dev/sg9");
        Status result = connection->open();
        EXPECT_EQ(result.getCategory(), 1) << kind.name;
        EXPECT_EQ(result.getCode(), 2);
        EXPECT_EQ(result.getMessage(), "Failed to open connection: (No such file or directory)");
        EXPECT_EQ(connection->getFileDescriptor(), 0);
        EXPECT_FALSE(connection->isOpen());
        EXPECT_NE(log.text().find("[error] "), std::string::npos);
        EXPECT_NE(log.text().find("open: ::open error: 2\n"), std::string::npos) << log.text();
    }
}

TEST(ConnectionPath, CloseWhenNeverOpenedMakesNoCall) {
    Rig rig;
    path::Connection connection("/dev/sg0");
    EXPECT_EQ(connection.close(), status::completedSuccessfully());
    // An empty journal shows that closing an unopened connection doesn't pass its 0 to the
    // platform, which would close standard input.
    EXPECT_TRUE(rig.platform().journal().empty());
}

TEST(ConnectionPath, DescriptorClosedBehindItsBack) {
    Rig rig;
    rig.tree().node("/dev/sg0");
    morv::test::StringLogCapture log;
    path::Connection connection("/dev/sg0");
    ASSERT_EQ(connection.open(), status::completedSuccessfully());
    const int fd = connection.getFileDescriptor();
    // Closed without the connection's knowledge. It still holds the number but must report itself
    // as not open, so `isOpen` can't rest on a non-zero value alone.
    ASSERT_EQ(::close(fd), 0);
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(connection.getFileDescriptor(), fd);

    Status result = connection.close();
    EXPECT_EQ(result.getCategory(), 1);
    EXPECT_EQ(result.getCode(), -1);
    EXPECT_EQ(result.getMessage(), "Failed to close connection.");
    // The number is dropped even though the close failed. Kept, it could later close an unrelated
    // file that had been given the same descriptor.
    EXPECT_EQ(connection.getFileDescriptor(), 0);
    EXPECT_NE(log.text().find("close: ::close error: -1\n"), std::string::npos) << log.text();
}

TEST(ConnectionPath, StaleDescriptorIsReopened) {
    Rig rig;
    rig.tree().node("/dev/sg0");
    path::Connection connection("/dev/sg0");
    ASSERT_EQ(connection.open(), status::completedSuccessfully());
    ::close(connection.getFileDescriptor());
    // Open returns early only for a live descriptor. Here the stored one is dead, so a second
    // platform open has to follow.
    EXPECT_EQ(connection.open(), status::completedSuccessfully());
    EXPECT_TRUE(connection.isOpen());
    EXPECT_EQ(rig.platform().opens().size(), 2u);
}

TEST(ConnectionPath, DestroyingAnOpenConnectionClosesOnce) {
    for (const Kind& kind : kinds) {
        Rig rig;
        rig.tree().node("/dev/nvme0n1");
        // Declared outside the block because it is compared after the connection is destroyed.
        int fd = 0;
        {
            auto connection = kind.make("/dev/nvme0n1");
            ASSERT_EQ(connection->open(), status::completedSuccessfully());
            fd = connection->getFileDescriptor();
        }
        EXPECT_EQ(rig.platform().closes(), std::vector<int>{fd}) << kind.name;
        // The trailing space keeps the prefix from matching a longer word. Together with the list
        // above it rules out a second close by the destructor.
        EXPECT_EQ(count(rig.platform().journal(), "close "), 1u);
    }
}

TEST(ConnectionPath, CloneIsTheSameClassAndPathButClosed) {
    Rig rig;
    rig.tree().node("/dev/sg0");
    for (const Kind& kind : kinds) {
        auto source = kind.make("/dev/sg0");
        ASSERT_EQ(source->open(), status::completedSuccessfully());
        const int fd = source->getFileDescriptor();
        std::unique_ptr<morv::core::Connection> copy = source->clone();
        // The cast to the base accepts both variants, so it proves only that this is a path
        // connection. The `typeid` comparison below is what catches a direct connection cloned as
        // a plain one.
        auto* typed = dynamic_cast<path::Connection*>(copy.get());
        ASSERT_NE(typed, nullptr);
        EXPECT_EQ(typeid(*copy), typeid(*source)) << kind.name;
        EXPECT_EQ(typed->getPath(), "/dev/sg0");
        EXPECT_FALSE(typed->isOpen());
        EXPECT_EQ(typed->getFileDescriptor(), 0);
        EXPECT_TRUE(source->isOpen());
        // The source must keep its descriptor. Were it shared, both destructors would close the
        // same number.
        EXPECT_EQ(source->getFileDescriptor(), fd);
        EXPECT_EQ(typed->getIoctlFunction(), source->getIoctlFunction());
    }
}

TEST(ConnectionPath, CopyFromTakesThePathOnly) {
    Rig rig;
    rig.tree().node("/dev/sg0");
    path::Connection source("/dev/sg0");
    ASSERT_EQ(source.open(), status::completedSuccessfully());
    path::Connection target("/dev/other");
    // The target's own path is replaced, while the open descriptor of the source isn't taken over.
    target.copyFrom(source);
    EXPECT_EQ(target.getPath(), "/dev/sg0");
    EXPECT_EQ(target.getFileDescriptor(), 0);
}

TEST(ConnectionPath, IoctlFunctionReachesTheSimulatedDevice) {
    Rig rig;
    rig.tree().node("/dev/sg0");
    auto device = std::make_shared<morv::sim::SimDevice>();
    // The device is attached to the node before the open, and calls on the resulting descriptor
    // are then delivered to it.
    rig.platform().attach("/dev/sg0", device);
    path::Connection connection("/dev/sg0");
    ASSERT_EQ(connection.open(), status::completedSuccessfully());
    unsigned char header[88] = {'S'};
    EXPECT_EQ(connection.getIoctlFunction()(connection.getFileDescriptor(), 0x2285, header), 0);
    ASSERT_EQ(device->calls().size(), 1u);
    EXPECT_EQ(device->calls()[0].request, 0x2285u);

    // Affects the next call only. The function pointer follows the ioctl convention: -1 is
    // returned and the reason is left in errno.
    device->failNextIoctl(EIO);
    EXPECT_EQ(connection.getIoctlFunction()(connection.getFileDescriptor(), 0x2285, header), -1);
    EXPECT_EQ(errno, EIO);
}

// Builds sysfs trees for two kinds of node. A SCSI generic node reaches its disk through links, a
// block device is found directly by name; in both, a partition is a subdirectory holding a
// `partition` file.
class PartitionCheck : public testing::Test {
protected:
    // A SCSI generic node whose disk sits below it, as sysfs lays it out.
    void scsiDisk(const std::string& sg, const std::string& disk, const std::vector<std::string>& partitions) {
        // Dropping "sg" leaves the number, so sg10 gets a device directory ending in 0:0:0:10.
        const std::string device = "/sys/devices/pci0000:00/host0/target0:0:0/0:0:0:" + sg.substr(2);
        rig.tree().node("/dev/" + sg).dir(device + "/scsi_generic/" + sg).dir(device + "/block/" + disk);
        // Link targets are relative to the directory holding the link: two levels up from
        // /sys/class/scsi_generic is /sys.
        rig.tree().symlink("/sys/class/scsi_generic/" + sg, "../../devices/pci0000:00/host0/target0:0:0/0:0:0:" +
                                                                sg.substr(2) + "/scsi_generic/" + sg);
        // From scsi_generic/sg0, two levels up is the device directory, so sg0/device/block/sda
        // leads to the disk.
        rig.tree().symlink(device + "/scsi_generic/" + sg + "/device", "../..");
        for (const std::string& partition : partitions) {
            rig.tree().file(device + "/block/" + disk + "/" + partition + "/partition", "1\n");
        }
    }
    // A block device in /sys/class/block with the given partitions.
    void blockDisk(const std::string& disk, const std::vector<std::string>& partitions) {
        rig.tree().node("/dev/" + disk).dir("/sys/class/block/" + disk);
        for (const std::string& partition : partitions) {
            rig.tree().file("/sys/class/block/" + disk + "/" + partition + "/partition", "1\n");
        }
    }
    // The connection is a temporary that is never opened.
    Status check(const std::string& node) { return path::Connection(node).checkForPartitions(); }

    Rig rig;
};

TEST_F(PartitionCheck, ReadsSysfsForEachKindOfNode) {
    // Names that are prefixes of one another get different answers: sg1 has no partitions while
    // sg10 has one. sdaa checks a disk name with more than one letter.
    scsiDisk("sg0", "sda", {"sda1", "sda2"});
    scsiDisk("sg1", "sdb", {});
    scsiDisk("sg10", "sdc", {"sdc1"});
    scsiDisk("sg2", "sdaa", {"sdaa1"});
    blockDisk("nvme0n1", {"nvme0n1p1"});
    blockDisk("nvme1n1", {});
    blockDisk("sdd", {});
    rig.tree().dir("/sys/class/block/sdd/queue");    // not a partition: no disk-name prefix
    rig.tree().dir("/sys/class/block/sdd/sdd_holder");  // prefix but no "partition" file
    rig.tree().node("/dev/nvme0");
    // Ends in the name of a partitioned disk but lies outside /dev, so matching on the last path
    // component alone would wrongly report partitions.
    rig.tree().file("/var/tmp/qrel/dev/nvme0n1");

    morv::test::StringLogCapture log;
    // Besides the disks built above, this covers a node that was never created, paths too short to
    // hold a device name, and a path that starts with /dev/ but leaves it again. Each of these
    // counts as having no partitions, not as an error.
    const std::pair<std::string, Status> cases[] = {
        {"/dev/sg0", status::deviceHasPartitions()},
        {"/dev/sg1", status::deviceHasNoPartitions()},
        {"/dev/sg10", status::deviceHasPartitions()},
        {"/dev/sg2", status::deviceHasPartitions()},
        {"/dev/nvme0n1", status::deviceHasPartitions()},
        {"/dev/nvme1n1", status::deviceHasNoPartitions()},
        {"/dev/sdd", status::deviceHasNoPartitions()},
        {"/dev/nvme0", status::deviceHasNoPartitions()},
        {"/dev/sg7", status::deviceHasNoPartitions()},
        {"/a", status::deviceHasNoPartitions()},
        {"", status::deviceHasNoPartitions()},
        {"/var/tmp/qrel/dev/nvme0n1", status::deviceHasNoPartitions()},
        {"/dev/../sys/class/block/nvme0n1", status::deviceHasNoPartitions()},
    };
    for (const auto& c : cases) {
        Status result = check(c.first);
        EXPECT_EQ(result, c.second) << c.first;
        EXPECT_EQ(result.getMessage(), c.second.getMessage()) << c.first;
    }
    path_direct::Connection direct("/dev/nvme0n1");
    EXPECT_EQ(direct.checkForPartitions(), status::deviceHasPartitions());
    EXPECT_EQ(log.text().find("Making system call: "), std::string::npos);
    // Detection reads sysfs directly: no program was run for any of the cases.
    EXPECT_TRUE(rig.platform().runs().empty());
}

}  // namespace connection_path_test
