#include "morv/device_finders/linux/device_finder_nvme/DeviceFinder_NVME.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "morv/connections/linux/connection_path_qrel/UserIoctl.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "sim/FakeDriverServer.h"
#include "sim/Rig.h"
#include "support/core/StringLogCapture.h"

namespace device_finder_nvme_test {

using namespace morv;
using device_finders::nvme::DeviceFinder;
using device_finders::nvme::DomainBusDeviceFunction;
using sim::SimNvmeNamespace;
using Devices = std::vector<std::unique_ptr<core::Device>>;
using Strings = std::vector<std::string>;

SimNvmeNamespace ns(uint32_t nsid) {
    SimNvmeNamespace each;
    each.nsid = nsid;
    return each;
}

std::string text(const core::Device& device, const core::Property& definition) {
    return core::getPropertyString(device.getProperties(), definition);
}

uint32_t number(const core::Device& device, const core::Property& definition) {
    auto found = core::findProperty(device.getProperties(), definition.getKey());
    if (found == device.getProperties().end()) {
        return 0xDEADBEEF;
    }
    uint32_t value = 0;
    const core::Payload& bytes = found->second.getValue();
    for (uint32_t i = 0; i < bytes.getSize() && i < 4; ++i) {
        value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    }
    return value;
}

std::map<std::string, std::string> bindings(core::Device& device) {
    return std::map<std::string, std::string>(device.getCommandSets().begin(), device.getCommandSets().end());
}

void ignoreLine(int, const std::string&) {}

class NvmeFinderTest : public ::testing::Test {
protected:
    Devices scan() {
        Devices devices;
        finder.scan(devices);
        return devices;
    }

    void remove(const std::string& path) { std::filesystem::remove_all(rig.tree().real(path)); }

    sim::Rig rig;
    test::StringLogCapture log;
    DeviceFinder finder;
};

TEST_F(NvmeFinderTest, NothingToFind) {
    EXPECT_TRUE(scan().empty());
    EXPECT_EQ(log.count("No devices found starting with 'nvme'"), 1);
    EXPECT_EQ(log.count("Making system call: "), 0);
}

TEST_F(NvmeFinderTest, ControllerWithTwoNamespaces) {
    sim::SimNvmeController& controller = rig.addNvmeDrive(0, {ns(1), ns(2)});
    Devices devices = scan();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(text(*devices[0], core::attributes::DevicePath()), "/dev/nvme0n1");
    EXPECT_EQ(text(*devices[1], core::attributes::DevicePath()), "/dev/nvme0n2");
    const std::map<std::string, std::string> expected{
        {"nvme::linux::driver", "nvme"}, {"NVME", "nvme_namespace"}, {"Block", "block::linux"}};
    for (auto& device : devices) {
        EXPECT_EQ(text(*device, core::attributes::AdminPath()), "/dev/nvme0");
        EXPECT_EQ(bindings(*device), expected);
        EXPECT_EQ(number(*device, core::attributes::SectorSize()), 4096u);
        EXPECT_EQ(number(*device, core::attributes::PCIBus()), 2u);
        EXPECT_EQ(number(*device, core::attributes::PCIDomain()), 0u);
        EXPECT_EQ(device->getProtocolIdentifiers().size(), 1u);
    }
    EXPECT_EQ(devices[0]->getCommandPath("nvme"), devices[1]->getCommandPath("nvme"));
    EXPECT_NE(devices[0]->getCommandPath("nvme_namespace"), devices[1]->getCommandPath("nvme_namespace"));

    // Opens: the controller plain, each namespace with direct I/O.
    Strings opens;
    for (const auto& open : rig.platform().opens()) {
        if ((open.flags & O_ACCMODE) == O_RDWR) {
            opens.push_back(open.path + " " + std::to_string(open.flags));
        }
    }
    EXPECT_EQ(opens, (Strings{"/dev/nvme0 " + std::to_string(0x81002), "/dev/nvme0n1 " + std::to_string(0x85002),
                              "/dev/nvme0n2 " + std::to_string(0x85002)}));
    // Identify on every node, the block size on each namespace node.
    for (uint32_t nsid : {0u, 1u, 2u}) {
        const auto& calls = controller.node(nsid)->calls();
        ASSERT_FALSE(calls.empty()) << nsid;
        EXPECT_EQ(calls[0].request, 0xC0504E47u) << nsid;
        bool blockSize = false;
        for (const auto& call : calls) {
            blockSize = blockSize || call.request == 0x80081270u;
        }
        EXPECT_EQ(blockSize, nsid != 0) << nsid;
    }
    EXPECT_EQ(log.count("Obtained the Domain:Bus:Device.Function : 0000:02:00.0"), 1);
    EXPECT_EQ(log.count("Making system call: "), 0);
}

// Without native multipath each of two controllers of one subsystem has a
// node of its own for a namespace they share: still one drive, listed through
// its lowest node, whose commands all go to that node's controller. Nodes
// whose drive cannot be told (no NQN, no NGUID or EUI64) are never merged.
TEST_F(NvmeFinderTest, NodesOfOneNamespaceThroughTwoControllersGiveOneDevice) {
    const std::string nqn = "nqn.2026-01.test.vaxel:subsystem.finder";
    struct Case {
        const char* name;
        unsigned firstNumber, secondNumber;
        std::string nqn;  // in each controller's subsysnqn; none when empty
        std::string secondSerial;
        uint32_t secondNsid;
        bool guid;  // both namespaces report one NGUID
        Strings devices;  // node@controller
    };
    const Case cases[] = {
        {"one subsystem, serial and namespace", 0, 1, nqn, "SIMSERIAL0001", 1, false, {"/dev/nvme0n1@/dev/nvme0"}},
        {"lowest node by its numbers", 10, 2, nqn, "SIMSERIAL0001", 1, false, {"/dev/nvme2n1@/dev/nvme2"}},
        {"the NQN of every unit, another serial", 0, 1, nqn, "SIMSERIAL0002", 1, false,
         {"/dev/nvme0n1@/dev/nvme0", "/dev/nvme1n1@/dev/nvme1"}},
        {"another namespace", 0, 1, nqn, "SIMSERIAL0001", 2, false,
         {"/dev/nvme0n1@/dev/nvme0", "/dev/nvme1n2@/dev/nvme1"}},
        {"no NQN, one NGUID", 0, 1, "", "SIMSERIAL0001", 1, true, {"/dev/nvme0n1@/dev/nvme0"}},
        {"no NQN, no NGUID or EUI64", 0, 1, "", "SIMSERIAL0001", 1, false,
         {"/dev/nvme0n1@/dev/nvme0", "/dev/nvme1n1@/dev/nvme1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Rig machine;
        SimNvmeNamespace firstSpace = ns(1);
        SimNvmeNamespace secondSpace = ns(c.secondNsid);
        if (c.guid) {
            firstSpace.namespaceGuid = {0x5A, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                        0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F};
            secondSpace.namespaceGuid = firstSpace.namespaceGuid;
        }
        machine.addNvmeDrive(c.firstNumber, {firstSpace});
        machine.addNvmeDrive(c.secondNumber, {secondSpace}).identity().serialNumber = c.secondSerial;
        if (!c.nqn.empty()) {
            for (unsigned number : {c.firstNumber, c.secondNumber}) {
                machine.tree().file("/sys/class/nvme/nvme" + std::to_string(number) + "/subsysnqn", c.nqn + "\n");
            }
        }
        Devices devices;
        DeviceFinder local;
        local.scan(devices);
        Strings found;
        for (const auto& device : devices) {
            found.push_back(text(*device, core::attributes::DevicePath()) + "@" +
                            text(*device, core::attributes::AdminPath()));
        }
        EXPECT_EQ(found, c.devices);
    }
}

// A namespace that two controllers reach is one drive: one device, whose
// NVMe commands go through the first controller's own node, never through
// the shared node that may pass each command to another controller.
TEST_F(NvmeFinderTest, NamespaceReachedThroughTwoControllersBecomesOneDevice) {
    for (bool privateNamespace : {false, true}) {
        SCOPED_TRACE(privateNamespace ? "second controller with a namespace of its own" : "shared namespace only");
        sim::Rig machine;
        test::StringLogCapture capture;
        auto controllers = machine.addSharedNamespace(0, 1);
        if (privateNamespace) {
            controllers.second->setNamespaces({ns(1), ns(2)});
            machine.tree().dir("/sys/class/nvme/nvme1/nvme1n2").node("/dev/nvme1n2");
            machine.platform().attach("/dev/nvme1n2", controllers.second->node(2));
        }
        Devices devices;
        DeviceFinder local;
        local.scan(devices);
        ASSERT_EQ(devices.size(), privateNamespace ? 2u : 1u);
        EXPECT_EQ(text(*devices[0], core::attributes::DevicePath()), "/dev/nvme0n1");
        EXPECT_EQ(text(*devices[0], core::attributes::AdminPath()), "/dev/nvme0");
        EXPECT_EQ(bindings(*devices[0]), (std::map<std::string, std::string>{
                                             {"NVME", "nvme"}, {"nvme::linux::driver", "nvme"}, {"Block", "block::linux"}}));
        // The namespace path stays for the namespace id of the shared node.
        EXPECT_TRUE(devices[0]->getCommandPath("nvme_namespace"));
        EXPECT_EQ(capture.count("Already had device path in use: /dev/nvme0n1. Not adding again for /dev/nvme1"), 1);
        if (privateNamespace) {
            EXPECT_EQ(text(*devices[1], core::attributes::DevicePath()), "/dev/nvme1n2");
            EXPECT_EQ(text(*devices[1], core::attributes::AdminPath()), "/dev/nvme1");
            EXPECT_EQ(bindings(*devices[1]).at("NVME"), "nvme_namespace");
        } else {
            EXPECT_EQ(capture.count("Every namespace of /dev/nvme1 is reached through another controller"), 1);
        }
    }
}

TEST_F(NvmeFinderTest, FailuresLeaveOutWhatDoesNotAnswer) {
    {
        SCOPED_TRACE("namespace test fails");
        sim::Rig local;
        log.clear();
        sim::SimNvmeController& controller = local.addNvmeDrive(0, {ns(1)});
        controller.node(1)->failNextIoctl(EIO);
        controller.node(1)->failNextIoctl(EIO);
        Devices devices;
        DeviceFinder().scan(devices);
        ASSERT_EQ(devices.size(), 1u);
        EXPECT_EQ(bindings(*devices[0]),
                  (std::map<std::string, std::string>{{"nvme::linux::driver", "nvme"}, {"Block", "block::linux"}}));
        EXPECT_EQ(log.count("Unable to communicate (nvme) with namespace node: /dev/nvme0n1"), 1);
    }
    {
        SCOPED_TRACE("controller does not open");
        sim::Rig local;
        log.clear();
        local.addNvmeDrive(0, {ns(1)});
        std::filesystem::remove(local.tree().real("/dev/nvme0"));
        local.tree().dir("/dev/nvme0");  // listed, but no node to open read-write
        Devices devices;
        DeviceFinder().scan(devices);
        EXPECT_TRUE(devices.empty());
        EXPECT_EQ(log.count("Unable to connect to /dev/nvme0"), 1);
    }
    {
        SCOPED_TRACE("controller answers no Identify");
        sim::Rig local;
        sim::SimNvmeController& controller = local.addNvmeDrive(0, {ns(1)});
        controller.failRequest(0xC0504E47, ENOTTY);
        controller.failRequest(0xC0484E41, ENOTTY);
        Devices devices;
        DeviceFinder().scan(devices);
        EXPECT_TRUE(devices.empty());
    }
}

TEST_F(NvmeFinderTest, NamespaceNodeThatDoesNotOpenGivesNoDevice) {
    rig.addNvmeDrive(0, {ns(1), ns(2)});
    // Listed in sysfs and readable, but the read-write open fails.
    remove("/dev/nvme0n2");
    rig.tree().dir("/dev/nvme0n2");
    Devices devices = scan();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(text(*devices[0], core::attributes::DevicePath()), "/dev/nvme0n1");
    EXPECT_EQ(log.count("Unable to connect to /dev/nvme0n2"), 1);

    // With no namespace node that opens, the controller gives no device.
    remove("/dev/nvme0n1");
    rig.tree().dir("/dev/nvme0n1");
    EXPECT_TRUE(scan().empty());
}

TEST_F(NvmeFinderTest, OpenChannelNodeWithoutControllerNumberIsControllerOnly) {
    sim::SimNvmeController controller;
    rig.tree().node("/dev/nvmeoc0");
    rig.platform().attach("/dev/nvmeoc0", controller.node(0));
    Devices devices = scan();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(log.count("Unable to get admin number from: /dev/nvmeoc0"), 1);
    EXPECT_EQ(bindings(*devices[0]),
              (std::map<std::string, std::string>{{"NVME", "nvme"}, {"nvme::linux::driver", "nvme"}}));
    EXPECT_FALSE(devices[0]->hasProperty(core::attributes::SectorSize()));
    EXPECT_EQ(text(*devices[0], core::attributes::AdminPath()), "/dev/nvmeoc0");
}

TEST_F(NvmeFinderTest, UserSpaceDriverSockets) {
    auto previous = connections::path_qrel::setSystemLogSink(&ignoreLine);
    sim::SimNvmeController& controller = rig.addNvmeController({ns(1)});
    sim::FakeDriverServer& server = rig.addDriverServer();
    server.addController("nvme0", controller);
    rig.tree().file("/var/tmp/qrel/dev/nvme0;touch x");
    Devices devices = scan();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(text(*devices[0], core::attributes::DevicePath()), "/var/tmp/qrel/dev/nvme0n1");
    EXPECT_EQ(text(*devices[0], core::attributes::AdminPath()), "/var/tmp/qrel/dev/nvme0");
    EXPECT_EQ(bindings(*devices[0]),
              (std::map<std::string, std::string>{{"nvme::linux::driver", "nvme"}, {"NVME", "nvme_namespace"}}));
    EXPECT_FALSE(devices[0]->hasProperty(core::attributes::PCIBus()));
    EXPECT_EQ(log.count("Connecting to (qrel)/var/tmp/qrel/dev/nvme0n1"), 1);
    for (const auto& message : server.messages()) {
        EXPECT_EQ(message.socket.find(';'), std::string::npos);
    }

    // A directory others can write to is not used at all.
    devices.clear();
    log.clear();
    ::chmod(rig.tree().real("/var/tmp/qrel/dev").c_str(), 0775);
    std::ostringstream told;
    std::streambuf* standardError = std::clog.rdbuf(told.rdbuf());
    EXPECT_TRUE(scan().empty());
    std::clog.rdbuf(standardError);
    EXPECT_EQ(log.count("Ignoring /var/tmp/qrel/dev: unsafe owner or permissions"), 1);
    // The user learns why the drives behind it are missing.
    EXPECT_EQ(told.str(), std::string(program_invocation_short_name) +
                              ": ignoring driver socket folder /var/tmp/qrel/dev: writable by group or others\n");
    connections::path_qrel::setSystemLogSink(previous);
}

TEST_F(NvmeFinderTest, DriverSocketServedByAnotherUserIsNamedOnStandardError) {
    auto previous = connections::path_qrel::setSystemLogSink(&ignoreLine);
    sim::SimNvmeController& controller = rig.addNvmeController({ns(1)});
    sim::FakeDriverServer& server = rig.addDriverServer();
    server.addController("nvme6", controller);
    rig.platform().presentPeersAsAnotherUser(true);
    std::ostringstream told;
    std::streambuf* standardError = std::clog.rdbuf(told.rdbuf());

    EXPECT_TRUE(scan().empty());

    std::clog.rdbuf(standardError);
    EXPECT_EQ(told.str(), std::string(program_invocation_short_name) +
                              ": ignoring driver socket /var/tmp/qrel/dev/nvme6: peer runs as another user\n");
    EXPECT_TRUE(server.messages().empty());
    connections::path_qrel::setSystemLogSink(previous);
}

TEST_F(NvmeFinderTest, DriverSocketDeviceIdentifiesThroughTheDriver) {
    auto previous = connections::path_qrel::setSystemLogSink(&ignoreLine);
    sim::SimNvmeController& controller = rig.addNvmeController({ns(3)});
    controller.identity().modelNumber = "QREL MODEL 7";
    rig.addDriverServer().addController("nvme2", controller);
    Devices devices = scan();
    ASSERT_EQ(devices.size(), 1u);
    devices[0]->identify();
    EXPECT_EQ(text(*devices[0], core::attributes::ModelNumber()), "QREL MODEL 7");
    EXPECT_EQ(number(*devices[0], core::attributes::NamespaceId()), 3u);
    connections::path_qrel::setSystemLogSink(previous);
}

TEST_F(NvmeFinderTest, PciAddressOfTheControllersOwnFunction) {
    struct Case {
        std::string target;  // below /sys
        std::string record;  // expected, empty: none
        uint16_t domain, bus, device, function;
    };
    const Case cases[] = {
        {"devices/pci0000:00/0000:00:1b.0/0000:02:00.0/nvme/nvme0", "0000:02:00.0", 0, 2, 0, 0},
        {"devices/pci0000:00/0000:00:1b.0/0000:3b:00.0/nvme/nvme0", "0000:3B:00.0", 0, 59, 0, 0},
        {"devices/pci0000:00/0000:00:01.1/0000:01:00.0/0000:02:01.0/0000:03:00.0/nvme/nvme0", "0000:03:00.0", 0, 3,
         0, 0},
        {"devices/pci0000:00/0000:00:1d.0/nvme/nvme0", "0000:00:1D.0", 0, 0, 0x1D, 0},
        {"devices/pci10000:00/10000:00:02.7/nvme/nvme0", "0000:00:02.7", 0, 0, 2, 7},
        {"devices/virtual/nvme-subsystem/nvme0", "", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        sim::Rig local;
        log.clear();
        local.tree().dir("/sys/" + c.target).symlink("/sys/class/nvme/nvme0", "../../" + c.target);
        std::vector<DomainBusDeviceFunction> found = DeviceFinder().getDomainBusDeviceFunction("/dev/nvme0");
        if (c.record.empty()) {
            EXPECT_TRUE(found.empty());
            EXPECT_EQ(log.count("Could not obtain the domain/bus/device/function... regex_match() failed"), 1);
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].domain, c.domain);
        EXPECT_EQ(found[0].bus, c.bus);
        EXPECT_EQ(found[0].device, c.device);
        EXPECT_EQ(found[0].function, c.function);
        EXPECT_EQ(log.count("Obtained the Domain:Bus:Device.Function : " + c.record), 1);
    }
    // A link that leads nowhere.
    rig.tree().symlink("/sys/class/nvme/nvme5", "../../devices/missing");
    EXPECT_TRUE(finder.getDomainBusDeviceFunction("/dev/nvme5").empty());
    EXPECT_EQ(log.count("Could not obtain the domain/bus/device/function... read_symlink(/sys/class/nvme/nvme5) failed: "),
              1);
}

TEST_F(NvmeFinderTest, LogicalScanListsPartitionsInOrder) {
    rig.addNvmeDrive(0, {ns(1)});
    rig.tree()
        .file("/sys/class/block/nvme0n1/nvme0n1p2/partition", "2\n")
        .file("/sys/class/block/nvme0n1/nvme0n1p1/partition", "1\n")
        .dir("/sys/class/block/nvme0n1/nvme0n1px")
        .dir("/sys/class/block/nvme0n1/nvme0n1p3");  // no partition file
    finder.setScanLogicalDevices(true);
    Devices devices;
    devices.push_back(std::make_unique<core::Device>());
    core::Device* earlier = devices[0].get();
    finder.scan(devices);
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].get(), earlier);
    ASSERT_EQ(devices[1]->getPartitions().size(), 2u);
    EXPECT_EQ(core::getPropertyString(devices[1]->getPartitions()[0], core::attributes::Path()), "/dev/nvme0n1p1");
    EXPECT_EQ(core::getPropertyString(devices[1]->getPartitions()[1], core::attributes::Path()), "/dev/nvme0n1p2");

    // Copies carry the settings.
    std::unique_ptr<core::DeviceFinder> copy = finder.clone();
    EXPECT_TRUE(dynamic_cast<DeviceFinder&>(*copy).getScanLogicalDevices());
    EXPECT_EQ(copy->getName(), "NVME");
}

TEST_F(NvmeFinderTest, LogicalScanSkipsControllerOnlyDevicesAndEmptyScans) {
    finder.setScanLogicalDevices(true);
    EXPECT_TRUE(scan().empty());
    EXPECT_EQ(log.count("for partitions"), 0);

    rig.addNvmeDrive(0, {});
    // The namespace's partitions are not the controller-only device's.
    rig.tree().file("/sys/class/block/nvme0n1/nvme0n1p1/partition", "1\n");
    Devices devices = scan();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_TRUE(devices[0]->getPartitions().empty());
}

}  // namespace device_finder_nvme_test
