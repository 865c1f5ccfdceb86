// A drive that the catalog recognises gets the update that the module's rule
// for its line offers: the catalog's identity goes through detectFromCatalog
// and then through the module's exported mapping function, as in the tool.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LoadedModule.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/GlobalLogging.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"
#include "rule_table.h"

namespace {

namespace attributes = morv::core::attributes;
namespace catalog = morv::features::product_identifiers::vaxel_ssd::catalog;
namespace status = morv::features::status;
using firmpack::rules::Kind;
using firmpack::rules::Rule;
using morv::features::product_identifiers::vaxel_ssd::ProductIdentifier;

// Scans the table in order and returns the first row that names the line, so a line named by two
// rows gets the earlier one. The result is null when no row names it, and the test asserts on that
// before dereferencing.
const Rule* rowOf(const std::string& line) {
    for (const Rule& rule : firmpack::rules::ruleTable()) {
        for (const std::string* name : rule.lines) {
            // The row holds pointers to strings, so the texts are compared, not the addresses.
            if (*name == line) {
                return &rule;
            }
        }
    }
    return nullptr;
}

// The firmware a drive of the row reports to be offered something, and what
// it is offered. DataCenterToolWithBootloader and DataCenterToolByRevision
// send the drive to the data-center tool.
struct Offer {
    std::string firmware;
    std::string destination;
    // Kept as uint64_t because it is compared with what getUint64 reads from the mapped document.
    uint64_t status = 0;
};

// Turns a row into one firmware value to report and the answer to expect. The ConfigID matters
// only for ImagesByFirmwareAndConfiguration; an Offer with empty firmware means that the row gives
// this drive nothing. The kinds that index accepted or revisions need at least one element there.
Offer offerOf(const Rule& rule, const std::string& configId) {
    const uint64_t available = static_cast<uint64_t>(status::firmwareUpdateAvailable().getCode());
    switch (rule.kind) {
        case Kind::UpdateAndSupportLists:
            return {rule.accepted[0], rule.newest, available};
        case Kind::UpdateListBehindOemGate:
        case Kind::UpdateListAndPreProductionFloor:
            return {rule.accepted[0], rule.target, available};
        case Kind::ImagesByFirmwareAndConfiguration:
            // The first choice in table order that lists the ConfigID wins, and its firmware is
            // paired with the image of that same entry.
            for (const auto& choice : rule.choices) {
                for (const auto& config : choice.configs) {
                    if (configId == config.configId) {
                        return {choice.firmware, config.image, available};
                    }
                }
            }
            return {};
        case Kind::DataCenterToolWithBootloader:
        case Kind::DataCenterToolByRevision:
            // The destination is empty because no image is offered, and the test expects the
            // module to answer with an empty Destination too.
            return {rule.revisions[0], "", static_cast<uint64_t>(status::firmwareUpdateNeedsTarrox().getCode())};
        default:
            // A row of a kind not handled above ends at the test's check for empty firmware, so a
            // new line of such a kind needs a case here first.
            return {};
    }
}

class CatalogModuleAgreement : public ::testing::Test {
protected:
    static void SetUpTestSuite() { morv::core::global_logging::initGlobalLogging(); }

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so mapping is not called
        // while it is null.
        ASSERT_NE(firmpack_test::module(), nullptr) << dlerror();
        mapping = firmpack_test::entry<firmpack_test::DocumentFunction>("GetTargetFirmwareMappingAttributes");
        ASSERT_NE(mapping, nullptr);
    }

    morv::core::PropertyMap mapped(const morv::core::PropertyMap& drive) {
        const std::string document = firmpack_test::documentOf(drive);
        // The fill is nonzero so that the end of the text has to come from the module:
        // readDocument gets only the pointer, and a zeroed buffer would hide a missing terminator.
        std::vector<char> buffer(16384, 'x');
        size_t size = buffer.size();
        // On entry size holds the buffer's capacity. ASSERT_EQ can't be used here, because it
        // returns without a value and this method returns a map.
        EXPECT_EQ(0, mapping(document.c_str(), static_cast<uint32_t>(document.size()), buffer.data(), &size));
        return firmpack_test::readDocument(buffer.data());
    }

    firmpack_test::DocumentFunction mapping = nullptr;
};

TEST_F(CatalogModuleAgreement, RecognisedDrivesGetTheirRowsOffer) {
    // A Generic entry of each line whose row names it; for a row that tests
    // ConfigIDs, the first such entry whose ConfigID the row lists.
    const struct {
        const catalog::Detector* detector;
        // Both positions count from zero: {3, 23} is the fourth block and its twenty-fourth entry.
        // They are not range-checked, so they have to follow any reordering of the catalog.
        std::size_t block;
        std::size_t index;
    } lines[] = {
        {&catalog::detectorZomal, 0, 0},
        {&catalog::detectorMesin, 3, 23},
        {&catalog::detectorLaror, 3, 0},
        {&catalog::detectorDolis, 0, 1},
        {&catalog::detectorFutes, 0, 0},
        {&catalog::detectorTugul, 0, 0},
        {&catalog::detectorFiven, 0, 0},
        {&catalog::detectorLetus, 0, 0},
        {&catalog::detectorVupin, 0, 0},
        {&catalog::detectorNakol, 0, 0},
    };
    for (const auto& line : lines) {
        const std::string& product = *line.detector->product;
        const Rule* rule = rowOf(product);
        ASSERT_NE(rule, nullptr) << product;
        const catalog::Block& block = line.detector->blocks.begin()[line.block];
        const std::string model = block.entries.begin()[line.index].text;
        // A block may have no ConfigID, and a std::string must not be built from a null pointer.
        const Offer offer = offerOf(*rule, block.record.configId ? block.record.configId : "");
        ASSERT_FALSE(offer.firmware.empty()) << product << ": the row offers nothing to " << model;

        morv::core::Device device;
        morv::features::product_identifiers::setStringProperty(device, attributes::ModelNumber(), model);
        morv::features::product_identifiers::setStringProperty(device, attributes::SerialNumber(), "S1234567");
        morv::features::product_identifiers::setStringProperty(device, attributes::Firmware(), offer.firmware);
        // Set on each drive, whatever its row's kind, so that a row that also looks at the boot
        // loader can decide.
        morv::features::product_identifiers::setStringProperty(device, attributes::Bootloader(),
                                                               firmpack::rules::bootloaderThreshold());
        // Detection works on the attributes set above, and the mapping below needs what it adds,
        // so this order matters.
        ProductIdentifier::detectFromCatalog(device);
        // If the catalog settled on another line, the expected offer would come from the wrong
        // row, so the test stops here.
        ASSERT_EQ(product, device.getProperties().at("Product").toString()) << model;

        const morv::core::PropertyMap result = mapped(device.getProperties());
        ASSERT_EQ(1u, result.count("Status")) << product;
        EXPECT_EQ(offer.status, result.at("Status").getUint64()) << product << " " << model;
        // Source has to repeat the firmware value that the drive reported.
        EXPECT_EQ(offer.firmware, result.at("Source").toString()) << product;
        EXPECT_EQ(offer.destination, result.at("Destination").toString()) << product;
    }
}

}  // namespace
