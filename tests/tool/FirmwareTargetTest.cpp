/*
 * Checks which drives count as sharing firmware, and how a record's identity is read from a
 * simulated sysfs tree. Hand-built targets go through sharesFirmwareWith first, which needs no
 * device. The later tests build records on bare devices, lay out controller and subsystem files in
 * a Rig, and compare what getFirmwareTarget returns. The Rig has to hold its files before a record
 * is asked, because the target is read at that call and not when the record is made. The last test
 * also follows the subsystem map that the caller hands from record to record.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DriveRecord.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "sim/Rig.h"

namespace firmware_target_test {

namespace attributes = morv::core::attributes;

const std::string nqn = "nqn.2026-01.test.vaxel:subsystem.one";

// A target whose identity was read in full.
FirmwareTarget targetOf(const std::string& controller, const std::string& subsystemNqn, const std::string& serial,
                        const std::string& model, const std::string& route = "nvme-subsys0") {
    FirmwareTarget target;
    target.controller = controller;
    target.identity.route = route;
    target.identity.subsystemNqn = subsystemNqn;
    target.identity.serial = serial;
    target.identity.model = model;
    // Without this mark the identity does not count as read; the last row of the table below shows
    // that the same texts then join nothing.
    target.identity.complete = true;
    return target;
}

TEST(FirmwareTarget, SharedOnlyThroughOneControllerOrOneKnownSubsystem) {
    const FirmwareTarget base = targetOf("/dev/nvme0", nqn, "VXZ01", "VAXEL VZZ0800");
    // A copy that differs from base in two points: another controller, so that the path alone does
    // not join them, and an identity marked as not read.
    FirmwareTarget unread = base;
    unread.controller = "/dev/nvme1";
    unread.identity.complete = false;
    struct Case {
        const char* name;
        FirmwareTarget other;
        bool shared;
    };
    // The first two rows have an empty serial, model and NQN, so the controller path decides them:
    // the equal path joins, and the socket path that merely ends in the same name does not. The
    // control byte row splits its literal because the hex escape would otherwise take in the
    // digits 01 that follow.
    const std::vector<Case> cases{
        {"same controller", targetOf("/dev/nvme0", "", "", ""), true},
        {"driver socket of that name", targetOf("/var/tmp/qrel/dev/nvme0", "", "", ""), false},
        {"same subsystem", targetOf("/dev/nvme1", nqn, "VXZ01", "VAXEL VZZ0800"), true},
        {"other subsystem", targetOf("/dev/nvme1", nqn + "2", "VXZ01", "VAXEL VZZ0800"), false},
        {"subsystem unknown", targetOf("/dev/nvme1", "", "VXZ01", "VAXEL VZZ0800"), false},
        {"other serial", targetOf("/dev/nvme1", nqn, "VXZ02", "VAXEL VZZ0800"), false},
        {"other model", targetOf("/dev/nvme1", nqn, "VXZ01", "VAXEL VZZ1600"), false},
        {"no controller", targetOf("", nqn, "VXZ01", "VAXEL VZZ0800"), false},
        // The bytes the listing's display leaves out still tell drives apart.
        {"serial with a line feed", targetOf("/dev/nvme1", nqn, "VXZ01\n", "VAXEL VZZ0800"), false},
        {"serial with a leading space", targetOf("/dev/nvme1", nqn, " VXZ01", "VAXEL VZZ0800"), false},
        {"serial with a control byte", targetOf("/dev/nvme1", nqn, "VXZ\x01" "01", "VAXEL VZZ0800"), false},
        {"model with a line feed", targetOf("/dev/nvme1", nqn, "VXZ01", "VAXEL VZZ0800\n"), false},
        {"another subsystem entry of the NQN", targetOf("/dev/nvme1", nqn, "VXZ01", "VAXEL VZZ0800", "nvme-subsys1"),
         false},
        {"through the user-space driver", targetOf("/var/tmp/qrel/dev/nvme1", nqn, "VXZ01", "VAXEL VZZ0800", ""),
         false},
        {"identity not read", unread, false},
    };
    for (const Case& c : cases) {
        // Asked both ways round, since a grouping of drives needs an answer that does not depend
        // on which one asks.
        EXPECT_EQ(base.sharesFirmwareWith(c.other), c.shared) << c.name;
        EXPECT_EQ(c.other.sharesFirmwareWith(base), c.shared) << c.name;
    }

    // Identities that name no one drive never join two controllers.
    const std::vector<FirmwareTarget> vague{
        targetOf("/dev/nvme0", "", "VXZ01", "VAXEL VZZ0800"),
        targetOf("/dev/nvme0", nqn, "", "VAXEL VZZ0800"),
        targetOf("/dev/nvme0", nqn, "    ", "VAXEL VZZ0800"),
        targetOf("/dev/nvme0", nqn, std::string(4, '\0'), "VAXEL VZZ0800"),
        targetOf("/dev/nvme0", nqn, "VXZ01", ""),
        targetOf("/dev/nvme0", nqn, "VXZ01", "  "),
        targetOf("/dev/nvme0", std::string(8, '\0'), "VXZ01", "VAXEL VZZ0800"),
        targetOf("/dev/nvme0", std::string(8, '\xFF'), "VXZ01", "VAXEL VZZ0800"),
    };
    // The other target is a copy under a second controller name, so the two identities agree in
    // every field. The answer still has to be false, because of the one value that tells nothing:
    // an empty text, blanks, zero bytes or FFh bytes.
    for (const FirmwareTarget& one : vague) {
        FirmwareTarget other = one;
        other.controller = "/dev/nvme1";
        EXPECT_FALSE(one.sharesFirmwareWith(other))
            << "[" << one.identity.subsystemNqn << "] [" << one.identity.serial << "] [" << one.identity.model << "]";
    }
    // Without an NQN, the namespace's NGUID or EUI64 tells, unless it is all
    // zero or all FFh.
    FirmwareTarget noNqn = targetOf("/dev/nvme0", "", "VXZ01", "VAXEL VZZ0800");
    // Sixteen bytes that are neither all zero nor all FFh, so they can stand in for the empty NQN.
    noNqn.identity.guid = {0x5A, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    FirmwareTarget twin = noNqn;
    twin.controller = "/dev/nvme1";
    EXPECT_TRUE(noNqn.sharesFirmwareWith(twin));
    twin.identity.guid[15] = 16;
    EXPECT_FALSE(noNqn.sharesFirmwareWith(twin));
    // Both sides are filled alike, so a plain comparison would call them equal; the pattern itself
    // has to be turned down.
    noNqn.identity.guid.fill(0xFF);
    twin.identity.guid.fill(0xFF);
    EXPECT_FALSE(noNqn.sharesFirmwareWith(twin));
    // Two drives without a controller (SATA, SAS) share nothing.
    const FirmwareTarget sata = targetOf("", "", "VXZ01", "VAXEL VZZ0800");
    // The target is compared with itself, so everything matches, yet the empty controller ends the
    // question before the texts are compared.
    EXPECT_FALSE(sata.sharesFirmwareWith(sata));
}

// No command set is given to the device; the target needs nothing but these properties.
DriveRecord recordAt(const std::string& adminPath, const std::string& devicePath) {
    auto device = std::make_shared<morv::core::Device>();
    device->setProperty(morv::core::Property(attributes::AdminPath(), adminPath));
    device->setProperty(morv::core::Property(attributes::DevicePath(), devicePath));
    device->setProperty(morv::core::Property(attributes::SerialNumber(), std::string("VXZ01")));
    device->setProperty(morv::core::Property(attributes::ModelNumber(), std::string("VAXEL VZZ0800")));
    return DriveRecord(device);
}

// The record's target, its subsystem entries read afresh.
FirmwareTarget freshTarget(const DriveRecord& record) {
    // Starts empty at each call, so a kernel controller's record has to read the subsystem entries
    // from the Rig's present tree.
    std::optional<std::map<std::string, std::string>> subsystems;
    return record.getFirmwareTarget(subsystems);
}

// A kernel controller's identity is what sysfs shows, as the listing reads
// it: the serial and model numbers every byte as the kernel prints them
// (not the drive's cleaned attributes), the NQN of its subsystem entry or,
// failing that, the controller's own.
TEST(FirmwareTarget, IdentityOfAKernelControllerIsWhatSysfsShows) {
    struct Case {
        const char* name;
        std::string adminPath;
        bool hasFile;
        std::string content;
        std::string expectedNqn;
        bool tells;
    };
    // The padded row gives the length 5 because its literal holds zero bytes: two spaces, two
    // zeros and a line feed. The FFh row expects the NQN to be kept as read although it yields no
    // key. The last two paths are no kernel controller names, so their identity stays empty even
    // with a file there.
    const std::vector<Case> cases{
        {"kernel controller", "/dev/nvme0", true, nqn + "\n", nqn, true},
        {"without line break", "/dev/nvme0", true, nqn, nqn, true},
        {"padded", "/dev/nvme0", true, nqn + std::string("  \0\0\n", 5), nqn, true},
        {"empty", "/dev/nvme0", true, "\n", "", false},
        {"zero bytes", "/dev/nvme0", true, std::string(16, '\0') + "\n", "", false},
        {"FFh bytes", "/dev/nvme0", true, std::string(16, '\xFF') + "\n", std::string(16, '\xFF'), false},
        {"unreadable", "/dev/nvme0", false, "", "", false},
        {"driver socket", "/var/tmp/qrel/dev/nvme0", true, nqn + "\n", "", false},
        {"namespace node", "/dev/nvme0n1", true, nqn + "\n", "", false},
    };
    for (const Case& c : cases) {
        morv::sim::Rig rig;
        rig.tree().symlink("/sys/class/nvme-subsystem/nvme-subsys0/nvme0", "../../nvme/nvme0");
        // The leading space and the control byte are both expected back unchanged below, and just
        // the line feed goes. The model's trailing spaces are expected to go as well.
        rig.tree().file("/sys/class/nvme/nvme0/serial", " VXZ\x01" "01\n");
        rig.tree().file("/sys/class/nvme/nvme0/model", "VAXEL VZZ0800  \n");
        if (c.hasFile) {
            rig.tree().file("/sys/class/nvme/nvme0/subsysnqn", c.content);
            // The namespace node gets the file too, so its row would show an NQN if nvme0n1 were
            // taken for a controller.
            rig.tree().file("/sys/class/nvme/nvme0n1/subsysnqn", c.content);
        }
        const FirmwareTarget target = freshTarget(recordAt(c.adminPath, "/dev/nvme0n1"));
        const bool kernel = c.adminPath == "/dev/nvme0";
        EXPECT_EQ(target.controller, c.adminPath) << c.name;
        EXPECT_EQ(target.identity.complete, kernel) << c.name;
        EXPECT_EQ(target.identity.subsystemNqn, c.expectedNqn) << c.name;
        EXPECT_EQ(target.identity.serial, kernel ? " VXZ\x01" "01" : "") << c.name;
        EXPECT_EQ(target.identity.model, kernel ? "VAXEL VZZ0800" : "") << c.name;
        EXPECT_EQ(target.identity.route, kernel ? "nvme-subsys0" : "") << c.name;
        EXPECT_EQ(!target.identity.key().empty(), c.tells) << c.name;
    }
    EXPECT_EQ(freshTarget(DriveRecord()).controller, "");

    // The subsystem entry's NQN comes first; a controller in no entry has
    // no identity the listing would group it by.
    morv::sim::Rig rig;
    rig.tree().file("/sys/class/nvme-subsystem/nvme-subsys3/subsysnqn", nqn + ".entry\n");
    rig.tree().symlink("/sys/class/nvme-subsystem/nvme-subsys3/nvme0", "../../nvme/nvme0");
    for (const char* controller : {"nvme0", "nvme1"}) {
        // Both controllers have full files of their own, so the link that nvme1 lacks is what
        // leaves its identity incomplete.
        rig.tree().file(std::string("/sys/class/nvme/") + controller + "/serial", "VXZ01\n");
        rig.tree().file(std::string("/sys/class/nvme/") + controller + "/model", "VAXEL VZZ0800\n");
        rig.tree().file(std::string("/sys/class/nvme/") + controller + "/subsysnqn", nqn + "\n");
    }
    EXPECT_EQ(freshTarget(recordAt("/dev/nvme0", "/dev/nvme0n1")).identity.subsystemNqn, nqn + ".entry");
    EXPECT_FALSE(freshTarget(recordAt("/dev/nvme1", "/dev/nvme1n1")).identity.complete);
}

// The records of one run share what the subsystem entries tell: the first
// record of a kernel controller reads it, the others take it as it stands;
// a drive reached otherwise reads nothing.
TEST(FirmwareTarget, TheRecordsOfARunReadTheSubsystemEntriesOnce) {
    morv::sim::Rig rig;
    for (const char* controller : {"nvme0", "nvme1"}) {
        rig.tree().file(std::string("/sys/class/nvme/") + controller + "/serial", "VXZ01\n");
        rig.tree().file(std::string("/sys/class/nvme/") + controller + "/model", "VAXEL VZZ0800\n");
    }
    rig.tree().symlink("/sys/class/nvme-subsystem/nvme-subsys0/nvme0", "../../nvme/nvme0");
    rig.tree().symlink("/sys/class/nvme-subsystem/nvme-subsys4/nvme1", "../../nvme/nvme1");
    std::optional<std::map<std::string, std::string>> subsystems;
    // Neither a driver socket nor a record without a device yields a kernel controller name, so
    // the map has to stay unset after both.
    EXPECT_FALSE(recordAt("/var/tmp/qrel/dev/nvme0", "/var/tmp/qrel/dev/nvme0n1")
                     .getFirmwareTarget(subsystems)
                     .identity.complete);
    EXPECT_EQ(DriveRecord().getFirmwareTarget(subsystems).controller, "");
    EXPECT_FALSE(subsystems.has_value());

    EXPECT_EQ(recordAt("/dev/nvme0", "/dev/nvme0n1").getFirmwareTarget(subsystems).identity.route, "nvme-subsys0");
    // The first reading covers both entries, not just that of the asking controller: nvme1 is in
    // the map before its record is asked.
    const std::map<std::string, std::string> read{{"nvme0", "nvme-subsys0"}, {"nvme1", "nvme-subsys4"}};
    EXPECT_EQ(subsystems, read);
    // What a later record finds is what the first one read, not sysfs now.
    subsystems = std::map<std::string, std::string>{{"nvme1", "nvme-subsys9"}};
    EXPECT_EQ(recordAt("/dev/nvme1", "/dev/nvme1n1").getFirmwareTarget(subsystems).identity.route, "nvme-subsys9");
    // The sysfs link of nvme0 is still there, but the planted map does not name it, and the map is
    // what counts.
    EXPECT_FALSE(recordAt("/dev/nvme0", "/dev/nvme0n1").getFirmwareTarget(subsystems).identity.complete);
}

}  // namespace firmware_target_test
