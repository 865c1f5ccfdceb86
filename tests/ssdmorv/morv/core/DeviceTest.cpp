/*
 * Exercises Device through fake paths, connections and identifiers, so no hardware is needed. A
 * command is routed from its command set name to a path name and then to the path itself, and the
 * resulting record is both returned and kept in the device's history. The other tests cover
 * identification, the partition check, time-outs, path testing, copying and attribute lookup.
 * Paths are shared with the device, so a test can script a fake before a call and read what it
 * received afterwards.
 */
#include "morv/core/Device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "support/core/FakeCommandPath.h"
#include "support/core/FakeConnection.h"
#include "support/core/FakeIdentifiers.h"
#include "support/core/FakeProtocolResult.h"
#include "support/core/TestQueueableCommand.h"

namespace {

using morv::core::CommandResult;
using morv::core::Device;
using morv::core::Payload;
using morv::core::Property;
using morv::test::FakeCommandPath;
using morv::test::FakeConnection;
using morv::test::IdentifierScript;
using morv::test::TestQueueableCommand;
namespace attributes = morv::core::attributes;
namespace status = morv::core::status;

// Adds a path with its own connection and binds the command set to it by name. The returned
// pointer refers to the same object the device uses, so later scripting or time-out changes are
// seen on both sides. Calling it again with the default set moves that binding to the newer path,
// while the earlier paths stay in the device.
std::shared_ptr<FakeCommandPath> boundPath(Device& device, const std::string& name,
                                           const std::string& commandSet = "TEST") {
    auto path = std::make_shared<FakeCommandPath>(name, std::make_shared<FakeConnection>());
    device.addCommandPath(path);
    device.setCommandSet(commandSet, name);
    return path;
}

TEST(Device, CommandSetWithoutAUsablePathGivesCode35) {
    struct Case {
        const char* what;
        bool bind;
        bool addPath;
    };
    // Routing has two steps that can fail: the set may have no binding, or the binding may name a
    // path that was never added. Both must end in the same status.
    for (const Case& c : {Case{"unbound set", false, true}, Case{"bound to a missing path", true, false},
                          Case{"no path at all", false, false}}) {
        SCOPED_TRACE(c.what);
        Device device;
        if (c.addPath) {
            device.addCommandPath(std::make_shared<FakeCommandPath>("nvme"));
        }
        if (c.bind) {
            device.setCommandSet("TEST", "nvme");
        }
        Payload input(8);
        CommandResult record = device.sendCommand(TestQueueableCommand("Identify"), input);
        EXPECT_TRUE(record.getStatus().is(0, 35));
        EXPECT_EQ(record.getStatus().getMessage(), "Device does not support this command set.");
        // A command that could not be routed still gives a full account of what was asked: the
        // record holds the command and the input, but no path, output or start time, as nothing
        // was run.
        ASSERT_NE(record.getCommand(), nullptr);
        EXPECT_EQ(record.getCommand()->getName(), "Identify");
        EXPECT_EQ(record.getInputPayload().getData(), input.getData());
        EXPECT_EQ(record.getCommandPath(), nullptr);
        EXPECT_EQ(record.getOutputPayload().getSize(), 0u);
        EXPECT_TRUE(record.getStartTime().is_not_a_date_time());
        EXPECT_FALSE(record.getQuietXml());
        // The failed attempt goes into the history too, so a caller can find it there as well as
        // in the return value.
        ASSERT_EQ(device.getCommandHistory().getSize(), 1);
        EXPECT_TRUE(device.getCommandHistory().back().getStatus().is(0, 35));
    }
}

TEST(Device, BoundSetGoesThroughItsPath) {
    Device device;
    device.setProperty(Property(attributes::DevicePath(), std::string("/dev/nvme0")));
    auto path = boundPath(device, "nvme");
    CommandResult scripted;
    // A non-success status is scripted because a default one could hide a result that was lost on
    // the way back from the path.
    scripted.setStatus(status::nvmeCommandReportedProblem());
    scripted.setOutputPayload(Payload(16));
    scripted.setProtocolResult(morv::test::FakeProtocolResult("completion"));
    path->script(scripted);

    Payload input(4);
    CommandResult record = device.sendCommand(TestQueueableCommand("GetLogPage"), input);
    EXPECT_TRUE(record.getStatus().is(0, 25));
    EXPECT_EQ(record.getOutputPayload().getSize(), 16u);
    ASSERT_NE(record.getProtocolResult(), nullptr);
    ASSERT_NE(record.getCommandPath(), nullptr);
    // The record holds its own copy of the path, not the bound object, so the two are told apart
    // by address and matched by name.
    EXPECT_NE(record.getCommandPath().get(), path.get());
    EXPECT_EQ(record.getCommandPath()->getName(), "nvme");

    std::vector<morv::test::SentCommand> sent = path->sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "GetLogPage");
    EXPECT_EQ(sent[0].payload.getData(), input.getData());
    // The device hands its attributes to the path with the command, which is how the path learns
    // the device path to use.
    EXPECT_EQ(morv::core::getPropertyString(sent[0].properties, attributes::DevicePath()),
              "/dev/nvme0");

    // The one-argument form sends an empty payload.
    device.sendCommand(TestQueueableCommand("Identify"));
    EXPECT_EQ(path->sent().back().payload.getSize(), 0u);
}

TEST(Device, QuietFlagComesFromTheAttribute) {
    struct Case {
        const char* what;
        bool store;
        std::vector<uint8_t> value;
        bool quiet;
    };
    // Only a stored non-zero byte turns quiet on. An attribute that exists but has no value counts
    // as false, the same as a missing one.
    for (const Case& c : {Case{"byte 1", true, {1}, true}, Case{"byte 0", true, {0}, false},
                          Case{"empty value", true, {}, false}, Case{"absent", false, {}, false}}) {
        SCOPED_TRACE(c.what);
        Device device;
        boundPath(device, "nvme");
        if (c.store) {
            // The key is all lower case, so this also relies on attribute lookup ignoring case.
            Property quiet("commandresultquietxml", "Command Result Quiet Xml", "boolean");
            quiet.setValue(c.value.data(), static_cast<uint32_t>(c.value.size()));
            device.setProperty(quiet);
        }
        EXPECT_EQ(device.sendCommand(TestQueueableCommand("Identify")).getQuietXml(), c.quiet);
    }
}

TEST(Device, HistoryKeepsTheNewestRecord) {
    Device device;
    boundPath(device, "nvme");
    device.sendCommand(TestQueueableCommand("First"));
    device.sendCommand(TestQueueableCommand("Second"));
    // A new device keeps a single record, so the second command pushes out the first.
    ASSERT_EQ(device.getCommandHistory().getSize(), 1);
    EXPECT_EQ(device.getCommandHistory().front().getCommand()->getName(), "Second");

    device.setCommandHistorySize(3);
    device.sendCommand(TestQueueableCommand("Third"));
    // Raising the size keeps what is already stored: Second stays, Third joins it, and the count
    // is 2 of 3.
    EXPECT_EQ(device.getCommandHistory().getSize(), 2);
}

TEST(Device, IdentifyDerivesPhysicalSizeAndDeviceStatus) {
    struct Case {
        const char* what;
        bool hasMaximumLba;
        std::vector<uint8_t> maximumLba;
        const char* error;
        bool hasPhysicalSize;
        uint64_t physicalSize;
        const char* deviceStatus;
    };
    for (const Case& c : {
             // The bytes are little-endian: E7 03 is 0x03E7, or 999. That is the last block
             // address, so there are 999 + 1 = 1000 blocks of 512 bytes, giving 512000. An empty
             // value reads as 0 and gives (0 + 1) * 512 = 512.
             Case{"999 blocks", true, {0xE7, 0x03, 0, 0, 0, 0, 0, 0}, nullptr, true, 512000, "Healthy"},
             Case{"empty MaximumLBA", true, {}, "", true, 512, "Healthy"},
             Case{"no MaximumLBA", false, {}, "Bad", false, 0, "Bad"},
         }) {
        SCOPED_TRACE(c.what);
        Device device;
        if (c.hasMaximumLba) {
            Property maximum = attributes::MaximumLBA();
            maximum.setValue(c.maximumLba.data(), static_cast<uint32_t>(c.maximumLba.size()));
            device.setProperty(maximum);
        }
        // Null means the attribute is never set, while "" sets it to an empty string. Both must
        // lead to Healthy; only a non-empty text replaces it.
        if (c.error != nullptr) {
            device.setProperty(Property(attributes::ErrorString(), std::string(c.error)));
        }
        EXPECT_TRUE(device.identify().is(0, 0));
        // No case sets a sector size, so the 4-byte 512 seen here is filled in by identify().
        EXPECT_EQ(device.getProperty(attributes::SectorSize()).getSize(), 4u);
        EXPECT_EQ(device.getProperty(attributes::SectorSize()).getUint64(), 512u);
        EXPECT_EQ(morv::core::getPropertyString(device.getProperties(), attributes::DeviceStatus()),
                  c.deviceStatus);
        // Without a maximum address no size is stored at all, rather than a size of 0 that could
        // be mistaken for a real one.
        EXPECT_EQ(device.hasProperty(attributes::PhysicalSize()), c.hasPhysicalSize);
        if (c.hasPhysicalSize) {
            Property size = device.getProperty(attributes::PhysicalSize());
            EXPECT_EQ(size.getSize(), 8u);
            EXPECT_EQ(size.getUint64(), c.physicalSize);
        }
    }
}

TEST(Device, IdentifyRunsProtocolIdentifiersChildrenThenProductIdentifiers) {
    // One journal is shared by all the identifiers, including the child's, so it records the order
    // across both devices. Being held by pointer, it stays common even where identifiers or
    // devices are copied.
    auto journal = std::make_shared<std::vector<std::string>>();
    Device child;
    child.addProtocolIdentifier(
        morv::test::FakeProtocolIdentifier(IdentifierScript{"child", {}, false, journal}));

    Device device;
    // Added before the protocol identifiers but expected to run last, which proves that the kind
    // of identifier decides the order, not the order of these calls.
    device.addProductIdentifier(morv::test::FakeProductIdentifier(IdentifierScript{
        "product", {Property(attributes::ErrorString(), std::string("Unknown product"))}, true,
        journal}));
    device.addProtocolIdentifier(morv::test::FakeProtocolIdentifier(IdentifierScript{
        "ata", {Property(attributes::SerialNumber(), std::string("S1"))}, true, journal}));
    device.addProtocolIdentifier(
        morv::test::FakeProtocolIdentifier(IdentifierScript{"nvme", {}, true, journal}));
    device.addChildDevice(child);

    EXPECT_TRUE(device.identify().is(0, 0));
    EXPECT_EQ(*journal, (std::vector<std::string>{"ata", "nvme", "child", "product"}));
    EXPECT_EQ(morv::core::getPropertyString(device.getProperties(), attributes::SerialNumber()), "S1");
    // The error text comes from the product identifier, the last step in the journal, so the
    // device status must be worked out after that step.
    EXPECT_EQ(morv::core::getPropertyString(device.getProperties(), attributes::DeviceStatus()),
              "Unknown product");
}

TEST(Device, CheckForPartitions) {
    {
        Device device;
        auto connection = std::make_shared<FakeConnection>();
        device.addCommandPath(std::make_shared<FakeCommandPath>("nvme", connection));
        // An empty partition entry is enough: the check looks at whether the list has entries and
        // answers 2 without asking the connection.
        device.addPartition({});
        EXPECT_TRUE(device.checkForPartitions().is(0, 2));
        EXPECT_EQ(connection->partitionCalls, 0);
    }
    struct Case {
        const char* what;
        // One answer per path. The walk stops at the first path that reports partitions, so in the
        // first case the third connection is not called. In the second case a failed check does
        // not end the walk, and the result is 3 once no path has reported any.
        std::vector<morv::core::Status> answers;  // by path name order
        int expected;
        std::vector<int> calls;
    };
    for (const Case& c :
         {Case{"second path has partitions", {status::deviceHasNoPartitions(), status::deviceHasPartitions(),
                                              status::deviceHasPartitions()}, 2, {1, 1, 0}},
          Case{"no path has any", {status::partitionCheckFailed(), status::deviceHasNoPartitions(),
                                   status::deviceHasNoPartitions()}, 3, {1, 1, 1}}}) {
        SCOPED_TRACE(c.what);
        Device device;
        std::vector<std::shared_ptr<FakeConnection>> connections;
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            connections.push_back(std::make_shared<FakeConnection>());
            connections.back()->partitionAnswer = c.answers[i];
            // The numbered names sort in the same order as the index, which keeps answers,
            // connections and expected calls lined up.
            device.addCommandPath(
                std::make_shared<FakeCommandPath>("path" + std::to_string(i), connections.back()));
        }
        EXPECT_TRUE(device.checkForPartitions().is(0, c.expected));
        for (std::size_t i = 0; i < c.calls.size(); ++i) {
            EXPECT_EQ(connections[i]->partitionCalls, c.calls[i]) << i;
        }
    }
    Device bare;
    // With no path to ask, the answer is also 3 rather than an error of its own.
    EXPECT_TRUE(bare.checkForPartitions().is(0, 3));
}

TEST(Device, TimeoutHelpers) {
    Device device;
    // The fallbacks differ when there is no path: 60 for a named set in seconds, 0 for the same
    // set in nanoseconds, and -1 when no set is named.
    EXPECT_EQ(device.getTimeout("TEST"), 60);
    EXPECT_EQ(device.getTimeoutNanoseconds("TEST"), 0);
    EXPECT_EQ(device.getTimeout(), -1);

    auto nvme = boundPath(device, "nvme", "NVME");
    auto scsi = boundPath(device, "scsi::sg", "SCSI");
    device.setCommandSet("ATA", "ata::scsi_sg");  // bound to a path never added
    EXPECT_EQ(device.getTimeout("NVME"), 5);
    EXPECT_EQ(device.getTimeout("ATA"), 60);
    EXPECT_EQ(device.getTimeoutNanoseconds("ATA"), 0);

    // Without a set name the value goes to both paths. It is given in seconds and stored in
    // nanoseconds, so 30 becomes 30,000,000,000.
    device.setTimeout(int32_t(30));
    EXPECT_EQ(nvme->getTimeout(), 30000000000LL);
    EXPECT_EQ(scsi->getTimeout(), 30000000000LL);
    EXPECT_EQ(device.getTimeout(), 30);

    Device::TimeoutMap saved = device.getTimeouts();
    // Three sets are bound but only two paths exist, so the set without a path adds no entry.
    ASSERT_EQ(saved.size(), 2u);
    device.setTimeout(uint32_t(600), "NVME");
    // This set has no path to receive the value, and the checks below show that it does not leak
    // into the other paths.
    device.setTimeout(uint32_t(7), "ATA");
    EXPECT_EQ(device.getTimeout("NVME"), 600);
    EXPECT_EQ(device.getTimeout("SCSI"), 30);
    device.setTimeoutNanoseconds(1500000000LL);
    EXPECT_EQ(device.getTimeoutNanoseconds("SCSI"), 1500000000LL);
    // 1.5 s reads back as 2 in whole seconds, while the nanosecond getter keeps the exact value.
    EXPECT_EQ(device.getTimeout("SCSI"), 2);

    // Puts back the 30 s saved earlier, undoing both the change to one set and the later
    // nanosecond change.
    device.setTimeouts(saved);
    EXPECT_EQ(device.getTimeout("NVME"), 30);
    EXPECT_EQ(device.getTimeout("SCSI"), 30);
}

TEST(Device, TestCommandPathsNeedsEveryPath) {
    Device device;
    // A device without paths fails the test, even though no path has given a bad answer.
    EXPECT_FALSE(device.testCommandPaths());
    auto first = boundPath(device, "a");
    auto second = boundPath(device, "b");
    auto third = boundPath(device, "c");
    EXPECT_TRUE(device.testCommandPaths());
    second->setTestAnswer(false);
    EXPECT_FALSE(device.testCommandPaths());
    // Paths are visited in name order. The first run asks a, b and c; the second stops at b, so a
    // has been asked twice and c once.
    EXPECT_EQ(first->testCalls(), 2);
    EXPECT_EQ(third->testCalls(), 1);  // the walk stops at the first false
}

TEST(Device, CopyDeepCopiesChildrenAndSharesPaths) {
    Device child;
    child.setProperty(Property(attributes::SerialNumber(), std::string("CHILD")));
    Device device;
    auto path = boundPath(device, "nvme");
    device.addChildDevice(child);
    device.addPartition({});
    device.setProperty(Property(attributes::DevicePath(), std::string("/dev/nvme0n1")));

    Device copy(device);
    ASSERT_EQ(copy.getChildDevices().size(), 1u);
    // The child must be a new object with equal content, so that changes to a child of the copy do
    // not reach the original.
    EXPECT_NE(copy.getChildDevices()[0].get(), device.getChildDevices()[0].get());
    EXPECT_EQ(morv::core::getPropertyString(copy.getChildDevices()[0]->getProperties(),
                                            attributes::SerialNumber()),
              "CHILD");
    // Paths are the opposite of children: both devices point at the same object.
    EXPECT_EQ(copy.getCommandPath("nvme").get(), path.get());
    EXPECT_EQ(copy.getCommandSets(), device.getCommandSets());
    EXPECT_EQ(copy.getPartitions().size(), 1u);

    // A time-out set through one copy is seen by the other.
    copy.setTimeout(int32_t(9));
    EXPECT_EQ(device.getTimeout("TEST"), 9);

    Device assigned;
    // Two children are put in first so that the count of 1 after the assignment shows replacement;
    // appending would give 3.
    assigned.addChildDevice(Device());
    assigned.addChildDevice(Device());
    assigned = device;
    EXPECT_EQ(assigned.getChildDevices().size(), 1u);
}

TEST(Device, AttributeAccessIgnoresCase) {
    Device device;
    Property serial("serialnumber", "Serial Number", "string");
    serial.setString("abc");
    device.setProperty(serial);
    EXPECT_TRUE(device.hasProperty(attributes::SerialNumber()));
    EXPECT_EQ(device.getProperty(attributes::SerialNumber()).toString(), "abc");
    // Asking for a missing attribute gives back its key with no value. It does not store anything
    // either, since the map is empty once the serial number is removed.
    Property missing = device.getProperty(attributes::ModelNumber());
    EXPECT_EQ(missing.getKey(), "ModelNumber");
    EXPECT_EQ(missing.getSize(), 0u);
    device.removeProperty(attributes::SerialNumber());
    EXPECT_FALSE(device.hasProperty(attributes::SerialNumber()));
    EXPECT_TRUE(device.getProperties().empty());

    // A null path is ignored, so the path map does not gain an entry that later calls would have
    // to guard against.
    device.addCommandPath(nullptr);
    EXPECT_TRUE(device.getCommandPaths().empty());
    device.setCommandSet("NVME", "nvme");
    // Support depends on the binding alone: no path named nvme was added here.
    EXPECT_TRUE(device.supportsCommandSet("NVME"));
    device.removeCommandSet("NVME");
    // The second call checks that removing a set that is already gone does no harm.
    device.removeCommandSet("NVME");
    EXPECT_FALSE(device.supportsCommandSet("NVME"));
}

}  // namespace
