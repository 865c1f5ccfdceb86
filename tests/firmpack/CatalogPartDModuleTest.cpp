// Drives recognised by catalog part D, run through the built module's mapping
// entry point as the tool hands them over: every rule that names one of these
// lines must be able to decide for a drive that the catalog recognises.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "morv/core/GlobalLogging.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlConverter.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"
#include "rule_table.h"
#include "support/features/CatalogRecord.h"

namespace {

namespace catalog = morv::features::product_identifiers::vaxel_ssd::catalog;
namespace status = morv::features::status;
using firmpack::rules::Rule;
using morv::features::product_identifiers::vaxel_ssd::ProductIdentifier;

using MappingFunction = int (*)(const char*, uint32_t, char*, size_t*);

// The module stays loaded for the whole run, as it does in the tool.
MappingFunction mappingEntry() {
    static void* handle = dlopen(FERROW_BIN_DIR "/FirmPacks/libfirmpack.so", RTLD_NOW | RTLD_LOCAL);
    return handle ? reinterpret_cast<MappingFunction>(dlsym(handle, "GetTargetFirmwareMappingAttributes")) : nullptr;
}

struct Mapping {
    std::string destination;
    std::vector<std::string> package;
    uint64_t status = 0;
};

// The catalog identifies the drive; the module maps all its attributes.
Mapping mapDrive(const std::string& model, const std::string& serial, const std::string& firmware) {
    morv::core::Device device = morv::test::identityDevice(model, serial, firmware);
    ProductIdentifier::detectFromCatalog(device);
    const std::string document =
        morv::core::xml::toXmlText(*morv::core::xml::propertiesToXmlObject(device.getProperties()));
    std::vector<char> buffer(16384, 'x');
    size_t size = buffer.size();
    Mapping mapping;
    const MappingFunction map = mappingEntry();
    EXPECT_NE(map, nullptr) << dlerror();
    if (!map || map(document.c_str(), static_cast<uint32_t>(document.size()), buffer.data(), &size) != 0) {
        ADD_FAILURE() << "mapping failed for " << model;
        return mapping;
    }
    const auto root = morv::core::xml::XmlConverter::toXml(buffer.data());
    const morv::core::PropertyMap read = *morv::core::xml::xmlObjectToProperties(root.get());
    mapping.destination = read.at("Destination").toString();
    mapping.package = read.at("Package").getVectorOfStrings();
    mapping.status = std::stoull(read.at("Status").toString());
    return mapping;
}

const Rule& ruleOf(const std::string& line) {
    for (const Rule& rule : firmpack::rules::ruleTable()) {
        for (const std::string* named : rule.lines) {
            if (*named == line) {
                return rule;
            }
        }
    }
    throw std::runtime_error("no rule names " + line);
}

std::string firstEntry(const catalog::Detector& detector, size_t block) {
    return detector.blocks.begin()[block - 1].entries.begin()->text;
}

uint64_t code(const morv::core::Status& value) { return static_cast<uint64_t>(value.getCode()); }

class CatalogPartDModule : public ::testing::Test {
protected:
    static void SetUpTestSuite() { morv::core::global_logging::initGlobalLogging(); }
};

// Zegul's rule goes by the firmware's family marker: a Zegul drive on an
// accepted revision is offered the newest.
TEST_F(CatalogPartDModule, ZegulDriveIsOfferedTheNewestRevision) {
    const Rule& rule = ruleOf("Zegul");
    ASSERT_FALSE(rule.accepted.empty());
    const Mapping offered = mapDrive(firstEntry(catalog::detectorZegul, 1), "", rule.accepted[0]);
    EXPECT_EQ(offered.destination, rule.newest);
    EXPECT_EQ(offered.package, std::vector<std::string>{rule.newest});
    EXPECT_EQ(offered.status, code(status::firmwareUpdateAvailable()));

    // A Liros drive of the line is sent to its representative instead.
    const Mapping liros = mapDrive(firstEntry(catalog::detectorZegul, 2), "", rule.accepted[0]);
    EXPECT_EQ(liros.status, code(status::contactRepresentative()));
}

// Zozal shares a data-center rule that goes by revision.
TEST_F(CatalogPartDModule, ZozalDriveGoesToTheDataCenterTool) {
    const Rule& rule = ruleOf("Zozal");
    ASSERT_FALSE(rule.revisions.empty());
    for (const char* revision : rule.revisions) {
        EXPECT_EQ(mapDrive(firstEntry(catalog::detectorZozal, 1), "", revision).status,
                  code(status::firmwareUpdateNeedsTarrox()))
            << revision;
    }
}

// Vital's rule also needs its model fragment: the Generic drives whose model
// holds it go to the data-center tool, the others are not decided by it.
TEST_F(CatalogPartDModule, VitalDriveWithTheRulesFragmentGoesToTheDataCenterTool) {
    const Rule& rule = ruleOf("Vital");
    ASSERT_NE(rule.fragment, nullptr);
    ASSERT_FALSE(rule.revisions.empty());
    int withFragment = 0;
    int withoutFragment = 0;
    for (const auto& block : catalog::detectorVital.blocks) {
        if (block.record.oem == nullptr || *block.record.oem != "Generic") {
            continue;
        }
        for (const auto& entry : block.entries) {
            const bool holds = std::strstr(entry.text, rule.fragment) != nullptr;
            (holds ? withFragment : withoutFragment)++;
            const uint64_t decided = mapDrive(entry.text, "", rule.revisions[0]).status;
            EXPECT_EQ(holds, decided == code(status::firmwareUpdateNeedsTarrox())) << entry.text;
        }
    }
    EXPECT_GT(withFragment, 0);
    EXPECT_GT(withoutFragment, 0);
}

// Mifas's rule offers an image by firmware value and ConfigID: each of its
// configurations is written by a Generic Mifas block, so a drive the catalog
// recognises gets that image. The serial number is one its block admits.
TEST_F(CatalogPartDModule, MifasDriveIsOfferedItsConfigurationsImage) {
    const Rule& rule = ruleOf("Mifas");
    const auto serialFor = [](const char* pattern) {
        const std::string range = std::string(pattern).substr(19, 5);
        if (range == "[A-F]") {
            return std::string("ABTS00000000000A");
        }
        return std::string(range == "[G-L]" ? "ABTS00000000000G" : "ABTS0000000000");
    };
    int offered = 0;
    for (const auto& choice : rule.choices) {
        for (const auto& config : choice.configs) {
            for (const auto& block : catalog::detectorMifas.blocks) {
                if (std::strcmp(block.record.configId, config.configId) != 0) {
                    continue;
                }
                const std::string model = block.entries.begin()->text;
                const Mapping mapping = mapDrive(model, serialFor(block.serialPattern), choice.firmware);
                if (block.record.oem == nullptr) {
                    ++offered;
                    EXPECT_EQ(mapping.package, std::vector<std::string>{config.image}) << model;
                    EXPECT_EQ(mapping.status, code(status::firmwareUpdateAvailable())) << model;
                } else {
                    // The OEM variants of the same configuration are not the rule's.
                    EXPECT_EQ(mapping.status, code(status::contactRepresentative())) << model;
                }
            }
        }
    }
    EXPECT_GT(offered, 0);
}

}  // namespace
