// Drives that the catalog recognises, handed to the built module the way the
// tool hands them (the attributes as an XML document to the exported mapping
// function): each product line that the module's rules name gets the rule's
// decision for a firmware value that the rule accepts.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlConverter.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"
#include "rule_table.h"

namespace {

namespace core = morv::core;
namespace catalog = morv::features::product_identifiers::vaxel_ssd::catalog;
using morv::features::product_identifiers::vaxel_ssd::ProductIdentifier;
using firmpack::rules::Rule;

using MappingFunction = int (*)(const char*, uint32_t, char*, size_t*);

MappingFunction exportedMapping() {
    static void* handle = dlopen(FERROW_BIN_DIR "/FirmPacks/libfirmpack.so", RTLD_NOW | RTLD_LOCAL);
    return handle ? reinterpret_cast<MappingFunction>(dlsym(handle, "GetTargetFirmwareMappingAttributes")) : nullptr;
}

struct Mapping {
    std::string destination;
    std::vector<std::string> package;
    uint64_t status = 0;
};

Mapping mapThroughModule(const core::PropertyMap& attributes) {
    const std::string document = core::xml::toXmlText(*core::xml::propertiesToXmlObject(attributes));
    std::vector<char> buffer(16384, 0);
    size_t size = buffer.size();
    Mapping mapping;
    const MappingFunction function = exportedMapping();
    if (!function) {
        ADD_FAILURE() << "module or its mapping function not found: " << dlerror();
        return mapping;
    }
    EXPECT_EQ(0, function(document.c_str(), static_cast<uint32_t>(document.size()), buffer.data(), &size));
    const auto root = core::xml::XmlConverter::toXml(buffer.data());
    if (!root) {
        ADD_FAILURE() << "unreadable mapping: " << buffer.data();
        return mapping;
    }
    const core::PropertyMap read = *core::xml::xmlObjectToProperties(root.get());
    mapping.destination = read.at("Destination").toString();
    mapping.package = read.at("Package").getVectorOfStrings();
    mapping.status = read.at("Status").getUint64();
    return mapping;
}

const Rule& ruleOf(const std::string& line) {
    for (const Rule& rule : firmpack::rules::ruleTable()) {
        for (const std::string* member : rule.lines) {
            if (*member == line) {
                return rule;
            }
        }
    }
    throw std::runtime_error("no rule names " + line);
}

std::string entryOf(const catalog::Detector& detector, size_t block, size_t index) {
    return detector.blocks.begin()[block - 1].entries.begin()[index].text;
}

// A drive of the catalog: its model number, firmware and boot-loader
// revisions and serial number, identified by the whole catalog.
core::Device identified(const std::string& model, const std::string& firmware, const std::string& bootloader = "",
                        const std::string& serial = "") {
    core::Device device;
    morv::features::product_identifiers::setStringProperty(device, core::attributes::ModelNumber(), model);
    morv::features::product_identifiers::setStringProperty(device, core::attributes::Firmware(), firmware);
    if (!bootloader.empty()) {
        morv::features::product_identifiers::setStringProperty(device, core::attributes::Bootloader(), bootloader);
    }
    if (!serial.empty()) {
        morv::features::product_identifiers::setStringProperty(device, core::attributes::SerialNumber(), serial);
    }
    ProductIdentifier::detectFromCatalog(device);
    return device;
}

struct Agreement {
    const char* line;
    // The line that the whole catalog leaves on the drive: a later detector
    // that decides on the firmware revision alone can take the drive over.
    const char* identifiedAs;
    const catalog::Detector* detector;
    size_t block;
    size_t index;
    // The firmware value to report and the decision expected, from the rule.
    std::function<std::string(const Rule&)> firmware;
    std::function<Mapping(const Rule&)> expected;
};

Mapping offer(const std::string& target) {
    return {target, {target}, static_cast<uint64_t>(morv::features::status::firmwareUpdateAvailable().getCode())};
}

Mapping dataCenterTool() {
    return {"", {}, static_cast<uint64_t>(morv::features::status::firmwareUpdateNeedsTarrox().getCode())};
}

class CatalogAgreement : public ::testing::Test {
protected:
    static void SetUpTestSuite() { core::global_logging::initGlobalLogging(); }

    static void check(const std::vector<Agreement>& agreements) {
        for (const Agreement& a : agreements) {
            const Rule& rule = ruleOf(a.line);
            const std::string model = entryOf(*a.detector, a.block, a.index);
            core::Device device = identified(model, a.firmware(rule), firmpack::rules::bootloaderThreshold());
            ASSERT_EQ(a.identifiedAs, device.getProperties().at("Product").toString()) << model;
            const Mapping mapping = mapThroughModule(device.getProperties());
            const Mapping expected = a.expected(rule);
            EXPECT_EQ(expected.destination, mapping.destination) << a.line << " " << model;
            EXPECT_EQ(expected.package, mapping.package) << a.line << " " << model;
            EXPECT_EQ(expected.status, mapping.status) << a.line << " " << model;
        }
    }
};

TEST_F(CatalogAgreement, SikurToNitonLinesGetTheirRulesOffer) {
    check({
        // UpdateListBehindOemGate: an accepted revision on a generic drive.
        {"Kodas", "Kodas", &catalog::detectorKodas, 4, 0, [](const Rule& r) { return r.accepted[0]; },
         [](const Rule& r) { return offer(r.target); }},
        {"Funir", "Funir", &catalog::detectorFunir, 5, 0, [](const Rule& r) { return r.accepted[1]; },
         [](const Rule& r) { return offer(r.target); }},
        // OemSpecificUpdate: a generic drive between the lower bound and the newest.
        {"Togok", "Togok", &catalog::detectorTogok, 3, 0, [](const Rule& r) { return r.lowerBound; },
         [](const Rule& r) { return offer(r.newest); }},
        // UpdateListAndPreProductionFloor.
        {"Vuxol", "Vuxol", &catalog::detectorVuxol, 1, 0, [](const Rule& r) { return r.accepted[0]; },
         [](const Rule& r) { return offer(r.target); }},
        // The data-center tool kinds: a listed revision on a generic drive
        // goes to the data-center tool (the boot loader is at the threshold of
        // DataCenterToolWithBootloader). The Kumuk revisions carry Daran's
        // firmware prefix, so the catalog ends with Daran, which shares
        // Kumuk's rule.
        {"Kumuk", "Daran", &catalog::detectorKumuk, 4, 0, [](const Rule& r) { return r.revisions[0]; },
         [](const Rule&) { return dataCenterTool(); }},
        {"Kakar", "Kakar", &catalog::detectorKakar, 13, 0, [](const Rule& r) { return r.revisions[2]; },
         [](const Rule&) { return dataCenterTool(); }},
    });
}

// ImagesByConfiguration: each configuration that the rule lists is a Sikur
// base model's, and that generic drive with the pair's firmware value gets the pair's image.
TEST_F(CatalogAgreement, SikurConfigurationsGetTheirImages) {
    const Rule& rule = ruleOf("Sikur");
    ASSERT_FALSE(rule.steps.empty());
    for (const firmpack::rules::ImageStep& pair : rule.steps) {
        std::string model;
        for (const catalog::Block& block : catalog::detectorSikur.blocks) {
            if (block.record.configId && pair.match == std::string(block.record.configId) &&
                block.record.oem == &morv::features::product_identifiers::vaxel_ssd::oems::Generic) {
                model = block.entries.begin()->text;
            }
        }
        ASSERT_FALSE(model.empty()) << "no generic Sikur model carries " << pair.match;
        for (const char* firmware : pair.firmware) {
            core::Device device = identified(model, firmware);
            ASSERT_EQ(pair.match, device.getProperties().at("ConfigID").toString()) << model;
            const Mapping mapping = mapThroughModule(device.getProperties());
            EXPECT_EQ(std::vector<std::string>({pair.image}), mapping.package) << model << " " << firmware;
            EXPECT_EQ(offer(pair.image).status, mapping.status) << model << " " << firmware;
        }
    }
}

uint64_t code(const morv::core::Status& status) { return static_cast<uint64_t>(status.getCode()); }

// Zegul's rule goes by the firmware's family marker.
TEST_F(CatalogAgreement, ZegulToRetalLinesGetTheirRulesOffer) {
    check({
        {"Zegul", "Zegul", &catalog::detectorZegul, 1, 0, [](const Rule& r) { return r.accepted[0]; },
         [](const Rule& r) { return offer(r.newest); }},
    });
    // A Liros drive of the line is sent to its representative instead.
    const Rule& zegul = ruleOf("Zegul");
    core::Device liros = identified(entryOf(catalog::detectorZegul, 2, 0), zegul.accepted[0]);
    EXPECT_EQ(code(morv::features::status::contactRepresentative()), mapThroughModule(liros.getProperties()).status);
}

// Zozal shares a data-center rule that goes by revision.
TEST_F(CatalogAgreement, ZozalDriveGoesToTheDataCenterTool) {
    const Rule& rule = ruleOf("Zozal");
    ASSERT_FALSE(rule.revisions.empty());
    for (const char* revision : rule.revisions) {
        core::Device device = identified(entryOf(catalog::detectorZozal, 1, 0), revision);
        EXPECT_EQ(code(morv::features::status::firmwareUpdateNeedsTarrox()),
                  mapThroughModule(device.getProperties()).status)
            << revision;
    }
}

// Vital's rule also needs its model fragment: the Generic drives whose model
// holds it go to the data-center tool, the others are not decided by it.
TEST_F(CatalogAgreement, VitalDriveWithTheRulesFragmentGoesToTheDataCenterTool) {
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
            core::Device device = identified(entry.text, rule.revisions[0]);
            const uint64_t decided = mapThroughModule(device.getProperties()).status;
            EXPECT_EQ(holds, decided == code(morv::features::status::firmwareUpdateNeedsTarrox())) << entry.text;
        }
    }
    EXPECT_GT(withFragment, 0);
    EXPECT_GT(withoutFragment, 0);
}

// Mifas's rule offers an image by firmware value and ConfigID: each of its
// configurations is written by a Generic Mifas block, so a drive the catalog
// recognises gets that image. The serial number is one its block admits.
TEST_F(CatalogAgreement, MifasDriveIsOfferedItsConfigurationsImage) {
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
                core::Device device = identified(model, choice.firmware, "", serialFor(block.serialPattern));
                const Mapping mapping = mapThroughModule(device.getProperties());
                if (block.record.oem == nullptr) {
                    ++offered;
                    EXPECT_EQ(std::vector<std::string>{config.image}, mapping.package) << model;
                    EXPECT_EQ(code(morv::features::status::firmwareUpdateAvailable()), mapping.status) << model;
                } else {
                    // The OEM variants of the same configuration are not the rule's.
                    EXPECT_EQ(code(morv::features::status::contactRepresentative()), mapping.status) << model;
                }
            }
        }
    }
    EXPECT_GT(offered, 0);
}

}  // namespace
