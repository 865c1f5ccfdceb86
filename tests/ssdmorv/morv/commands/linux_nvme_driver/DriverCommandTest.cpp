/*
 * Tests the commands that stand for requests to the Linux NVMe driver, each holding a name and an
 * ioctl code and no device registers. The kernel header supplies the expected codes, so the
 * classes are checked against the platform and not against themselves. No request is issued: the
 * tests only build, copy and print commands.
 */
#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include "morv/commands/linux_nvme_driver/Command.h"
// After sys/ioctl.h, which defines the request-number macros it uses.
#include <linux/nvme_ioctl.h>

#include <typeinfo>

#include "morv/commands/linux_nvme_driver/NVMeReset.h"
#include "morv/commands/linux_nvme_driver/NVMeSubsystemReset.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace driver_command_test {

using namespace morv::commands::linux_nvme_driver;

// The codes the commands carry are the kernel's request numbers.
static_assert(NVME_IOCTL_RESET == 0x4E44, "controller reset request");
// Both are _IO requests: type byte 4Eh above the number, 44h or 45h. A platform whose _IO adds
// direction bits would fail to compile here.
static_assert(NVME_IOCTL_SUBSYS_RESET == 0x4E45, "subsystem reset request");

TEST(DriverCommand, ResetsCarryTheKernelRequestNumbers) {
    NVMeReset reset;
    EXPECT_EQ(reset.getName(), "NVMe Reset");
    EXPECT_EQ(reset.getCommandSet(), "nvme::linux::driver");
    EXPECT_EQ(reset.getIoctlCode(), static_cast<uint64_t>(NVME_IOCTL_RESET));
    NVMeSubsystemReset subsystemReset;
    EXPECT_EQ(subsystemReset.getName(), "NVMe Subsystem Reset");
    EXPECT_EQ(subsystemReset.getIoctlCode(), static_cast<uint64_t>(NVME_IOCTL_SUBSYS_RESET));
    EXPECT_EQ(commandSetName, "nvme::linux::driver");
}

// The expected texts are written out in full, so spacing and line breaks count too. 4E44h is 20036
// and 4E45h is 20037.
TEST(DriverCommand, TextShowsTheCodeInDecimal) {
    EXPECT_EQ(NVMeReset().toString(),
              "Linux NVMe Driver Command:\n  Name: NVMe Reset\n    IOCTL Code: 20036\n");
    EXPECT_EQ(NVMeSubsystemReset().toString(),
              "Linux NVMe Driver Command:\n  Name: NVMe Subsystem Reset\n    IOCTL Code: 20037\n");
    // A command given just a name has code 0 until setIoctlCode is called.
    Command plain("Anything");
    EXPECT_EQ(plain.getIoctlCode(), 0u);
    EXPECT_EQ(plain.toString(),
              "Linux NVMe Driver Command:\n  Name: Anything\n    IOCTL Code: 0\n");
}

// The copy loses the leaf type, so its name and code must be enough to identify the request.
TEST(DriverCommand, CloneIsAPlainCommandWithTheCode) {
    NVMeReset reset;
    std::unique_ptr<morv::core::Command> clone = reset.clone();
    ASSERT_EQ(typeid(*clone), typeid(Command));
    const Command& copy = static_cast<const Command&>(*clone);
    EXPECT_EQ(copy.getName(), "NVMe Reset");
    EXPECT_EQ(copy.getCommandSet(), "nvme::linux::driver");
    EXPECT_EQ(copy.getIoctlCode(), 0x4E44u);

    // Assigning a leaf to a plain command copies the base part: the new name and code must replace
    // both "x" and FFFFFFFFh.
    Command target("x");
    target.setIoctlCode(0xFFFFFFFF);
    target = NVMeSubsystemReset();
    EXPECT_EQ(target.getName(), "NVMe Subsystem Reset");
    EXPECT_EQ(target.getIoctlCode(), 0x4E45u);
}

// The value is decimal text, as in toString, and size is in bytes: 8 for a uint64.
TEST(DriverCommand, XmlHasTheIoctlProperty) {
    std::unique_ptr<morv::core::xml::XmlObject> xml = NVMeReset().toXml();
    EXPECT_EQ(xml->getAttribute("category"), "command");
    EXPECT_EQ(xml->getAttribute("name"), "NVMe Reset");
    EXPECT_EQ(xml->getAttribute("type"), "nvme::linux::driver");
    ASSERT_EQ(xml->properties.size(), 1u);
    EXPECT_EQ(xml->properties[0]->getAttribute("name"), "ioctl");
    EXPECT_EQ(xml->properties[0]->getAttribute("displayName"), "ioctl");
    EXPECT_EQ(xml->properties[0]->getAttribute("type"), "uint64");
    EXPECT_EQ(xml->properties[0]->getAttribute("value"), "20036");
    EXPECT_EQ(xml->properties[0]->getAttribute("size"), "8");
}

}  // namespace driver_command_test
