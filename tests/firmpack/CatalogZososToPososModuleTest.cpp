// Drives of lines Zosos to Posos, recognised by the tool's catalog, reach a rule of
// the built module through its exported mapping function: the catalog's
// invented values and the module's rule table must agree for that.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Strings.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlConverter.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"
#include "rule_table.h"

namespace catalog_zosos_to_posos_module_test {

namespace core = morv::core;
namespace vaxel_ssd = morv::features::product_identifiers::vaxel_ssd;
namespace catalog = vaxel_ssd::catalog;

using MappingFunction = int (*)(const char*, uint32_t, char*, size_t*);
using Attributes = std::vector<std::pair<std::string, std::string>>;

MappingFunction moduleMapping() {
    static void* handle = dlopen(FERROW_BIN_DIR "/FirmPacks/libfirmpack.so", RTLD_NOW | RTLD_LOCAL);
    return handle ? reinterpret_cast<MappingFunction>(dlsym(handle, "GetTargetFirmwareMappingAttributes")) : nullptr;
}

std::string entryOf(const catalog::Detector& detector, size_t rule, size_t index) {
    return detector.blocks.begin()[rule - 1].entries.begin()[index].text;
}

std::string text(const core::PropertyMap& map, const std::string& key) {
    const auto entry = core::findProperty(map, key);
    return entry == map.end() ? "<absent>" : entry->second.toString();
}

struct Decision {
    std::string product;
    std::string source;
    std::vector<std::string> package;
    uint64_t status;
};

bool operator==(const Decision& a, const Decision& b) {
    return a.product == b.product && a.source == b.source && a.package == b.package && a.status == b.status;
}

void PrintTo(const Decision& d, std::ostream* out) {
    *out << "{" << d.product << ", source \"" << d.source << "\", package [";
    for (const auto& key : d.package) {
        *out << key << ' ';
    }
    *out << "], status " << d.status << "}";
}

// The identity as a protocol identifier leaves it, then the catalog, then the
// module's decision on the attributes that the catalog left.
Decision decide(const Attributes& identity) {
    core::Device device;
    for (const auto& attribute : identity) {
        morv::features::product_identifiers::setStringProperty(
            device, core::Property(attribute.first, attribute.first, "string"), attribute.second);
    }
    vaxel_ssd::ProductIdentifier::detectFromCatalog(device);
    const std::string document =
        core::xml::toXmlText(*core::xml::propertiesToXmlObject(device.getProperties()));
    std::vector<char> buffer(16384, 0);
    size_t size = buffer.size();
    EXPECT_EQ(0, moduleMapping()(document.c_str(), static_cast<uint32_t>(document.size()), buffer.data(), &size));
    const auto mapping = *core::xml::xmlObjectToProperties(core::xml::XmlConverter::toXml(buffer.data()).get());
    return {text(device.getProperties(), "Product"), text(mapping, "Source"), mapping.at("Package").getVectorOfStrings(),
            mapping.at("Status").getUint64()};
}

struct Case {
    const char* name;
    Attributes identity;
    Decision expected;
};

class CatalogZososToPososModule : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { core::global_logging::initGlobalLogging(); }
};

TEST_P(CatalogZososToPososModule, CatalogIdentityGetsItsRulesDecision) {
    ASSERT_NE(nullptr, moduleMapping());
    EXPECT_EQ(GetParam().expected, decide(GetParam().identity));
}

const uint64_t updateAvailable = 65;
const uint64_t preProduction = 67;
const uint64_t dataCenterTool = 158;
const uint64_t contactRepresentative = 70;

const Case cases[] = {
    // Fenin's own drives and its engineering drives (no OEM) pass the OEM gate;
    // an OEM variant goes to its representative.
    {"FeninGenericListedRevision",
     {{"ModelNumber", entryOf(catalog::detectorFenin, 13, 0)}, {"Firmware", "QXFE0105"}},
     {"Fenin", "QXFE0105", {}, dataCenterTool}},
    {"FeninEngineeringDrive",
     {{"ModelNumber", entryOf(catalog::detectorFenin, 3, 0)}, {"Firmware", "QXFE0111"}},
     {"Fenin", "QXFE0111", {}, dataCenterTool}},
    {"FeninTaken",
     {{"ModelNumber", entryOf(catalog::detectorFenin, 4, 0)}, {"Firmware", "QXFE0105"}},
     {"Fenin", "QXFE0105", {}, contactRepresentative}},
    {"ZezenGenericAcceptedRevision",
     {{"ModelNumber", entryOf(catalog::detectorZezen, 1, 0)}, {"Firmware", "QXZZ0140"}},
     {"Zezen", "QXZZ0140", {"QXZZ0200"}, updateAvailable}},
    {"ZezenTakenGoesToItsRepresentative",
     {{"ModelNumber", entryOf(catalog::detectorZezen, 3, 0)}, {"Firmware", "QXZZ0140"}},
     {"Zezen", "QXZZ0140", {}, contactRepresentative}},
    // Resir's rule names no source revision.
    {"ResirGenericAcceptedRevision",
     {{"ModelNumber", entryOf(catalog::detectorResir, 1, 0)}, {"Firmware", "QXRS0150"}},
     {"Resir", "", {"QXRS0200"}, updateAvailable}},
    {"ResirEngineeringDrive",
     {{"ModelNumber", entryOf(catalog::detectorResir, 9, 0)}, {"Firmware", "QXRS0110"}},
     {"Resir", "", {"QXRS0200"}, updateAvailable}},
    // Bofan's rows test Nobis's family marker; its model prefixes recognise
    // the drive whatever the revision.
    {"BofanModelPrefixPreProductionRevision",
     {{"ModelNumber", entryOf(catalog::detectorBofan, 1, 0) + "-X1"}, {"Firmware", "QXNB2910"}},
     {"Bofan", "QXNB2910", {}, preProduction}},
    // Daran's firmware prefix is the family of the revisions its row lists, so
    // the firmware rule alone brings such a drive to its row.
    {"DaranByFirmwareAlone",
     {{"ModelNumber", "ACME NV 1TB"}, {"Firmware", "QXDR0118"}, {"Bootloader", "QXBL0600"}},
     {"Daran", "QXDR0118", {}, dataCenterTool}},
    {"DaranModelWithAnOldBootloader",
     {{"ModelNumber", entryOf(catalog::detectorDaran, 6, 3)}, {"Firmware", "QXDR0105"}, {"Bootloader", " QXBL"}},
     {"Daran", "QXDR0105", {}, preProduction}},
    // Basas's row picks the image by the ConfigID that the catalog writes.
    {"BasasConfigurationImage",
     {{"ModelNumber", entryOf(catalog::detectorBasas, 2, 0)}, {"SerialNumber", "ABTR000000000000"}, {"Firmware", "QB21"}},
     {"Basas", "QB21", {"QB2B_750"}, updateAvailable}},
    {"BasasTakenGoesToItsRepresentative",
     {{"ModelNumber", entryOf(catalog::detectorBasas, 21, 0)}, {"SerialNumber", "ABTR000000000000"}, {"Firmware", "QB21"}},
     {"Basas", "QB21", {}, contactRepresentative}},
    // Zibuk shares Fenin's row.
    {"ZibukGenericListedRevision",
     {{"ModelNumber", entryOf(catalog::detectorZibuk, 1, 0)}, {"Firmware", "QXFE0103"}},
     {"Zibuk", "QXFE0103", {}, dataCenterTool}},
    {"ZibukOlderRevisionIsPreProduction",
     {{"ModelNumber", entryOf(catalog::detectorZibuk, 2, 0)}, {"Firmware", " QXFE"}},
     {"Zibuk", " QXFE", {}, preProduction}},
    // Zonun's one listed revision is its floor.
    {"ZonunGenericListedRevision",
     {{"ModelNumber", entryOf(catalog::detectorZonun, 1, 4)}, {"Firmware", " QXZN000"}},
     {"Zonun", " QXZN000", {}, dataCenterTool}},
};
INSTANTIATE_TEST_SUITE_P(Lines, CatalogZososToPososModule, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every firmware value that a row of the module names, with the row's lines.
std::vector<std::pair<const firmpack::rules::Rule*, std::string>> moduleRevisions() {
    std::vector<std::pair<const firmpack::rules::Rule*, std::string>> revisions;
    for (const firmpack::rules::Rule& rule : firmpack::rules::ruleTable()) {
        const auto add = [&](const char* text) {
            if (text) revisions.push_back({&rule, text});
        };
        for (const auto* texts : {&rule.preProduction, &rule.accepted, &rule.support, &rule.oemRevisions, &rule.revisions}) {
            for (const char* text : *texts) add(text);
        }
        for (const char* text : {rule.unsupported, rule.newest, rule.oemTarget, rule.lowerBound, rule.target}) add(text);
        for (const auto& step : rule.steps) {
            for (const char* text : step.firmware) add(text);
        }
        for (const auto& choice : rule.choices) add(choice.firmware);
    }
    return revisions;
}

bool namesLine(const firmpack::rules::Rule& rule, const std::string& line) {
    for (const std::string* name : rule.lines) {
        if (*name == line) return true;
    }
    return false;
}

// A firmware prefix records every drive whose revision begins with it, over
// the lines before it in the catalog: no other line's revision may begin with
// Bofan's, and only the lines of Daran's own row may begin with Daran's.
TEST(CatalogZososToPososModuleRevisions, FirmwarePrefixesTakeNoOtherRowsRevisions) {
    const std::string bofan = entryOf(catalog::detectorBofan, 2, 0);
    const std::string daran = entryOf(catalog::detectorDaran, 1, 0);
    int daranRevisions = 0;
    for (const auto& revision : moduleRevisions()) {
        EXPECT_FALSE(morv::core::strings::startsWith(revision.second, bofan, true)) << revision.second;
        if (morv::core::strings::startsWith(revision.second, daran, true)) {
            EXPECT_TRUE(namesLine(*revision.first, "Daran")) << revision.second;
            ++daranRevisions;
        }
    }
    EXPECT_GT(daranRevisions, 0);
}

}  // namespace catalog_zosos_to_posos_module_test
