#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DriveRecord.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "sim/Rig.h"

namespace firmware_target_test {

namespace attributes = morv::core::attributes;

const std::string nqn = "nqn.2026-01.test.vaxel:subsystem.one";

TEST(FirmwareTarget, SharedOnlyThroughOneControllerOrOneKnownSubsystem) {
    const FirmwareTarget base{"/dev/nvme0", nqn, "VXZ01", "VAXEL VZZ0800"};
    struct Case {
        const char* name;
        FirmwareTarget other;
        bool shared;
    };
    const std::vector<Case> cases{
        {"same controller", {"/dev/nvme0", "", "", ""}, true},
        {"driver socket of that name", {"/var/tmp/qrel/dev/nvme0", "", "", ""}, false},
        {"same subsystem", {"/dev/nvme1", nqn, "VXZ01", "VAXEL VZZ0800"}, true},
        {"other subsystem", {"/dev/nvme1", nqn + "2", "VXZ01", "VAXEL VZZ0800"}, false},
        {"subsystem unknown", {"/dev/nvme1", "", "VXZ01", "VAXEL VZZ0800"}, false},
        {"other serial", {"/dev/nvme1", nqn, "VXZ02", "VAXEL VZZ0800"}, false},
        {"other model", {"/dev/nvme1", nqn, "VXZ01", "VAXEL VZZ1600"}, false},
        {"no controller", {"", nqn, "VXZ01", "VAXEL VZZ0800"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base.sharesFirmwareWith(c.other), c.shared) << c.name;
        EXPECT_EQ(c.other.sharesFirmwareWith(base), c.shared) << c.name;
    }

    // Identities that name no one drive never join two controllers.
    const std::vector<FirmwareTarget> vague{
        {"/dev/nvme0", "", "VXZ01", "VAXEL VZZ0800"},
        {"/dev/nvme0", nqn, "", "VAXEL VZZ0800"},
        {"/dev/nvme0", nqn, "    ", "VAXEL VZZ0800"},
        {"/dev/nvme0", nqn, std::string(4, '\0'), "VAXEL VZZ0800"},
        {"/dev/nvme0", nqn, "VXZ01", ""},
        {"/dev/nvme0", nqn, "VXZ01", "  "},
    };
    for (const FirmwareTarget& one : vague) {
        FirmwareTarget other = one;
        other.controller = "/dev/nvme1";
        EXPECT_FALSE(one.sharesFirmwareWith(other)) << "[" << one.subsystemNqn << "] [" << one.serialNumber << "] ["
                                                     << one.modelNumber << "]";
    }
    // Two drives without a controller (SATA, SAS) share nothing.
    const FirmwareTarget sata{"", "", "VXZ01", "VAXEL VZZ0800"};
    EXPECT_FALSE(sata.sharesFirmwareWith(sata));
}

DriveRecord recordAt(const std::string& adminPath) {
    auto device = std::make_shared<morv::core::Device>();
    device->setProperty(morv::core::Property(attributes::AdminPath(), adminPath));
    device->setProperty(morv::core::Property(attributes::SerialNumber(), std::string("VXZ01")));
    device->setProperty(morv::core::Property(attributes::ModelNumber(), std::string("VAXEL VZZ0800")));
    return DriveRecord(device);
}

TEST(FirmwareTarget, SubsystemIsTheKernelsNqnOfAControllerNode) {
    struct Case {
        const char* name;
        std::string adminPath;
        bool hasFile;
        std::string content;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"kernel controller", "/dev/nvme0", true, nqn + "\n", nqn},
        {"without line break", "/dev/nvme0", true, nqn, nqn},
        {"padded", "/dev/nvme0", true, nqn + std::string("  \0\0\n", 5), nqn},
        {"empty", "/dev/nvme0", true, "\n", ""},
        {"zero bytes", "/dev/nvme0", true, std::string(16, '\0') + "\n", ""},
        {"FFh bytes", "/dev/nvme0", true, std::string(16, '\xFF') + "\n", ""},
        {"unreadable", "/dev/nvme0", false, "", ""},
        {"driver socket", "/var/tmp/qrel/dev/nvme0", true, nqn + "\n", ""},
        {"namespace node", "/dev/nvme0n1", true, nqn + "\n", ""},
    };
    for (const Case& c : cases) {
        morv::sim::Rig rig;
        if (c.hasFile) {
            rig.tree().file("/sys/class/nvme/nvme0/subsysnqn", c.content);
            rig.tree().file("/sys/class/nvme/nvme0n1/subsysnqn", c.content);
        }
        const FirmwareTarget target = recordAt(c.adminPath).getFirmwareTarget();
        EXPECT_EQ(target.controller, c.adminPath) << c.name;
        EXPECT_EQ(target.subsystemNqn, c.expected) << c.name;
        EXPECT_EQ(target.serialNumber, "VXZ01") << c.name;
        EXPECT_EQ(target.modelNumber, "VAXEL VZZ0800") << c.name;
    }
    EXPECT_EQ(DriveRecord().getFirmwareTarget().controller, "");
}

}  // namespace firmware_target_test
