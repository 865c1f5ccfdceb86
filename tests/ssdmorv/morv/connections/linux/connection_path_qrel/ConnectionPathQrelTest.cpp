/*
 * Exercises the connection that reaches an NVMe device through a driver's socket instead of a
 * device node. A fake driver server publishes a controller under /var/tmp/qrel/dev; the connection
 * opens a socket there and hands out `user_ioctl` as its ioctl function, which a command path then
 * uses unchanged. The number of connections and the messages kept by the server show what really
 * left the process.
 */
#include "morv/connections/linux/connection_path_qrel/Connection_Path_QREL.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"
#include "morv/connections/linux/connection_path_qrel/UserIoctl.h"
#include "morv/core/PropertyMap.h"
#include "sim/FakeDriverServer.h"
#include "sim/Rig.h"
#include "support/core/Gate.h"
#include "support/core/StringLogCapture.h"

namespace connection_path_qrel_test {

using namespace morv;
using connections::path_qrel::Connection;

// Discards the lines meant for the system log, so running the tests doesn't write to it.
void ignoreLine(int, const std::string&) {}

// `server` and `controller` are references obtained from `rig`, so `rig` must stay declared before
// them. The system log sink is global to the process; the old one is kept and put back for later
// tests.
class QrelConnectionTest : public ::testing::Test {
protected:
    QrelConnectionTest()
        : server(rig.addDriverServer()),
          controller(rig.addNvmeController()),
          previousSink(connections::path_qrel::setSystemLogSink(&ignoreLine)) {
        server.addController("nvme0", controller);
    }
    ~QrelConnectionTest() override { connections::path_qrel::setSystemLogSink(previousSink); }

    sim::Rig rig;
    sim::FakeDriverServer& server;
    sim::SimNvmeController& controller;
    connections::path_qrel::SystemLogSink previousSink;
};

TEST_F(QrelConnectionTest, OpensASocketOnceAndItsCloneIsNotConnected) {
    Connection connection("/var/tmp/qrel/dev/nvme0n1");
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(connection.getIoctlFunction(), &user_ioctl);
    ASSERT_EQ(connection.open().getCode(), 0);
    EXPECT_TRUE(connection.isOpen());
    const int descriptor = connection.getFileDescriptor();
    EXPECT_GT(descriptor, 0);
    // The server accepts in the background, so the count may lag behind a successful open.
    ASSERT_TRUE(test::eventually([&] { return server.connections() == 1u; }));

    EXPECT_EQ(connection.open().getCode(), 0);
    EXPECT_EQ(connection.getFileDescriptor(), descriptor);

    std::unique_ptr<core::Connection> copy = connection.clone();
    auto* qrel = dynamic_cast<Connection*>(copy.get());
    ASSERT_NE(qrel, nullptr);
    EXPECT_FALSE(qrel->isOpen());
    EXPECT_EQ(qrel->getPath(), "/var/tmp/qrel/dev/nvme0n1");
    EXPECT_EQ(qrel->getIoctlFunction(), &user_ioctl);

    core::Status partitions = connection.checkForPartitions();
    EXPECT_EQ(partitions.getCategory(), 0);
    // Code 3 in category 0 comes back although no sysfs entry was set up here.
    EXPECT_EQ(partitions.getCode(), 3);
    // Still one: the repeated open, the clone and the partition check made no connection of their
    // own.
    EXPECT_EQ(server.connections(), 1u);
}

TEST_F(QrelConnectionTest, SomethingThatIsNoSocketDoesNotOpen) {
    test::StringLogCapture log;
    // A plain node, not a socket. The status carries the -1 that `uni_open` returned, while the
    // stored descriptor stays at 0, the value for closed.
    rig.tree().node("/dev/nvme0");
    Connection connection("/dev/nvme0");
    core::Status status = connection.open();
    EXPECT_EQ(status.getCategory(), 1);
    EXPECT_EQ(status.getCode(), -1);
    EXPECT_EQ(status.getMessage(), "Failed to open connection.");
    EXPECT_EQ(connection.getFileDescriptor(), 0);
    EXPECT_EQ(log.count("uni_open error: -1"), 1);
}

TEST_F(QrelConnectionTest, NvmePathTalksToTheDriverWithTheOlderRequests) {
    auto connection = std::make_shared<Connection>("/var/tmp/qrel/dev/nvme0");
    ASSERT_EQ(connection->open().getCode(), 0);
    command_paths::nvme::CommandPath path(connection);
    core::PropertyMap properties;
    // The test probes with the 64-bit request first and falls back to the older one, so it
    // succeeds while `getUse64Ioctls` ends up false.
    EXPECT_TRUE(path.test(properties));
    EXPECT_FALSE(path.getUse64Ioctls());
    // The 64-bit request was refused locally; only the older one went out.
    auto messages = server.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].request, 0xC0484E41u);
}

}  // namespace connection_path_qrel_test
