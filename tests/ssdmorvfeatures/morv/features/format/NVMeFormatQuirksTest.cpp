// The format feature follows the quirks the catalog gives a line, whatever line it is.
#include <gtest/gtest.h>

#include <memory>

#include "FormatPeer.h"
#include "morv/commands/nvme/Command.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "support/FakeCommands.h"
#include "support/features/MadeUpQuirkLine.h"

namespace morv {
namespace features {
namespace format {
namespace {

using product_identifiers::vaxel_ssd::catalog::Quirk;
using test::FormatPeer;
using test::MadeUpQuirkLine;

// A Vaxel NVMe drive of the made-up line on namespace 1.
std::shared_ptr<core::Device> madeUpLineDrive() {
    auto drive = std::make_shared<core::Device>();
    drive->setCommandSet(morv::commands::nvme::commandSetName, "nvme");
    drive->setProperty(core::Property(core::attributes::Vaxel(), true));
    drive->setProperty(core::Property(core::attributes::NamespaceId(), uint32_t{1}));
    drive->setProperty(core::Property(core::attributes::Product(), MadeUpQuirkLine::name()));
    return drive;
}

// Reads the erase setting from the feature's inputs. An input that is not listed gives all ones,
// which matches neither the expected 2 nor 1, so a missing input fails the comparison instead of
// dereferencing end().
uint64_t secureErase(FormatPeer& feature) {
    auto found = core::findProperty(feature.inputs(), attributes::format::SecureEraseSetting().getKey());
    return found == feature.inputs().end() ? ~uint64_t{0} : found->second.getUint64();
}

TEST(NVMeFormatQuirksTest, ALineGivenTheUserDataEraseQuirkDefaultsToIt) {
    auto drive = madeUpLineDrive();
    FormatPeer without(drive);
    EXPECT_EQ(2u, secureErase(without));
    // Both features are made from one drive, so only the line set up here can turn the default
    // from 2 to 1. It has to exist before the second feature is made, because the inputs are read
    // without running a check first.
    MadeUpQuirkLine line(Quirk::userDataEraseByDefault);
    FormatPeer with(drive);
    EXPECT_EQ(1u, secureErase(with));
}

TEST(NVMeFormatQuirksTest, ALineGivenTheKernelRuleQuirkNeedsTheQuickFormatOnThatKernel) {
    test::FakeCommands commands;
    commands.add("lsb_release", "Distributor ID:\tCentOS\n");
    commands.add("uname", "3.10.0-327.el7.x86_64\n");
    auto drive = madeUpLineDrive();
    FormatPeer without(drive);
    // canRun comes before quickFormat is read, and a refusal ends the test here. Both features
    // meet the same kernel, so the kernel alone does not ask for the quick format.
    ASSERT_EQ(core::status::completedSuccessfully(), without.canRun());
    EXPECT_FALSE(without.quickFormat());

    MadeUpQuirkLine line(Quirk::quickFormatKernelRule);
    FormatPeer with(drive);
    ASSERT_EQ(core::status::completedSuccessfully(), with.canRun());
    EXPECT_TRUE(with.quickFormat());
}

TEST(NVMeFormatQuirksTest, ALineGivenTheRefusalQuirkIsNotFormatted) {
    auto drive = madeUpLineDrive();
    // The drive passes first, so the refusal below comes from the quirk and not from some other
    // check.
    EXPECT_EQ(core::status::completedSuccessfully(), FormatPeer(drive).canRun());
    MadeUpQuirkLine line(Quirk::refusesFormat);
    EXPECT_EQ(status::driveDoesNotSupportFeature(), FormatPeer(drive).canRun());
}

}  // namespace
}  // namespace format
}  // namespace features
}  // namespace morv
