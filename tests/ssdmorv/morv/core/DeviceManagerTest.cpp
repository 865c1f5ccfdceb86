/*
 * Checks a device manager from registration to the finished device list. A scan runs the finders,
 * then the extensions, and leaves a sorted list numbered by the Index property; identification
 * runs when it is switched on and may replace a device by one of its alternatives. Fakes supply
 * the devices and write their calls to a shared journal, which is how the tests see what ran and
 * in which order. The rest covers removal and renumbering, a repeated scan, the log output and
 * reading a property as text.
 */
#include "morv/core/DeviceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morv/core/DeviceAttributes.h"
#include "support/core/FakeCommandPath.h"
#include "support/core/FakeDeviceFinder.h"
#include "support/core/FakeIdentifiers.h"
#include "support/core/StringLogCapture.h"

namespace {

using morv::core::Device;
using morv::core::DeviceManager;
using morv::core::getPropertyString;
using morv::core::Property;
using morv::test::FakeDeviceFinder;
using morv::test::IdentifierScript;
namespace attributes = morv::core::attributes;

Device drive(const char* devicePath, bool raidMember = false) {
    Device device;
    // A null path leaves the property out altogether, which the sorting test needs for devices
    // without a path.
    if (devicePath != nullptr) {
        device.setProperty(Property(attributes::DevicePath(), std::string(devicePath)));
    }
    if (raidMember) {
        device.setProperty(Property(attributes::RAIDMember(), true));
    }
    return device;
}

std::vector<std::string> pathsInOrder(DeviceManager& manager) {
    std::vector<std::string> paths;
    for (const auto& device : manager.getDevices()) {
        // A device without a path shows up here as an empty string.
        paths.push_back(getPropertyString(device->getProperties(), attributes::DevicePath()));
    }
    return paths;
}

int32_t indexOf(const Device& device) {
    auto found = morv::core::findProperty(device.getProperties(), "Index");
    if (found == device.getProperties().end()) {
        // Stands for a missing Index. It differs from -1, which the removal test passes to
        // removeDevice.
        return -100;
    }
    EXPECT_EQ(found->second.getSize(), 4u);
    // The value is read back through the 64-bit getter and narrowed to the signed 32-bit type of
    // Index.
    return static_cast<int32_t>(found->second.getUint64());
}

TEST(DeviceManager, ScanSortsAndNumbersTheDevices) {
    struct Case {
        const char* what;
        std::vector<Device> found;
        std::vector<std::string> order;
    };
    // RAID members come after the other devices, and within each group paths compare byte by byte,
    // so /dev/sg10 precedes /dev/sg2 because '1' is less than '2'. A missing path sorts first in
    // its group, which gives "", /dev/sg1, "", /dev/sg1 in the third case.
    for (const Case& c : {
             Case{"non-members first", {drive("/dev/sg0", true), drive("/dev/sg9")},
                  {"/dev/sg9", "/dev/sg0"}},
             Case{"byte order, not numeric", {drive("/dev/sg2"), drive("/dev/sg10")},
                  {"/dev/sg10", "/dev/sg2"}},
             Case{"no path first in its group",
                  {drive("/dev/sg1", true), drive("/dev/sg1"), drive(nullptr), drive(nullptr, true)},
                  {"", "/dev/sg1", "", "/dev/sg1"}},
             Case{"nothing found", {}, {}},
         }) {
        SCOPED_TRACE(c.what);
        DeviceManager manager;
        manager.addDeviceFinder(FakeDeviceFinder("SG", c.found));
        manager.scan();
        EXPECT_EQ(pathsInOrder(manager), c.order);
        for (std::size_t i = 0; i < manager.getDevices().size(); ++i) {
            EXPECT_EQ(indexOf(*manager.getDevices()[i]), static_cast<int32_t>(i));
        }
    }
    DeviceManager none;
    // Scanning with no finder registered is allowed and leaves the list empty.
    none.scan();
    EXPECT_TRUE(none.getDevices().empty());
}

TEST(DeviceManager, IdentifiesOnlyWhenSwitchedOnAndKeepsFailingDevices) {
    auto journal = std::make_shared<std::vector<std::string>>();
    Device failing = drive("/dev/sg1");
    failing.addProtocolIdentifier(morv::test::FakeProtocolIdentifier(IdentifierScript{
        "ata", {Property(attributes::ErrorString(), std::string("Identify failed"))}, true, journal}));
    Device fine = drive("/dev/sg0");
    for (bool identify : {false, true}) {
        SCOPED_TRACE(identify);
        // Both rounds write to the same journal, so it is emptied to keep the count per round.
        journal->clear();
        DeviceManager manager;
        manager.setIdentifyDevices(identify);
        manager.addDeviceFinder(FakeDeviceFinder("SG", {failing, fine}));
        manager.scan();
        ASSERT_EQ(manager.getDevices().size(), 2u);
        // The failing device is the only one with a protocol identifier, so a round with
        // identification makes one entry.
        EXPECT_EQ(journal->size(), identify ? 1u : 0u);
        // The finder returns the failing device first, but its path /dev/sg1 sorts after /dev/sg0,
        // so it is second here.
        const Device& second = *manager.getDevices()[1];
        EXPECT_EQ(indexOf(second), 1);
        // The identifier's error string ends up as the device status, and the device stays listed
        // in spite of the failure.
        EXPECT_EQ(getPropertyString(second.getProperties(), attributes::DeviceStatus()),
                  identify ? "Identify failed" : "");
    }
}

// A device whose identification is not answered (no model number) gives way
// to the first of its alternatives, in order, that answers; with none that
// answers it stays. The alternatives are let go once the scan is done.
TEST(DeviceManager, UnansweredIdentificationTriesTheOtherRoutesToTheDrive) {
    auto journal = std::make_shared<std::vector<std::string>>();
    // Builds a device whose identifier journals the path when it runs. A route that answers
    // supplies a model number; one that does not supplies no property and reports failure.
    const auto route = [&journal](const char* path, bool answers) {
        auto device = std::make_shared<Device>(drive(path));
        std::vector<Property> attributes;
        if (answers) {
            attributes.push_back(Property(attributes::ModelNumber(), std::string("MODEL")));
        }
        device->addProtocolIdentifier(
            morv::test::FakeProtocolIdentifier(IdentifierScript{path, attributes, !answers, journal}));
        return device;
    };
    struct Case {
        const char* what;
        std::vector<bool> answers;  // the device, then its alternatives
        bool identify;
        std::string listed;
        std::vector<std::string> tried;
    };
    for (const Case& c : {
             // Routes are tried until one answers: with answers {false, true, true}, /dev/a0 and
             // /dev/a1 are journalled and /dev/a2 is never asked. With identification off nothing
             // is tried, so the device stays even though an alternative would answer.
             Case{"the device answers", {true, true}, true, "/dev/a0", {"/dev/a0"}},
             Case{"the first alternative answers", {false, true, true}, true, "/dev/a1", {"/dev/a0", "/dev/a1"}},
             Case{"the second alternative answers", {false, false, true}, true, "/dev/a2",
                  {"/dev/a0", "/dev/a1", "/dev/a2"}},
             Case{"no route answers", {false, false}, true, "/dev/a0", {"/dev/a0", "/dev/a1"}},
             Case{"no identification", {false, true}, false, "/dev/a0", {}},
         }) {
        SCOPED_TRACE(c.what);
        journal->clear();
        const std::vector<std::string> paths{"/dev/a0", "/dev/a1", "/dev/a2"};
        std::shared_ptr<Device> device = route(paths[0].c_str(), c.answers[0]);
        for (size_t i = 1; i < c.answers.size(); ++i) {
            device->addAlternative(route(paths[i].c_str(), c.answers[i]));
        }
        DeviceManager manager;
        manager.setIdentifyDevices(c.identify);
        // The second device has no identifier and no alternatives. It has to stay listed and keep
        // Index 1 whichever route replaces the first.
        manager.addDeviceFinder(FakeDeviceFinder("NVME", {*device, drive("/dev/b0")}));
        manager.scan();
        // A chosen alternative is listed under its own path; /dev/b0 sorts after each of the
        // /dev/a paths, so the order is the same in each case.
        EXPECT_EQ(pathsInOrder(manager), (std::vector<std::string>{c.listed, "/dev/b0"}));
        EXPECT_EQ(*journal, c.tried);
        EXPECT_EQ(indexOf(*manager.getDevices()[0]), 0);
        EXPECT_EQ(indexOf(*manager.getDevices()[1]), 1);
        EXPECT_TRUE(manager.getDevices()[0]->getAlternatives().empty());
    }
}

TEST(DeviceManager, FindersRunInRegistrationOrderAndReAddingMovesToTheEnd) {
    auto journal = std::make_shared<std::vector<std::string>>();
    DeviceManager manager;
    {
        FakeDeviceFinder sg("SG", {}, journal);
        manager.addDeviceFinder(sg);
        manager.addDeviceFinder(FakeDeviceFinder("NVME", {}, journal));
        manager.addDeviceFinder(FakeDeviceFinder("sg", {}, journal));
        // Adding SG again drops the earlier entry and appends the new one, so the order becomes
        // NVME, sg, SG. Names are compared with case, which is why "sg" is left alone.
        manager.addDeviceFinder(sg);
    }  // the manager keeps its own clones
    // Registered before the extension with priority 5 but expected after it: lower priorities run
    // first, and extensions run after the finders.
    manager.addDeviceFinderExtension(
        morv::test::FakeDeviceFinderExtension("late", 200, journal));
    manager.addDeviceFinderExtension(morv::test::FakeDeviceFinderExtension("early", 5, journal));
    manager.scan();
    EXPECT_EQ(*journal, (std::vector<std::string>{"finder NVME", "finder sg", "finder SG",
                                                  "extension early", "extension late"}));
    EXPECT_NE(manager.getDeviceFinder("sg"), manager.getDeviceFinder("SG"));
    EXPECT_EQ(manager.getDeviceFinder("missing"), nullptr);
    EXPECT_EQ(manager.getDeviceFinderExtension("early")->getPriority(), 5);

    // A newly built finder is enough to remove the registered one, because the match is by name
    // and not by object.
    manager.removeDeviceFinder(FakeDeviceFinder("SG"));
    ASSERT_EQ(manager.getDeviceFinders().size(), 2u);
    EXPECT_EQ(manager.getDeviceFinders()[0]->getName(), "NVME");
    EXPECT_EQ(manager.getDeviceFinders()[1]->getName(), "sg");
}

TEST(DeviceManager, ExtensionsMayRemoveFoundDevices) {
    auto journal = std::make_shared<std::vector<std::string>>();
    DeviceManager manager;
    manager.addDeviceFinder(FakeDeviceFinder("SG", {drive("/dev/sg0"), drive("/dev/sg1")}));
    // The last argument makes this extension take out a found device, here /dev/sg0.
    manager.addDeviceFinderExtension(
        morv::test::FakeDeviceFinderExtension("filter", 100, journal, true));
    manager.scan();
    EXPECT_EQ(pathsInOrder(manager), std::vector<std::string>{"/dev/sg1"});
    // The remaining device has Index 0, so numbering has to happen after the extensions have run;
    // otherwise a gap would be left at the front.
    EXPECT_EQ(indexOf(*manager.getDevices()[0]), 0);
}

TEST(DeviceManager, ProductIdentifiersAreSharedWithFindersAndDevices) {
    DeviceManager manager;
    // Registered before the finder and the extension, which still receive the identifier when they
    // are added.
    manager.addProductIdentifier(
        morv::test::FakeProductIdentifier(IdentifierScript{"vaxel", {}, false}));
    manager.addDeviceFinder(FakeDeviceFinder("SG", {drive("/dev/sg0")}));
    manager.addDeviceFinderExtension(
        morv::test::FakeDeviceFinderExtension("x", 1, std::make_shared<std::vector<std::string>>()));
    manager.scan();
    auto finder = manager.getDeviceFinder("SG");
    ASSERT_EQ(finder->getProductIdentifiers().size(), 1u);
    const auto& shared = finder->getProductIdentifiers()[0];
    ASSERT_EQ(manager.getDevices()[0]->getProductIdentifiers().size(), 1u);
    // Equal addresses show that the device, and the extension below, hold the finder's identifier
    // object itself and not a clone.
    EXPECT_EQ(manager.getDevices()[0]->getProductIdentifiers()[0].get(), shared.get());
    EXPECT_EQ(manager.getDeviceFinderExtension("x")->getProductIdentifiers()[0].get(), shared.get());
}

TEST(DeviceManager, SecondScanStartsAgainFromZero) {
    DeviceManager manager;
    manager.addDeviceFinder(FakeDeviceFinder("SG", {drive("/dev/sg0"), drive("/dev/sg1")}));
    manager.scan();
    // Holding the shared pointer keeps this device alive after the next scan replaces the list.
    std::shared_ptr<Device> kept = manager.getDevices()[1];
    manager.scan();
    ASSERT_EQ(manager.getDevices().size(), 2u);
    EXPECT_NE(manager.getDevices()[1].get(), kept.get());
    EXPECT_EQ(indexOf(*manager.getDevices()[0]), 0);
    // The second scan builds new objects, so the device held from the first one keeps its old
    // Index and path.
    EXPECT_EQ(indexOf(*kept), 1);
    EXPECT_EQ(getPropertyString(kept->getProperties(), attributes::DevicePath()), "/dev/sg1");
}

TEST(DeviceManager, RemovingDevicesRenumbersTheRest) {
    DeviceManager manager;
    manager.addDeviceFinder(
        FakeDeviceFinder("SG", {drive("/dev/sg0"), drive("/dev/sg1"), drive("/dev/sg2")}));
    manager.scan();
    // An Index that no device has gives false and changes neither the list nor the numbers.
    EXPECT_FALSE(manager.removeDevice(5));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(indexOf(*manager.getDevices()[i]), static_cast<int32_t>(i));
    }
    EXPECT_TRUE(manager.removeDevice(1));
    EXPECT_EQ(pathsInOrder(manager), (std::vector<std::string>{"/dev/sg0", "/dev/sg2"}));
    // /dev/sg2 moves from Index 2 to 1 to close the gap, so an Index noted before a removal may
    // afterwards name another device.
    EXPECT_EQ(indexOf(*manager.getDevices()[1]), 1);

    std::shared_ptr<Device> first = manager.getDevices()[0];
    // Removal by pointer goes by object identity, so an equal copy is not accepted.
    EXPECT_FALSE(manager.removeDevice(std::make_shared<Device>(*first)));
    EXPECT_TRUE(manager.removeDevice(first));
    EXPECT_EQ(pathsInOrder(manager), std::vector<std::string>{"/dev/sg2"});
    EXPECT_EQ(indexOf(*manager.getDevices()[0]), 0);

    // addDevice appends a copy carrying its own Index (or none); index -1
    // removes the first device without one.
    manager.addDevice(drive("/dev/sg7"));
    // Copies the Index along with the device, so for now two entries carry Index 0.
    manager.addDevice(*manager.getDevices()[0]);
    EXPECT_EQ(indexOf(*manager.getDevices()[1]), -100);
    EXPECT_EQ(indexOf(*manager.getDevices()[2]), 0);
    EXPECT_NE(manager.getDevices()[2].get(), manager.getDevices()[0].get());
    EXPECT_TRUE(manager.removeDevice(-1));
    EXPECT_EQ(pathsInOrder(manager), (std::vector<std::string>{"/dev/sg2", "/dev/sg2"}));
    // Removing /dev/sg7 renumbers the list, which turns the copied Index 0 into 1 and makes the
    // numbers unique again.
    EXPECT_EQ(indexOf(*manager.getDevices()[1]), 1);
}

TEST(DeviceManager, ScanDescribesEveryDeviceInTheLog) {
    // Has to exist before the scan, since it collects the log lines written while it is in place.
    morv::test::StringLogCapture log;
    Device device = drive("/dev/sg3");
    morv::core::PropertyMap partitionMap;
    morv::core::setProperty(partitionMap, Property(attributes::Path(), std::string("/dev/sda1")));
    device.addPartition(partitionMap);
    device.addCommandPath(std::make_shared<morv::test::FakeCommandPath>("ata::scsi_sg"));
    // Ties the command set to a path by name; the scan prints that name in its command set line.
    device.setCommandSet("ATA", "ata::scsi_sg");

    DeviceManager manager;
    manager.addDeviceFinder(FakeDeviceFinder("SG", {device}));
    manager.scan();
    std::string text = log.text();
    // Each line is searched for separately, so the test fixes the wording but not the order of the
    // lines.
    for (const char* line : {
             " scan: Calling device finder: SG\n", " scan: Device 0\n",
             " scan: Device Path = /dev/sg3\n", " scan: Index = 0\n",
             " scan: Partition: /dev/sda1\n",
             " scan: Command Set = ATA supported by Command Path = ata::scsi_sg\n",
             " scan: Command Path: ata::scsi_sg\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    EXPECT_NE(text.find("[info] DeviceManager.cpp("), std::string::npos);
}

TEST(DeviceManager, GetPropertyStringDropsTheLastByte) {
    morv::core::PropertyMap map;
    EXPECT_EQ(getPropertyString(map, attributes::SerialNumber()), "");
    // The key is in capitals on purpose: the lookup through SerialNumber() still finds it, so
    // property keys ignore case.
    Property serial("SERIALNUMBER", "Serial Number", "string");
    serial.setString("S123");
    morv::core::setProperty(map, serial);
    // The text comes back whole although the last byte is dropped, because setString stores a
    // terminating byte after the characters.
    EXPECT_EQ(getPropertyString(map, attributes::SerialNumber()), "S123");
    uint8_t one = 'X';
    // A single byte counts as the terminator, so 'X' is dropped and the result is empty.
    serial.setValue(&one, 1);
    morv::core::setProperty(map, serial);
    EXPECT_EQ(getPropertyString(map, attributes::SerialNumber()), "");
    // With size 0 there is no last byte to drop; taking 1 from the unsigned size would wrap, so
    // this case has to be handled before the subtraction.
    serial.setValue(&one, 0);
    morv::core::setProperty(map, serial);
    EXPECT_EQ(getPropertyString(map, attributes::SerialNumber()), "");
}

}  // namespace
