// The format feature's run checks on drives whose attributes are set directly.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FormatPeer.h"
#include "morv/commands/nvme/Command.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "support/FakeCommands.h"
#include "support/features/FeatureRecorder.h"

namespace morv {
namespace features {
namespace format {
namespace {

namespace products = product_identifiers::vaxel_ssd::products;
using test::FormatPeer;

// A Vaxel NVMe drive on namespace 1 with nothing else known.
std::shared_ptr<core::Device> plainDrive() {
    // These three settings are the least that lets canRun pass with no inputs set. Rows further
    // down remove or change each of them to bring out one refusal, so a new check in canRun that
    // needs another attribute needs it set here too.
    auto drive = std::make_shared<core::Device>();
    drive->setCommandSet(morv::commands::nvme::commandSetName, "nvme");
    drive->setProperty(core::Property(core::attributes::Vaxel(), true));
    drive->setProperty(core::Property(core::attributes::NamespaceId(), uint32_t{1}));
    return drive;
}

// The definition supplies the key, and the value becomes true in place of the definition's own.
void flag(core::Device& drive, const core::Property& definition) {
    drive.setProperty(core::Property(definition, true));
}

// Each row builds its own drive and feature, runs canRun once and compares the status. Rows with a
// single fault show that a check exists. Rows with several faults fix the order, because the
// status that comes back must belong to the earliest check: Vaxel, then the error string, later
// the inputs, the namespace guard, the driver and last the product.
TEST(NVMeFormatCanRunTest, ChecksRefuseInTheirOrder) {
    using Drive = std::function<void(core::Device&)>;
    using Inputs = std::function<void(FormatPeer&)>;
    // The drive step runs before the feature is constructed and the inputs step after it. The
    // constructor copies defaults from the drive, so attributes set later would not reach the
    // inputs.
    struct Row {
        const char* name;
        Drive drive;
        Inputs inputs;
        core::Status expected;
    };
    const Drive nothing = [](core::Device&) {};
    const Inputs none = [](FormatPeer&) {};
    const core::Status ok = core::status::completedSuccessfully();
    // Vaxel is left true here, so used alone this must give the error string's status even though
    // the command set, storage space, partition, driver and product are wrong as well.
    const Drive everythingWrong = [](core::Device& d) {
        d.setProperty(core::Property(core::attributes::ErrorString(), "disabled"));
        d.removeCommandSet(morv::commands::nvme::commandSetName);
        flag(d, core::attributes::StorageSpaceMember());
        d.addPartition(core::PropertyMap());
        flag(d, core::attributes::IsCommandPathNVMeMSFT());
        d.setProperty(core::Property(core::attributes::Product(), products::Sogur));
    };
    // Bits 0, 1 and 2 stand for protection types 1, 2 and 3, and bit 3 for protection information
    // in the first bytes. So 0x03 allows types 1 and 2 but refuses 3, and 0x09 allows type 1 and
    // location 1. A drive without the attribute skips this comparison: type 3 and location 1 then
    // pass.
    const auto capabilities = [](uint16_t bits) {
        return [bits](core::Device& d) {
            d.setProperty(core::Property(core::attributes::EndToEndDataProtCapabilities(), bits));
        };
    };
    // The count is itself the highest index accepted: with 3, index 3 passes and 4 is refused.
    // Index 63 is the ceiling whatever the count, so 64 is refused even on a drive that reports
    // 80. Without a count only the default index 0 is shown to pass, and 1 is refused.
    const auto formats = [](uint16_t count) {
        return [count](core::Device& d) { d.setProperty(core::Property(core::attributes::NumLBAFormats(), count)); };
    };
    // The values 4 here and 2 for the location are out of range by themselves: they are refused
    // even when all eight low capability bits are set.
    const auto pi = [](uint8_t v) { return [v](FormatPeer& f) { f.setProtectionInformation(v); }; };
    const auto pil = [](uint8_t v) { return [v](FormatPeer& f) { f.setProtectionInformationLocation(v); }; };
    const auto badMetadata = [](FormatPeer& f) { f.setMetadataSettings(2); };
    // An error string made of this one zero byte counts as no error, so its row expects success.
    const uint8_t terminator = 0;

    const Row rows[] = {
        {"everything passes", nothing, none, ok},
        {"not Vaxel, everything else wrong too",
         [&](core::Device& d) {
             // With secure erase 9 added by the inputs step, nearly every later check would refuse
             // too, so only a Vaxel test placed ahead of them gives the expected status.
             everythingWrong(d);
             d.removeProperty(core::attributes::Vaxel());
         },
         [](FormatPeer& f) { f.setSecureEraseSetting(9); }, status::driveNotVaxelSsd()},
        {"Vaxel false", [](core::Device& d) { d.setProperty(core::Property(core::attributes::Vaxel(), false)); }, none,
         status::driveNotVaxelSsd()},
        {"error string of only its terminator",
         [&](core::Device& d) { d.setProperty(core::Property(core::attributes::ErrorString(), &terminator, 1)); },
         none, ok},
        {"error string", everythingWrong, none, status::driveDisableLogicalState()},
        {"no NVMe command set", [](core::Device& d) { d.removeCommandSet(morv::commands::nvme::commandSetName); },
         none, core::status::commandSetNotSupported()},
        {"storage space", [](core::Device& d) { flag(d, core::attributes::StorageSpaceMember()); }, none,
         status::driveInStorageSpace()},
        {"storage space, forced", [](core::Device& d) { flag(d, core::attributes::StorageSpaceMember()); },
         [](FormatPeer& f) { f.setForce(true); }, status::driveInStorageSpace()},
        {"partitions", [](core::Device& d) { d.addPartition(core::PropertyMap()); }, none,
         status::driveContainsPartition()},
        {"partitions, forced", [](core::Device& d) { d.addPartition(core::PropertyMap()); },
         [](FormatPeer& f) { f.setForce(true); }, ok},
        {"partitions, force byte 2", [](core::Device& d) { d.addPartition(core::PropertyMap()); },
         [](FormatPeer& f) {
             // The byte goes straight into the input map because setForce takes a bool and could
             // not carry a 2. The partition refusal is lifted by setForce(true) but not by this
             // value. Force never lifts the storage space refusal in these rows.
             const uint8_t two = 2;
             core::setProperty(f.inputs(), core::Property(attributes::format::Force(), &two, 1));
         },
         status::driveContainsPartition()},
        {"secure erase 2", nothing, [](FormatPeer& f) { f.setSecureEraseSetting(2); }, ok},
        {"secure erase 3", nothing, [](FormatPeer& f) { f.setSecureEraseSetting(3); },
         status::invalidSettingSecureErase()},
        {"LBA format 3 of 3", formats(3), [](FormatPeer& f) { f.setLBAFormat(3); }, ok},
        {"LBA format 4 of 3", formats(3), [](FormatPeer& f) { f.setLBAFormat(4); }, status::invalidLbaFormat()},
        {"LBA format 1 without a count", nothing, [](FormatPeer& f) { f.setLBAFormat(1); },
         status::invalidLbaFormat()},
        {"LBA format 63 of 63", formats(63), [](FormatPeer& f) { f.setLBAFormat(63); }, ok},
        {"LBA format 64 of 80", formats(80), [](FormatPeer& f) { f.setLBAFormat(64); }, status::invalidLbaFormat()},
        {"PI 1 with type 1", capabilities(0x01), pi(1), ok},
        {"PI 2 without type 2", capabilities(0x01), pi(2), status::invalidProtectionInformationValue()},
        {"PI 3 without type 3", capabilities(0x03), pi(3), status::invalidProtectionInformationValue()},
        {"PIL 1 without first bytes", capabilities(0x01), pil(1), status::invalidProtectionInformationLocation()},
        {"PIL 1 with first bytes", capabilities(0x09), pil(1), ok},
        {"PI 3 without capabilities", nothing, pi(3), ok},
        {"PIL 1 without capabilities", nothing, pil(1), ok},
        {"PI 4", capabilities(0xFF), pi(4), status::invalidProtectionInformationValue()},
        {"PIL 2", capabilities(0xFF), pil(2), status::invalidProtectionInformationLocation()},
        {"metadata 1", nothing, [](FormatPeer& f) { f.setMetadataSettings(1); }, ok},
        {"metadata 2", nothing, badMetadata, status::invalidMetadataSettings()},
        {"Microsoft driver", [](core::Device& d) { flag(d, core::attributes::IsCommandPathNVMeMSFT()); }, none,
         status::featureNeedsVaxelNvmeDriver()},
        {"KPM driver", [](core::Device& d) { flag(d, core::attributes::IsCommandPathNVMeKPM()); }, none,
         status::featureNeedsVaxelNvmeDriver()},
        {"driver after the inputs", [](core::Device& d) { flag(d, core::attributes::IsCommandPathNVMeKPM()); },
         pi(4), status::invalidProtectionInformationValue()},
        {"Sogur", [](core::Device& d) { d.setProperty(core::Property(core::attributes::Product(), products::Sogur)); },
         none, status::driveDoesNotSupportFeature()},
        {"Sogur after the inputs",
         [](core::Device& d) { d.setProperty(core::Property(core::attributes::Product(), products::Sogur)); },
         badMetadata, status::invalidMetadataSettings()},
        {"Sogur after the driver",
         [](core::Device& d) {
             d.setProperty(core::Property(core::attributes::Product(), products::Sogur));
             flag(d, core::attributes::IsCommandPathNVMeMSFT());
         },
         none, status::featureNeedsVaxelNvmeDriver()},
        // The namespace guard sits between the metadata and the driver tests.
        {"drive on every namespace", [](core::Device& d) {
             // The value 0xFFFFFFFF addresses every namespace in NVMe. Taken over from the drive
             // as a default it is refused, but the same value passed to setNamespaceId passes, so
             // the guard depends on whether the caller chose the namespace and not on the number
             // alone.
             d.setProperty(core::Property(core::attributes::NamespaceId(), uint32_t{0xFFFFFFFF}));
         }, none, core::status::invalidArguments()},
        {"drive without a namespace", [](core::Device& d) { d.removeProperty(core::attributes::NamespaceId()); }, none,
         core::status::invalidArguments()},
        {"every namespace chosen",
         [](core::Device& d) { d.setProperty(core::Property(core::attributes::NamespaceId(), uint32_t{0xFFFFFFFF})); },
         [](FormatPeer& f) { f.setNamespaceId(0xFFFFFFFF); }, ok},
        {"guard after the metadata",
         [](core::Device& d) { d.removeProperty(core::attributes::NamespaceId()); }, badMetadata,
         status::invalidMetadataSettings()},
        {"guard before the driver",
         [](core::Device& d) {
             // Two faults at once: the guard's invalidArguments must win over the driver's status.
             d.removeProperty(core::attributes::NamespaceId());
             flag(d, core::attributes::IsCommandPathNVMeMSFT());
         },
         none, core::status::invalidArguments()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh drive for each row keeps one row's flags and partitions from leaking into the
        // next.
        auto drive = plainDrive();
        row.drive(*drive);
        FormatPeer feature(drive);
        row.inputs(feature);
        test::FeatureRecorder recorder;
        feature.setCallbacks(recorder.callbacks());

        const core::Status result = feature.canRun();

        EXPECT_EQ(row.expected, result);
        // The message is compared as well, so a wrong text fails here even where the two statuses
        // compare equal.
        EXPECT_EQ(row.expected.getMessage(), result.getMessage());
        EXPECT_EQ(row.expected, feature.getStatus());
        // Exactly one status reaches the callbacks, on success as well as on refusal, and it
        // matches the returned one. Progress stays empty because canRun only checks.
        EXPECT_EQ(std::vector<core::Status>{row.expected}, recorder.statuses);
        EXPECT_TRUE(recorder.progress.empty());
        // No row gives the drive a product that the kernel rule marks, so the flag has to stay
        // false throughout.
        EXPECT_FALSE(feature.quickFormat());
    }
}

// The input is 0 here, the same value the constructor fills in for a drive without a NamespaceId
// attribute, which the guard refuses. Being present in the constructor's map is enough to count as
// a choice, without a call to setNamespaceId.
TEST(NVMeFormatCanRunTest, NamespaceGivenInTheMapCountsAsChosen) {
    auto drive = plainDrive();
    core::PropertyMap given;
    core::setProperty(given, core::Property(attributes::format::NamespaceId(), uint32_t{0}));
    FormatPeer feature(drive, given);
    EXPECT_EQ(core::status::completedSuccessfully(), feature.canRun());
}

// The flag needs both a matching product and a matching kernel. Vital on 4.18.0 and Resir on the
// el7 kernel each miss one half and leave it false. canRun succeeds in every row, so the rule
// marks the feature and refuses nothing.
TEST(NVMeFormatCanRunTest, KernelRuleMarksTheQuickFormatOnTwoLines) {
    struct Row {
        std::string product;
        std::string kernel;
        bool quick;
    };
    std::string otherCase = products::Vital;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : otherCase) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // If the name had no lower case letter, the row expecting false would hold the same data as
    // the first row expecting true.
    ASSERT_NE(otherCase, products::Vital);
    const Row rows[] = {
        {products::Vital, "3.10.0-327.el7.x86_64", true},
        {products::Dopin, "3.10.0-327.36.3.EL7.x86_64", true},
        {products::Vital, "4.18.0", false},
        {otherCase, "3.10.0-327.el7.x86_64", false},
        {products::Resir, "3.10.0-327.el7.x86_64", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.product + " " + row.kernel);
        // The canned output replaces what the host would report, so the result does not depend on
        // the machine running the test. It has to be in place before canRun.
        test::FakeCommands commands;
        commands.add("lsb_release", "Distributor ID:\tCentOS\n");
        commands.add("uname", row.kernel + "\n");
        auto drive = plainDrive();
        drive->setProperty(core::Property(core::attributes::Product(), row.product));
        FormatPeer feature(drive);
        EXPECT_EQ(core::status::completedSuccessfully(), feature.canRun());
        EXPECT_EQ(row.quick, feature.quickFormat());
    }
}

// Both calls use one feature object. The first sets the flag, and the second is refused at the
// secure erase check without clearing it, so a true flag does not mean that the latest canRun
// succeeded.
TEST(NVMeFormatCanRunTest, OnceMarkedTheQuickFormatStaysThroughLaterRefusals) {
    test::FakeCommands commands;
    commands.add("lsb_release", "Distributor ID:\tRedHatEnterpriseServer\n");
    commands.add("uname", "3.10.0-327.el7.x86_64\n");
    auto drive = plainDrive();
    drive->setProperty(core::Property(core::attributes::Product(), products::Vital));
    FormatPeer feature(drive);
    ASSERT_EQ(core::status::completedSuccessfully(), feature.canRun());
    ASSERT_TRUE(feature.quickFormat());
    // The accepted range ends at 2, so 3 is the smallest value that turns the passing feature into
    // a refused one.
    feature.setSecureEraseSetting(3);
    EXPECT_EQ(status::invalidSettingSecureErase(), feature.canRun());
    EXPECT_TRUE(feature.quickFormat());
}

}  // namespace
}  // namespace format
}  // namespace features
}  // namespace morv
