/*
 * Exercises the scan that turns /dev/sg* nodes into Device objects, using a simulated machine in
 * place of real hardware. Apart from the clone and file reading checks at the end, a test builds a
 * Rig, adds drives or edits its file tree, sets options on the finder, scans, and then inspects
 * the devices. Captured log text and the requests a simulated drive received show which checks ran
 * and in what order. Files, mounts and options must be in place before the scan, and a log capture
 * has to exist by then to record it.
 */
#include "morv/device_finders/linux/device_finder_sg/DeviceFinder_SG.h"

#include "morv/core/AttributeHelpers.h"
#include "morv/core/CommandPath.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/protocol_identifiers/protocol_identifier_ata/ProtocolIdentifier_ATA.h"
#include "morv/protocol_identifiers/protocol_identifier_scsi/ProtocolIdentifier_SCSI.h"
#include "sim/Rig.h"
#include "support/core/FakeIdentifiers.h"
#include "support/core/StringLogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using morv::core::Device;
using morv::sim::Rig;
using morv::sim::SgNode;
namespace attributes = morv::core::attributes;
namespace sg = morv::device_finders::sg;

using Devices = std::vector<std::unique_ptr<Device>>;

std::string text(const Device& device, const morv::core::Property& definition) {
    return morv::core::getPropertyString(device.getProperties(), definition);
}

// Keeps the order of getPartitions, so comparing the result with a list checks the order of the
// partitions as well as their names.
std::vector<std::string> partitionPaths(const Device& device) {
    std::vector<std::string> paths;
    for (const morv::core::PropertyMap& partition : device.getPartitions()) {
        paths.push_back(morv::core::getPropertyString(partition, attributes::Path()));
    }
    return paths;
}

// Starts from an empty list, so the size of the result counts only what this one scan appended.
// Options must be set on the finder beforehand.
Devices scan(sg::DeviceFinder& finder) {
    Devices devices;
    finder.scan(devices);
    return devices;
}

// The text is used as given, so a caller that wants a line feed at the end of the type must
// include it. The other layout fields keep their defaults.
SgNode withType(const std::string& type) {
    SgNode layout;
    layout.type = type;
    return layout;
}

// Command paths, command sets and protocol identifiers are checked together, so a device that was
// left with just one of them does not pass as having no path.
bool hasNoPath(Device& device) {
    return !device.getCommandPath("ata::scsi_sg") && !device.getCommandPath("scsi::sg") &&
           !device.supportsCommandSet("ATA") && !device.supportsCommandSet("SCSI") &&
           device.getProtocolIdentifiers().empty();
}

// /dev/sda is present but is not an sg node, so it must not produce a device. Comparing the raw
// pointer shows that the scan appends to the caller's list and neither clears nor replaces what it
// holds.
TEST(DeviceFinderSg, NoNodesAppendsNothingAndKeepsWhatWasThere) {
    Rig rig;
    rig.tree().dir("/dev");
    rig.tree().node("/dev/sda");
    sg::DeviceFinder finder;
    Devices devices;
    devices.push_back(std::make_unique<Device>());
    Device* earlier = devices.front().get();
    finder.scan(devices);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices.front().get(), earlier);
}

TEST(DeviceFinderSg, OnlyTypeZeroWithLineFeedIsADisk) {
    struct Case {
        std::string type;
        bool disk;
    };
    // The line feed is optional, but otherwise the text has to match exactly: "00" equals zero as
    // a number and "0 " differs only by a space, yet both are refused. An empty type is refused
    // too.
    const Case cases[] = {{"0\n", true}, {"0", true}, {"0 ", false}, {"00", false}, {"5\n", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type '" + c.type + "'");
        Rig rig;
        rig.addScsiDisk(0, withType(c.type));
        sg::DeviceFinder finder;
        morv::test::StringLogCapture log;
        Devices devices = scan(finder);
        EXPECT_EQ(devices.size(), c.disk ? 1u : 0u);
        EXPECT_EQ(log.count("Checking device: sg0"), 1);
        // The message quotes the type as read. For the empty type the searched text is just the
        // fixed part of the message, which still has to occur once.
        EXPECT_EQ(log.count("Device is not a disk drive: " + c.type), c.disk ? 0 : 1);
    }
}

TEST(DeviceFinderSg, UnreadableTypeFileSkipsTheNode) {
    Rig rig;
    rig.addSataDrive(0);
    rig.addSataDrive(1);
    // Only the type file of the first drive goes away. The second drive must still be found as
    // /dev/sg1, which shows that a bad node is skipped without ending the scan.
    ASSERT_EQ(::unlink(rig.tree().real("/sys/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/type").c_str()),
              0);
    sg::DeviceFinder finder;
    morv::test::StringLogCapture log;
    Devices devices = scan(finder);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(text(*devices[0], attributes::DevicePath()), "/dev/sg1");
    // Nothing stands between the colon with its space and the line feed, so a type that cannot be
    // read is treated like an empty one.
    EXPECT_EQ(log.count("Device is not a disk drive: \n"), 1);
}

TEST(DeviceFinderSg, UsbDisksAreSkippedUnlessUsbScanningIsOn) {
    SgNode usb;
    usb.usb = true;
    {
        // Each block destroys its Rig before the next one is built, so the three setups do not
        // share files or drives.
        Rig rig;
        rig.addScsiDisk(0, usb);
        sg::DeviceFinder finder;
        morv::test::StringLogCapture log;
        EXPECT_TRUE(scan(finder).empty());
        EXPECT_EQ(log.count("Not adding. Device is a USB drive and USB scanning is not enabled"), 1);
    }
    {
        Rig rig;
        // The controller's name in capitals counts too.
        rig.addScsiDisk(0);
        // The type file has to exist under the new directory as well. Without it the node would be
        // dropped as not being a disk before its USB status mattered.
        rig.tree().file("/sys/devices/USB3/x/scsi_generic/sg0/device/type", "0\n");
        ASSERT_EQ(::unlink(rig.tree().real("/sys/class/scsi_generic/sg0").c_str()), 0);
        // The target is relative to /sys/class/scsi_generic, so it leads to
        // /sys/devices/USB3/x/scsi_generic/sg0. The layout itself is not marked as USB here, which
        // leaves the capitals in the link target as the only sign of it.
        rig.tree().symlink("/sys/class/scsi_generic/sg0", "../../devices/USB3/x/scsi_generic/sg0");
        sg::DeviceFinder finder;
        morv::test::StringLogCapture log;
        EXPECT_TRUE(scan(finder).empty());
        EXPECT_EQ(log.count("Not adding. Device is a USB drive and USB scanning is not enabled"), 1);
    }
    {
        Rig rig;
        rig.addScsiDisk(0, usb);
        sg::DeviceFinder finder;
        finder.setScanUsbDevices(true);
        morv::test::StringLogCapture log;
        EXPECT_EQ(scan(finder).size(), 1u);
        // One message covers both reasons for going on, so it also appears for a disk that is USB
        // when the option is on.
        EXPECT_EQ(log.count("Device is either not USB or USB scanning is enabled"), 1);
    }
}

TEST(DeviceFinderSg, UnreadableClassLinkSkipsTheNode) {
    Rig rig;
    rig.addScsiDisk(0);
    // A directory instead of the class link: the type reads, the link does not.
    ASSERT_EQ(::unlink(rig.tree().real("/sys/class/scsi_generic/sg0").c_str()), 0);
    // Reading sg0/device/type through the real directory still gives a disk, so the node gets as
    // far as the USB check. When that check cannot be made, the node is left out rather than taken
    // for a disk that is not USB.
    rig.tree().file("/sys/class/scsi_generic/sg0/device/type", "0\n");
    sg::DeviceFinder finder;
    morv::test::StringLogCapture log;
    EXPECT_TRUE(scan(finder).empty());
    EXPECT_EQ(log.count("Failed to check for USB status"), 1);
}

TEST(DeviceFinderSg, MissingNodeIsLeftOut) {
    Rig rig;
    rig.addScsiDisk(3);
    // Listed, but gone by the time it is looked at.
    ASSERT_EQ(::unlink(rig.tree().real("/dev/sg3").c_str()), 0);
    // A dangling link keeps the name sg3 in the directory listing, while following it finds
    // nothing.
    rig.tree().symlink("/dev/sg3", "sg3-gone");
    sg::DeviceFinder finder;
    morv::test::StringLogCapture log;
    EXPECT_TRUE(scan(finder).empty());
    EXPECT_EQ(log.count("Failed to find /dev/sg3\n"), 1);
    // The node is rejected before a device is created for it, so no half filled entry can reach
    // the list.
    EXPECT_EQ(log.count("Creating Drive object"), 0);
}

// A disk that answers neither command test is still reported, with its model, firmware and product
// identifiers but without a way to send commands. Callers therefore have to check for a path
// before using a device from the scan.
TEST(DeviceFinderSg, NodeWithoutWorkingPathIsStillAppended) {
    Rig rig;
    SgNode layout;
    // The leading spaces and the line feed test the trimming: "  M1\n" has to come out as "M1",
    // both in the property and in the log.
    layout.model = "  M1\n";
    layout.revision = "FW01\n";
    rig.addScsiDisk(0, layout);
    // A plain file answers neither SG_IO test.
    rig.platform().attach("/dev/sg0", std::make_shared<morv::sim::SimDevice>());
    morv::test::IdentifierScript script;
    script.name = "product";
    auto identifier = std::make_shared<morv::test::FakeProductIdentifier>(script);
    sg::DeviceFinder finder;
    finder.getProductIdentifiers().push_back(identifier);
    morv::test::StringLogCapture log;
    Devices devices = scan(finder);
    ASSERT_EQ(devices.size(), 1u);
    Device& device = *devices[0];
    EXPECT_EQ(text(device, attributes::DevicePath()), "/dev/sg0");
    EXPECT_EQ(text(device, attributes::ModelNumber()), "M1");
    EXPECT_EQ(text(device, attributes::Firmware()), "FW01");
    EXPECT_TRUE(hasNoPath(device));
    ASSERT_EQ(device.getProductIdentifiers().size(), 1u);
    // Comparing addresses shows that the device shares the finder's identifier object and did not
    // get a copy of it.
    EXPECT_EQ(device.getProductIdentifiers()[0].get(), identifier.get());
    EXPECT_EQ(log.count("Model: M1\n"), 1);
    EXPECT_EQ(log.count("Firmware: FW01\n"), 1);
    EXPECT_EQ(log.count("Found /dev/sg0"), 1);
}

TEST(DeviceFinderSg, NodeThatDoesNotOpenIsStillAppended) {
    Rig rig;
    rig.addScsiDisk(0);
    ASSERT_EQ(::unlink(rig.tree().real("/dev/sg0").c_str()), 0);
    // Unlike a dangling link, a directory does exist under this name, so the node is not left out
    // as missing. It just cannot serve as an sg device, and the result is a device without a path.
    rig.tree().dir("/dev/sg0");
    sg::DeviceFinder finder;
    Devices devices = scan(finder);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_TRUE(hasNoPath(*devices[0]));
    EXPECT_EQ(text(*devices[0], attributes::DevicePath()), "/dev/sg0");
}

TEST(DeviceFinderSg, SataDriveGetsTheAtaPathOnly) {
    Rig rig;
    // The reference is kept so that the requests sent during the scan can be read back afterwards.
    morv::sim::SimSatDrive& drive = rig.addSataDrive(0);
    sg::DeviceFinder finder;
    morv::test::StringLogCapture log;
    Devices devices = scan(finder);
    ASSERT_EQ(devices.size(), 1u);
    Device& device = *devices[0];
    ASSERT_TRUE(device.getCommandPath("ata::scsi_sg"));
    EXPECT_FALSE(device.getCommandPath("scsi::sg"));
    EXPECT_TRUE(device.supportsCommandSet("ATA"));
    EXPECT_FALSE(device.supportsCommandSet("SCSI"));
    ASSERT_EQ(device.getProtocolIdentifiers().size(), 1u);
    // The cast tells the ATA identifier from the SCSI one, since the list gives access to both
    // only through a common base type.
    EXPECT_NE(dynamic_cast<morv::protocol_identifiers::ata::ProtocolIdentifier*>(
                  device.getProtocolIdentifiers()[0].get()),
              nullptr);
    // Each request starts with 0xA1, the first byte of the ATA test's requests, so the SCSI test
    // was not sent to a drive that had already passed the ATA one.
    for (const auto& request : drive.requests()) {
        EXPECT_EQ(request.cdb[0], 0xA1);
    }
    EXPECT_EQ(drive.requests().size(), 2u);
    EXPECT_EQ(log.count("Found a supported command path: ata::scsi_sg"), 1);
    // The path keeps the node open for the device.
    EXPECT_TRUE(device.getCommandPath("ata::scsi_sg")->isConnectionOpen());
}

TEST(DeviceFinderSg, ScsiDiskFailsTheAtaTestThenPassesRequestSense) {
    Rig rig;
    morv::sim::SimScsiDisk& disk = rig.addScsiDisk(0);
    sg::DeviceFinder finder;
    Devices devices = scan(finder);
    ASSERT_EQ(devices.size(), 1u);
    Device& device = *devices[0];
    auto requests = disk.requests();
    // Stops the test here on a wrong count, because the checks below index all three requests.
    ASSERT_EQ(requests.size(), 3u);
    // The two requests that start with 0xA1 belong to the ATA test. Both are sent to a SCSI disk
    // before the scan falls back to the SCSI test.
    EXPECT_EQ(requests[0].cdb, (std::vector<uint8_t>{0xA1, 0x06, 0x20, 0, 0, 0, 0, 0, 0x40, 0xE5, 0, 0}));
    EXPECT_EQ(requests[1].cdb, (std::vector<uint8_t>{0xA1, 0x08, 0x2E, 0, 0x01, 0, 0, 0, 0x40, 0xEC, 0, 0}));
    // This is the six byte request sense command. Its success is what gives the device the
    // scsi::sg path.
    EXPECT_EQ(requests[2].cdb, (std::vector<uint8_t>{0x03, 0x00, 0x00, 0x00, 0xFF, 0x00}));
    EXPECT_TRUE(device.getCommandPath("scsi::sg"));
    EXPECT_FALSE(device.getCommandPath("ata::scsi_sg"));
    EXPECT_TRUE(device.supportsCommandSet("SCSI"));
    EXPECT_FALSE(device.supportsCommandSet("ATA"));
    ASSERT_EQ(device.getProtocolIdentifiers().size(), 1u);
    EXPECT_NE(dynamic_cast<morv::protocol_identifiers::scsi::ProtocolIdentifier*>(
                  device.getProtocolIdentifiers()[0].get()),
              nullptr);
}

// Nodes are added as 10, 2, 1 but come out as sg1, sg10, sg2. That is the order of the names as
// text, neither by number nor by time of adding.
TEST(DeviceFinderSg, NodesKeepListingOrder) {
    Rig rig;
    rig.addScsiDisk(10);
    rig.addSataDrive(2);
    rig.addScsiDisk(1);
    // Replaces the disk behind sg1 with a device that answers no test. It must keep its place in
    // front of the working ones.
    rig.platform().attach("/dev/sg1", std::make_shared<morv::sim::SimDevice>());
    // Names without a number after "sg" are not nodes to scan, so these two must not raise the
    // count above three.
    rig.tree().node("/dev/sgx");
    rig.tree().node("/dev/sg");
    sg::DeviceFinder finder;
    Devices devices = scan(finder);
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(text(*devices[0], attributes::DevicePath()), "/dev/sg1");
    EXPECT_TRUE(hasNoPath(*devices[0]));
    EXPECT_EQ(text(*devices[1], attributes::DevicePath()), "/dev/sg10");
    EXPECT_TRUE(devices[1]->supportsCommandSet("SCSI"));
    EXPECT_EQ(text(*devices[2], attributes::DevicePath()), "/dev/sg2");
    EXPECT_TRUE(devices[2]->supportsCommandSet("ATA"));
}

TEST(DeviceFinderSg, LogicalScanListsPartitionsOfTheNodesDisk) {
    Rig rig;
    SgNode first;
    first.partitions = {"sda1", "sda2"};
    rig.addSataDrive(0, first);
    SgNode twelfth;
    // The name sdab begins with sda, so matching disks by prefix would list sdab1 under the first
    // device too.
    twelfth.disk = "sdab";
    twelfth.partitions = {"sdab1"};
    rig.addScsiDisk(12, twelfth);
    rig.addScsiDisk(2);
    // Not partitions: another disk's entry and a directory without the file.
    rig.tree().dir("/sys/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda/sda9");
    rig.tree().dir("/sys/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda/queue");
    sg::DeviceFinder finder;
    finder.setScanLogicalDevices(true);
    morv::test::StringLogCapture log;
    Devices devices = scan(finder);
    ASSERT_EQ(devices.size(), 3u);
    // Devices follow the text order of their nodes, so index 0 is sg0, index 1 is sg12 and index 2
    // is sg2, although sg2 has the smaller number.
    EXPECT_EQ(partitionPaths(*devices[0]), (std::vector<std::string>{"/dev/sda1", "/dev/sda2"}));
    EXPECT_EQ(partitionPaths(*devices[1]), (std::vector<std::string>{"/dev/sdab1"}));
    EXPECT_TRUE(partitionPaths(*devices[2]).empty());
    EXPECT_EQ(log.count("Checking sg12 for partitions"), 1);
    EXPECT_EQ(log.count("Partitions found: 2\n"), 1);
    EXPECT_EQ(log.count("Partitions found: 1\n"), 1);
    EXPECT_EQ(log.count("Partitions found: 0\n"), 1);
    EXPECT_EQ(log.count("Found a partition: /dev/sda1"), 1);
    for (const auto& device : devices) {
        for (const auto& partition : device->getPartitions()) {
            // A size of one means that a partition holds its path and nothing else. No OS property
            // is stored for partitions that are not marked.
            EXPECT_EQ(partition.size(), 1u);
        }
    }
}

TEST(DeviceFinderSg, LogicalScanMarksTheOperatingSystemPartitions) {
    Rig rig;
    SgNode layout;
    layout.partitions = {"sda1", "sda2"};
    rig.addSataDrive(0, layout);
    // Root lies on sda2 and /boot on sda1, so both partitions of the drive must end up marked.
    rig.setMounts({"/dev/sda2 / ext4 rw 0 0", "/dev/sda1 /boot ext4 rw 0 0"});
    sg::DeviceFinder finder;
    finder.setScanLogicalDevices(true);
    morv::test::StringLogCapture log;
    Devices devices = scan(finder);
    ASSERT_EQ(devices.size(), 1u);
    for (const auto& partition : devices[0]->getPartitions()) {
        EXPECT_TRUE(morv::features::product_identifiers::getBoolProperty(partition, attributes::OS()));
    }
    EXPECT_EQ(log.count("Making system call: "), 0);
    // The marking step's records carry the finder's source name.
    const std::string all = log.text();
    const size_t at = all.find("findOSPartition: Found root: /dev/sda2 on / type ext4 (rw)");
    ASSERT_NE(at, std::string::npos);
    // Looks backwards for the start of the record, so the source name is searched for in the same
    // line as the message. If the record is the first one, rfind gives npos: the start becomes 0
    // and the length at - npos wraps to at + 1, which only adds one character of the message.
    const size_t lineStart = all.rfind('\n', at);
    EXPECT_NE(all.substr(lineStart == std::string::npos ? 0 : lineStart, at - lineStart).find("DeviceFinder_SG.cpp("),
              std::string::npos);
}

TEST(DeviceFinderSg, DefaultSettingsNeitherListNorMark) {
    Rig rig;
    SgNode layout;
    layout.partitions = {"sda1"};
    rig.addSataDrive(0, layout);
    // The mount table names sda1 as root, so a marking step that ran by mistake would have
    // something to find and log.
    rig.setMounts({"/dev/sda1 / ext4 rw 0 0"});
    sg::DeviceFinder finder;
    morv::test::StringLogCapture log;
    Devices devices = scan(finder);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_TRUE(devices[0]->getPartitions().empty());
    EXPECT_EQ(log.count("for partitions"), 0);
    EXPECT_EQ(log.count("Found root"), 0);
    EXPECT_EQ(log.count("Making system call: "), 0);
    EXPECT_TRUE(rig.platform().runs().empty());
}

TEST(DeviceFinderSg, LogicalScanWithoutDevicesRunsNeitherStep) {
    Rig rig;
    // The only node is not a disk, so the device list stays empty. Neither the partition listing
    // nor the mount lookup may start then, even though the option is on.
    rig.addScsiDisk(0, withType("5\n"));
    rig.setMounts({"/dev/sda1 / ext4 rw 0 0"});
    sg::DeviceFinder finder;
    finder.setScanLogicalDevices(true);
    morv::test::StringLogCapture log;
    EXPECT_TRUE(scan(finder).empty());
    EXPECT_EQ(log.count("for partitions"), 0);
    EXPECT_EQ(log.count("findOSPartition"), 0);
}

TEST(DeviceFinderSg, CloneCarriesSettingsNameAndIdentifiers) {
    sg::DeviceFinder finder;
    finder.setScanLogicalDevices(true);
    finder.setScanUsbDevices(true);
    finder.setFilter("abc");
    morv::test::IdentifierScript script;
    script.name = "p";
    finder.getProductIdentifiers().push_back(std::make_shared<morv::test::FakeProductIdentifier>(script));
    std::unique_ptr<morv::core::DeviceFinder> copy = finder.clone();
    // clone returns the base type, so the cast also proves that the copy is an SG finder again.
    auto* same = dynamic_cast<sg::DeviceFinder*>(copy.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->getName(), "SG");
    EXPECT_TRUE(same->getScanLogicalDevices());
    EXPECT_TRUE(same->getScanUsbDevices());
    EXPECT_EQ(same->getFilter(), "abc");
    // The elements are shared pointers, so equality means that both finders refer to the same
    // identifier objects.
    EXPECT_EQ(same->getProductIdentifiers(), finder.getProductIdentifiers());
    // A fresh finder has both scan options off, so the values found on the copy must have come
    // from the original and not from defaults.
    sg::DeviceFinder plain;
    EXPECT_FALSE(plain.getScanLogicalDevices());
    EXPECT_FALSE(plain.getScanUsbDevices());
    EXPECT_EQ(plain.getFilter(), "");
}

TEST(DeviceFinderSg, ReadFileContentsGivesTheWholeFileOrNothing) {
    Rig rig;
    rig.tree().file("/sys/x", "a\nb\n");
    // Inner and final line feeds are kept, which is why the type check has to accept "0\n". A
    // missing file gives the same result as an empty one, so a caller cannot tell the two apart.
    EXPECT_EQ(sg::readFileContents("/sys/x"), "a\nb\n");
    EXPECT_EQ(sg::readFileContents("/sys/missing"), "");
}

}  // namespace
