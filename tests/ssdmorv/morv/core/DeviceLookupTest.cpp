/*
 * Checks how a device manager finds a device from an identifier such as an index, serial number,
 * partition path, CSMI pair or drive id. The fixture fills a manager by hand with devices that are
 * labelled through their device path, and each lookup result is turned back into that label.
 * Several devices are near matches placed ahead of the right one, so the order in which they are
 * added is part of the test.
 */
#include "morv/core/DeviceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morv/core/DeviceAttributes.h"
#include "support/core/StringLogCapture.h"

namespace device_lookup_test {

using morv::core::Device;
using morv::core::DeviceManager;
using morv::core::Property;
namespace attributes = morv::core::attributes;

// The device path serves as the label by which the tests tell devices apart.
Device named(const std::string& label) {
    Device device;
    device.setProperty(Property(attributes::DevicePath(), label));
    return device;
}

// A null result becomes "none", so a failed lookup can be compared like a hit.
std::string label(const std::shared_ptr<Device>& device) {
    return device ? morv::core::getPropertyString(device->getProperties(), attributes::DevicePath())
                  : "none";
}

Property bytes(const Property& definition, const std::vector<uint8_t>& value) {
    Property property = definition;
    property.setValue(value.data(), static_cast<uint32_t>(value.size()));
    return property;
}

Device csmi(const std::string& name, bool isCsmi, int32_t port, std::vector<uint8_t> address) {
    Device device = named(name);
    device.setProperty(Property(attributes::CSMI(), isCsmi));
    device.setProperty(Property(attributes::SCSIPortNumber(), port));
    device.setProperty(bytes(attributes::SASAddress(), address));
    return device;
}

// A list as a scan leaves it, with Index numbers.
class DeviceLookup : public ::testing::Test {
protected:
    // The order of the add calls fixes the Index values: first 0, twin 1, pnp 2, plainPnp 3, and
    // the four CSMI devices 4 to 7.
    void SetUp() override {
        Device first = named("first");
        first.setProperty(Property(attributes::SerialNumber(), std::string("Ser-01")));
        morv::core::PropertyMap partition;
        morv::core::setProperty(partition, Property(attributes::Path(), std::string("/dev/sdb1")));
        first.addPartition(partition);
        add(first);

        Device twin = named("twin");
        // Differs from the first device's serial in letter case alone, so a search that ignores
        // case matches both and the order decides.
        twin.setProperty(Property(attributes::SerialNumber(), std::string("SER-01")));
        morv::core::PropertyMap otherPartition;
        morv::core::setProperty(otherPartition,
                                Property(attributes::Path(), std::string("/dev/sdc1")));
        twin.addPartition(otherPartition);
        add(twin);

        Device pnp = named("pnp");
        pnp.setProperty(Property(attributes::PNPString(), std::string("IDE\\DISK\\ABC")));
        add(pnp);
        Device plainPnp = named("plainPnp");
        plainPnp.setProperty(Property(attributes::PNPString(), std::string("SCSI\\DISK&VEN_X")));
        add(plainPnp);

        // Each of the next three devices misses on one point: seven address bytes, nine address
        // bytes, or the CSMI flag off. They come before the real match, so a looser check would
        // return the wrong label.
        add(csmi("short", true, 3, {1, 2, 3, 4, 5, 6, 7}));
        add(csmi("long", true, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
        add(csmi("notCsmi", false, 3, {1, 2, 3, 4, 5, 6, 7, 8}));
        add(csmi("csmi", true, 3, {1, 2, 3, 4, 5, 6, 7, 8}));
    }

    void add(const Device& device) {
        Device numbered = device;
        // addDevice does not assign an Index, so it is set here from the list size before the
        // device is added.
        numbered.setProperty(
            Property(attributes::Index(), static_cast<int32_t>(manager.getDevices().size())));
        manager.addDevice(numbered);
    }

    std::string lookup(const std::string& key, const std::string& text) {
        // The key tells GetDevice which kind of identifier the text is.
        Property identifier(key, key, "string");
        identifier.setString(text);
        return label(manager.GetDevice(identifier));
    }

    DeviceManager manager;
};

TEST_F(DeviceLookup, GetDeviceByKindOfIdentifier) {
    struct Case {
        const char* key;
        const char* text;
        const char* found;
    };
    // The key is matched with case, so "index" finds nothing. Serial numbers and device paths
    // ignore case, while partition paths, looked up through DriveLetter, do not.
    for (const Case& c : {
             // A CSMI text is a port, decimal or 0x hex, then the address bytes in stored order,
             // so 0807060504030201 misses. For a drive id, \\?\ide#disk#abc#{53f5} finds
             // IDE\DISK\ABC: the prefix and the braced tail do not count, # stands for a
             // backslash, and case is ignored. A fragment such as abc finds nothing.
             Case{"Index", "0", "first"}, Case{"Index", "3", "plainPnp"},
             Case{"index", "0", "none"}, Case{"Index", "-1", "none"}, Case{"Index", "1a", "none"},
             Case{"Index", "", "none"}, Case{"Index", "99", "none"},
             Case{"SerialNumber", "ser-01", "first"}, Case{"SerialNumber", "nope", "none"},
             Case{"DriveLetter", "/dev/sdc1", "twin"}, Case{"DriveLetter", "/DEV/SDC1", "none"},
             Case{"Path", "TWIN", "twin"},
             Case{"CSMIIdentifiers", "3,0102030405060708", "csmi"},
             Case{"CSMIIdentifiers", "0x3,0102030405060708", "csmi"},
             Case{"CSMIIdentifiers", "4,0102030405060708", "none"},
             Case{"CSMIIdentifiers", "3,0807060504030201", "none"},
             Case{"DriveId", "\\\\?\\ide#disk#abc#{53f5}", "pnp"},
             Case{"DriveId", "scsi\\disk&ven_x", "plainPnp"},
             Case{"DriveId", "IDE\\DISK\\ABC", "pnp"},
             Case{"DriveId", "abc", "none"}, Case{"DriveId", "\\\\?\\", "none"},
             Case{"DriveId", "\\\\?\\#", "none"},
             Case{"Unknown", "0", "none"},
         }) {
        EXPECT_EQ(lookup(c.key, c.text), c.found) << c.key << " " << c.text;
    }
}

TEST_F(DeviceLookup, MalformedCsmiIdentifierIsLoggedAndFindsNothing) {
    // One part and three parts are both refused, as the text has to split into exactly two.
    for (const char* text : {"5", "1,2,3"}) {
        // A new capture for each text keeps the counts below from adding up across the loop.
        morv::test::StringLogCapture log;
        EXPECT_EQ(lookup("CSMIIdentifiers", text), "none") << text;
        EXPECT_EQ(log.count("[debug] DeviceManager.cpp("), 1);
        EXPECT_EQ(log.count(" GetDevice: Failed to split passed in CSMI string into the two "
                            "recognized identifiers\n"),
                  1)
            << text;
    }
}

TEST_F(DeviceLookup, CsmiNeedsTheFlagThePortAndExactlyEightBytes) {
    // As a number the address is read with its first byte lowest, so the stored bytes 1 to 8
    // become 0x0807060504030201, the reverse of the order used in the text form.
    EXPECT_EQ(label(manager.findDeviceByCsmiIdentifier(3, 0x0807060504030201ULL)), "csmi");
    EXPECT_EQ(label(manager.findDeviceByCsmiIdentifier(2, 0x0807060504030201ULL)), "none");
}

TEST_F(DeviceLookup, PartitionPathAndSerialNumberAskOnlyTheFirstSerialMatch) {
    EXPECT_EQ(label(manager.findDeviceByPartitionPathAndSerialNumber("/dev/sdb1", "SER-01")),
              "first");
    // The twin has /dev/sdc1, but the first device with that serial decides.
    EXPECT_EQ(label(manager.findDeviceByPartitionPathAndSerialNumber("/dev/sdc1", "ser-01")),
              "none");
    EXPECT_EQ(label(manager.findDeviceByPartitionPathAndSerialNumber("/dev/sdb1", "other")), "none");
}

TEST(DeviceLookupDriveId, UpperCasesBytesAboveAsciiSafely) {
    DeviceManager manager;
    Device device;
    // Bytes such as 0xE9 are negative where char is signed, and toupper is undefined for such
    // values unless they are converted to unsigned char first.
    device.setProperty(Property(attributes::PNPString(), std::string("USB\\\xE9\xFFX")));
    manager.addDevice(device);
    // The search text differs from the stored one in ASCII letter case alone; the two high bytes
    // have to match as they are.
    EXPECT_NE(manager.findDeviceByDriveId("usb\\\xE9\xFFx"), nullptr);
}

}  // namespace device_lookup_test
