/*
 * Checks how partitions already attached to devices are marked as belonging to the running
 * operating system. The Rig supplies the mount table and prepared pvdisplay answers, devicesWith
 * builds the devices, findOSPartition changes their partitions in place, and marked collects the
 * flagged paths. A root on /dev/sd* is matched by comparing partition paths with the mount
 * sources. For a root on a logical volume, pvdisplay is run for the partitions and the volume
 * group it reports is compared with the root's. Mounts and answers must be set before the call.
 */
#include "morv/device_finders/linux/OSPartitionMarking.h"

#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "sim/Rig.h"
#include "support/core/StringLogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using morv::core::Device;
using morv::sim::Rig;
namespace attributes = morv::core::attributes;
namespace device_finders = morv::device_finders;

using Devices = std::vector<std::unique_ptr<Device>>;

// One device per entry, each with partition maps holding `Path`.
Devices devicesWith(const std::vector<std::vector<std::string>>& partitionPaths) {
    // An empty inner list still gives a device, one without partitions, so the marking can be
    // tested on that as well.
    Devices devices;
    for (const std::vector<std::string>& paths : partitionPaths) {
        auto device = std::make_unique<Device>();
        for (const std::string& path : paths) {
            morv::core::PropertyMap partition;
            device_finders::insertPartitionProperty(partition, attributes::Path(), path);
            device->addPartition(partition);
        }
        devices.push_back(std::move(device));
    }
    return devices;
}

// Also checks for each device that the OS property is not set on the device itself, since the mark
// belongs to the partition. The set drops order and duplicates, so a comparison only asks which
// paths were marked.
std::set<std::string> marked(const Devices& devices) {
    std::set<std::string> paths;
    for (const auto& device : devices) {
        EXPECT_FALSE(morv::core::hasProperty(device->getProperties(), attributes::OS()));
        for (const morv::core::PropertyMap& partition : device->getPartitions()) {
            if (morv::features::product_identifiers::getBoolProperty(partition, attributes::OS())) {
                // The result is used without a check, so a marked partition must have a Path.
                // devicesWith gives one to each partition it builds.
                auto path = morv::core::findProperty(partition, "Path");
                const morv::core::Payload& value = path->second.getValue();
                // The stored size includes the terminating zero, which is cut off here:
                // "/dev/sda1" has 9 characters and a size of 10. The size must therefore be at
                // least 1.
                paths.insert(std::string(reinterpret_cast<const char*>(value.getData()), value.getSize() - 1));
            }
        }
    }
    return paths;
}

// Passed as the caller's source file, so that the log records of the marking carry the finder's
// name.
const char* const source = "/x/DeviceFinder_SG.cpp";

TEST(OSPartitionMarking, InsertPartitionPropertyStoresTheTextUnderTheDefinition) {
    morv::core::PropertyMap map;
    device_finders::insertPartitionProperty(map, attributes::Path(), "/dev/sda1");
    device_finders::insertPartitionProperty(map, attributes::Path(), "/dev/sda2");
    // The second insert uses the same definition and must not add another entry.
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.begin()->second.getType(), "string");
    EXPECT_EQ(map.begin()->second.getSize(), 10u);
}

// The field partitions holds one inner list per device, while expected names the marked paths of
// all devices together.
struct MarkCase {
    const char* name;
    std::vector<std::string> mounts;
    std::vector<std::vector<std::string>> partitions;
    std::set<std::string> expected;
};

TEST(OSPartitionMarking, RootAndBootMatchTheirSourceExactly) {
    // The source must match as a whole but not by case: /dev/sda1 is part of the text /dev/sda10
    // and must stay unmarked, while /DEV/SDA2 does mark /dev/sda2. Two lines for / leave the root
    // unclear, so nothing is marked, not even the partition mounted on /boot. A /boot on another
    // drive marks that drive's partition, and /boot/efi does not count as /boot.
    const MarkCase cases[] = {
        {"root only", {"/dev/sda2 / ext4 rw,relatime 0 0", "proc /proc proc rw 0 0"},
         {{"/dev/sda1", "/dev/sda2"}}, {"/dev/sda2"}},
        {"root and boot on one device",
         {"/dev/sda2 / ext4 rw 0 0", "/dev/sda1 /boot ext4 rw 0 0"},
         {{"/dev/sda1", "/dev/sda2"}}, {"/dev/sda1", "/dev/sda2"}},
        {"sda10 is not sda1", {"/dev/sda10 / ext4 rw 0 0"}, {{"/dev/sda1", "/dev/sda10"}}, {"/dev/sda10"}},
        {"case ignored", {"/DEV/SDA2 / ext4 rw 0 0"}, {{"/dev/sda1", "/dev/sda2"}}, {"/dev/sda2"}},
        {"two root lines", {"/dev/sda2 / ext4 rw 0 0", "/dev/sdb1 / ext4 rw 0 0", "/dev/sda1 /boot ext4 rw 0 0"},
         {{"/dev/sda1", "/dev/sda2"}}, {}},
        {"no mounts", {}, {{"/dev/sda1"}}, {}},
        {"boot on another device", {"/dev/sda2 / ext4 rw 0 0", "/dev/sdb1 /boot vfat rw 0 0"},
         {{"/dev/sda1", "/dev/sda2"}, {"/dev/sdb1"}, {}}, {"/dev/sda2", "/dev/sdb1"}},
        {"/boot/efi is not /boot", {"/dev/sda2 / ext4 rw 0 0", "/dev/sda1 /boot/efi vfat rw 0 0"},
         {{"/dev/sda1", "/dev/sda2"}}, {"/dev/sda2"}},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.setMounts(c.mounts);
        Devices devices = devicesWith(c.partitions);
        device_finders::findOSPartition(devices, source);
        EXPECT_EQ(marked(devices), c.expected);
        // In these cases the root is on /dev/sd*, ambiguous or absent, and none of them may run an
        // external command.
        EXPECT_TRUE(rig.platform().runs().empty());
    }
}

TEST(OSPartitionMarking, LogsTheRenderedMountLines) {
    Rig rig;
    rig.setMounts({"/dev/sda2 / ext4 rw,relatime 0 0", "/dev/sda1 /boot ext4 rw 0 0"});
    Devices devices = devicesWith({{"/dev/sda1", "/dev/sda2"}});
    morv::test::StringLogCapture log;
    device_finders::findOSPartition(devices, source);
    EXPECT_EQ(log.count("DeviceFinder_SG.cpp("), 6);
    // The line "/dev/sda2 / ext4 rw,relatime 0 0" is rendered as source, "on", mount point,
    // "type", file system and options in parentheses. The two numbers at its end are dropped.
    EXPECT_EQ(log.count("findOSPartition: Found root: /dev/sda2 on / type ext4 (rw,relatime)"), 1);
    EXPECT_EQ(log.count("Root contains /dev/sd*"), 1);
    EXPECT_EQ(log.count("Found the /boot device: /dev/sda1 on /boot type ext4 (rw)"), 1);
    EXPECT_EQ(log.count("/boot or / matched to /dev/sda1. Marking as OS"), 1);
    EXPECT_EQ(log.count("/boot or / matched to /dev/sda2. Marking as OS"), 1);
    EXPECT_EQ(log.count("Making system call: "), 0);
}

TEST(OSPartitionMarking, EscapedMountPointsAreDecoded) {
    Rig rig;
    // In the file this reads \040, the octal code for a space with which Linux writes mount points
    // that contain one. That mount is neither root nor /boot, and it must not keep the line after
    // it from being found.
    rig.setMounts({"/dev/sdb1 /mnt/my\\040disk ext4 rw 0 0", "/dev/sda2 / ext4 rw 0 0"});
    Devices devices = devicesWith({{"/dev/sdb1", "/dev/sda2"}});
    morv::test::StringLogCapture log;
    device_finders::findOSPartition(devices, source);
    EXPECT_EQ(marked(devices), (std::set<std::string>{"/dev/sda2"}));
}

TEST(OSPartitionMarking, ACutLastLineIsNoMount) {
    Rig rig;
    // The last line ends inside its options and has no line feed. If it counted, there would be
    // two root lines and nothing would be marked.
    rig.tree().file("/proc/self/mounts", "/dev/sda2 / ext4 rw 0 0\n/dev/sdb1 / ext4 r");
    Devices devices = devicesWith({{"/dev/sda2"}});
    device_finders::findOSPartition(devices, source);
    EXPECT_EQ(marked(devices), (std::set<std::string>{"/dev/sda2"}));
}

TEST(OSPartitionMarking, LogicalVolumeRootMarksEveryPhysicalVolumeOfItsGroup) {
    Rig rig;
    rig.setMounts({"/dev/mapper/vg0-root / ext4 rw 0 0"});
    rig.platform().answerRun({"pvdisplay", "/dev/sda1"}, {{"  --- Physical volume ---", "  VG Name   vg0"}, 0});
    rig.platform().answerRun({"pvdisplay", "/dev/sda2"}, {{"  VG Name   other"}, 0});
    rig.platform().answerRun({"pvdisplay", "/dev/sdb1"}, {{"  VG Name               vg0"}, 0});
    // Two volume group lines for one partition are not accepted, even though both name vg0, so
    // sdc1 stays unmarked.
    rig.platform().answerRun({"pvdisplay", "/dev/sdc1"}, {{"  VG Name   vg0", "  VG Name   vg0"}, 0});
    Devices devices = devicesWith({{"/dev/sda1", "/dev/sda2"}, {"/dev/sdb1"}, {"/dev/sdc1"}});
    morv::test::StringLogCapture log;
    device_finders::findOSPartition(devices, source);
    EXPECT_EQ(marked(devices), (std::set<std::string>{"/dev/sda1", "/dev/sdb1"}));
    // pvdisplay runs once for each partition, in device order, and a match on sda1 does not end
    // the search because a group can span several drives.
    EXPECT_EQ(rig.platform().runs(),
              (std::vector<std::vector<std::string>>{{"pvdisplay", "/dev/sda1"},
                                                     {"pvdisplay", "/dev/sda2"},
                                                     {"pvdisplay", "/dev/sdb1"},
                                                     {"pvdisplay", "/dev/sdc1"}}));
    EXPECT_EQ(log.count("Root was not /dev/sd*. Checking partitions for a connection to root."), 1);
    EXPECT_EQ(log.count("Found a VG (  VG Name   vg0) related to /dev/sda1"), 1);
    // The two matches are sda1 and sdb1. The wider spacing in the answer for sdb1 makes no
    // difference.
    EXPECT_EQ(log.count("VG matches the root device. Marking Drive as OS"), 2);
}

TEST(OSPartitionMarking, AnEmptyVolumeGroupNameMatchesNothing) {
    Rig rig;
    rig.setMounts({"/dev/mapper/vg0-root / ext4 rw 0 0"});
    // The label is there but no name follows it. An empty text is contained in any other, so a
    // plain substring test against the root's source would mark this partition.
    rig.platform().answerRun({"pvdisplay", "/dev/sda1"}, {{"  VG Name   "}, 0});
    Devices devices = devicesWith({{"/dev/sda1"}});
    device_finders::findOSPartition(devices, source);
    EXPECT_TRUE(marked(devices).empty());
}

}  // namespace
