// Every row of the module's rule table, and every branch of a row that offers
// an image of its own, met by a drive as the tool would see it: a model and
// serial number taken from the catalog's own data for the row's line, run
// through the product identifier (the catalog, then the serial-number and
// client decoders and the rules after them), with a firmware value the row
// names, then handed to the built module's exported mapping function. A row
// that no such drive can make offer its image says why, as data, and the test
// checks that the reason still holds.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LoadedModule.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Strings.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"
#include "payload_store.h"
#include "rule_table.h"

namespace rule_reachability_test {

namespace core = morv::core;
namespace vaxel_ssd = morv::features::product_identifiers::vaxel_ssd;
namespace catalog = vaxel_ssd::catalog;
namespace status = morv::features::status;
using firmpack::rules::Kind;
using firmpack::rules::Rule;

uint64_t code(const core::Status& s) { return static_cast<uint64_t>(s.getCode()); }

// What a row's drive is made to show.
enum class Branch {
    offer,          // a generic drive on a revision the row updates
    oemOffer,       // OemSpecificUpdate: a drive of OEM Taken on one of the OEM's revisions
    steps,          // ImagesByModel: a model holding exactly the fragments of the steps in `index` (a bit mask)
    pair,           // ImagesByConfiguration: the generic model of pair `index`'s configuration
    choice,         // ImagesByFirmwareAndConfiguration: firmware value index / 100, its configuration index % 100
    dataCenter,     // the data-center tool kinds: a revision for the data-center tool
    preProduction,  // PreProductionAndNewest: a pre-production revision
    newer,          // OlderCountsAsCurrent: a revision of the family just above the newest
};

struct Row {
    int order;  // the rule row, counted from 1
    const catalog::Detector* line;
    const std::string* protocol;  // what the catalog writes for the line
    Branch branch;
    unsigned index;
    // Why the tool never sends this row a module image; null when it does.
    const char* unreachable;
};

const char* const noImageForKind[] = {
    "PreProductionAndNewest names no update: pre-production, current or unsupported only",
    "OlderCountsAsCurrent names no update: current or unsupported only",
    "the data-center tool updates these drives: the row names no image",
};
const char* const takenOffer =
    "the final rule answers 70 for every OEM but Generic: the OEM image stays in the package, "
    "the tool never sends it";
const char* const secondStepAlone =
    "every catalog Putel model that holds the second fragment holds the first, so the second image "
    "always follows the first";

const std::string& ata = vaxel_ssd::protocols::ATA;
const std::string& nvme = vaxel_ssd::protocols::NVME;

const Row table[] = {
    {1, &catalog::detectorNobis, &ata, Branch::preProduction, 0, noImageForKind[0]},
    {2, &catalog::detectorBofan, &ata, Branch::preProduction, 0, noImageForKind[0]},
    {3, &catalog::detectorNakol, &ata, Branch::offer, 0, nullptr},
    {4, &catalog::detectorZegul, &ata, Branch::offer, 0, nullptr},
    {5, &catalog::detectorLobos, &ata, Branch::newer, 0, noImageForKind[1]},
    {6, &catalog::detectorTodek, &ata, Branch::newer, 0, noImageForKind[1]},
    {7, &catalog::detectorTogok, &ata, Branch::offer, 0, nullptr},
    {7, &catalog::detectorTogok, &ata, Branch::oemOffer, 0, takenOffer},
    {8, &catalog::detectorPutel, &ata, Branch::steps, 0b01, nullptr},
    {8, &catalog::detectorPutel, &ata, Branch::steps, 0b11, nullptr},
    {8, &catalog::detectorPutel, &ata, Branch::steps, 0b10, secondStepAlone},
    {9, &catalog::detectorMesin, &ata, Branch::offer, 0, nullptr},
    {10, &catalog::detectorKodas, &ata, Branch::offer, 0, nullptr},
    {11, &catalog::detectorVuxol, &ata, Branch::offer, 0, nullptr},
    {11, &catalog::detectorForel, &ata, Branch::offer, 0, nullptr},
    {12, &catalog::detectorLaror, &ata, Branch::offer, 0, nullptr},
    {12, &catalog::detectorSovik, &ata, Branch::offer, 0, nullptr},
    {12, &catalog::detectorLetus, &ata, Branch::offer, 0, nullptr},
    {12, &catalog::detectorTugul, &ata, Branch::offer, 0, nullptr},
    {13, &catalog::detectorSikur, &ata, Branch::pair, 0, nullptr},
    {13, &catalog::detectorSikur, &ata, Branch::pair, 1, nullptr},
    {13, &catalog::detectorSikur, &ata, Branch::pair, 2, nullptr},
    {13, &catalog::detectorSikur, &ata, Branch::pair, 3, nullptr},
    {13, &catalog::detectorSikur, &ata, Branch::pair, 4, nullptr},
    {13, &catalog::detectorSikur, &ata, Branch::pair, 5, nullptr},
    {13, &catalog::detectorSikur, &ata, Branch::pair, 6, nullptr},
    {13, &catalog::detectorSikur, &ata, Branch::pair, 7, nullptr},
    {13, &catalog::detectorSikur, &ata, Branch::pair, 8, nullptr},
    {13, &catalog::detectorSikur, &ata, Branch::pair, 9, nullptr},
    {13, &catalog::detectorSikur, &ata, Branch::pair, 10, nullptr},
    {14, &catalog::detectorZomal, &ata, Branch::choice, 0, nullptr},
    {14, &catalog::detectorZomal, &ata, Branch::choice, 1, nullptr},
    {14, &catalog::detectorZomal, &ata, Branch::choice, 2, nullptr},
    {14, &catalog::detectorZomal, &ata, Branch::choice, 3, nullptr},
    {14, &catalog::detectorZomal, &ata, Branch::choice, 4, nullptr},
    {14, &catalog::detectorZomal, &ata, Branch::choice, 100, nullptr},
    {14, &catalog::detectorZomal, &ata, Branch::choice, 101, nullptr},
    {14, &catalog::detectorZomal, &ata, Branch::choice, 102, nullptr},
    {14, &catalog::detectorZomal, &ata, Branch::choice, 103, nullptr},
    {15, &catalog::detectorBasas, &ata, Branch::choice, 0, nullptr},
    {15, &catalog::detectorBasas, &ata, Branch::choice, 1, nullptr},
    {15, &catalog::detectorBasas, &ata, Branch::choice, 2, nullptr},
    {16, &catalog::detectorMifas, &ata, Branch::choice, 0, nullptr},
    {16, &catalog::detectorMifas, &ata, Branch::choice, 1, nullptr},
    {16, &catalog::detectorMifas, &ata, Branch::choice, 2, nullptr},
    {16, &catalog::detectorMifas, &ata, Branch::choice, 3, nullptr},
    {16, &catalog::detectorMifas, &ata, Branch::choice, 4, nullptr},
    {17, &catalog::detectorDaran, &nvme, Branch::dataCenter, 0, noImageForKind[2]},
    {18, &catalog::detectorTazeb, &nvme, Branch::dataCenter, 0, noImageForKind[2]},
    {19, &catalog::detectorZezen, &nvme, Branch::offer, 0, nullptr},
    {20, &catalog::detectorVupin, &nvme, Branch::dataCenter, 0, noImageForKind[2]},
    {21, &catalog::detectorDolis, &nvme, Branch::dataCenter, 0, noImageForKind[2]},
    {22, &catalog::detectorBilek, &nvme, Branch::dataCenter, 0, noImageForKind[2]},
    {23, &catalog::detectorFunir, &ata, Branch::offer, 0, nullptr},
    {24, &catalog::detectorFiven, &ata, Branch::offer, 0, nullptr},
    {25, &catalog::detectorResir, &nvme, Branch::offer, 0, nullptr},
    {26, &catalog::detectorKakar, &nvme, Branch::dataCenter, 0, noImageForKind[2]},
    {27, &catalog::detectorZonun, &nvme, Branch::dataCenter, 0, noImageForKind[2]},
    {28, &catalog::detectorFenin, &nvme, Branch::dataCenter, 0, noImageForKind[2]},
    {28, &catalog::detectorZibuk, &nvme, Branch::dataCenter, 0, noImageForKind[2]},
    {28, &catalog::detectorFutes, &nvme, Branch::dataCenter, 0, noImageForKind[2]},
    {28, &catalog::detectorZozal, &nvme, Branch::dataCenter, 0, noImageForKind[2]},
    {29, &catalog::detectorVital, &nvme, Branch::dataCenter, 0, noImageForKind[2]},
};

const Rule& ruleAt(int order) { return firmpack::rules::ruleTable()[static_cast<std::size_t>(order - 1)]; }

bool isGeneric(const catalog::Record& record) {
    return record.oem == nullptr || *record.oem == vaxel_ssd::oems::Generic;
}

bool holds(const std::string& model, const char* fragment) {
    return core::strings::contains(model, fragment, true);
}

// A serial number that a block's pattern admits: each "." and each class
// gives its first character ('0' for "."), an atom followed by "*" is left
// out. The patterns of the catalog use nothing else.
std::string serialFor(const char* pattern) {
    if (pattern == nullptr) {
        return "00000000000000A1";
    }
    std::string serial;
    const std::string text = pattern;
    for (std::size_t i = 0; i < text.size();) {
        char atom = text[i];
        std::size_t next = i + 1;
        if (atom == '.') {
            atom = '0';
        } else if (atom == '[') {
            atom = text[i + 1];
            next = text.find(']', i) + 1;
        }
        if (next < text.size() && text[next] == '*') {
            i = next + 1;
            continue;
        }
        serial += atom;
        i = next;
    }
    return serial;
}

// A drive of a catalog block: its model number and serial number as the
// block's entry and pattern admit them.
struct CatalogDrive {
    std::string model;
    std::string serial;
    const catalog::Record* record = nullptr;
};

// The first entry, in catalog order, of a block of the line that `wanted`
// accepts. Entries that test the firmware revision are passed over: the
// row's own revision is the drive's.
template <typename Wanted>
std::optional<CatalogDrive> findDrive(const catalog::Detector& line, Wanted wanted) {
    for (const catalog::Block& block : line.blocks) {
        for (const catalog::Entry& entry : block.entries) {
            CatalogDrive drive{entry.text, serialFor(block.serialPattern), &block.record};
            switch (entry.kind) {
                case catalog::TestKind::modelEquals:
                case catalog::TestKind::modelPrefix:
                case catalog::TestKind::modelContains:
                    break;
                case catalog::TestKind::serialPrefix:
                    drive.model = "SSD";
                    drive.serial = std::string(entry.text) + "0000000000000000";
                    break;
                case catalog::TestKind::firmwarePrefix:
                    continue;
            }
            if (wanted(block.record, drive.model)) {
                return drive;
            }
        }
    }
    return std::nullopt;
}

// What the row's drive reports besides model and serial number, and what
// the module is to answer.
struct Case {
    std::optional<CatalogDrive> drive;
    std::vector<std::string> firmware;
    std::vector<std::string> package;
    uint64_t status = 0;
};

Case caseOf(const Row& row) {
    const Rule& rule = ruleAt(row.order);
    const uint64_t available = code(status::firmwareUpdateAvailable());
    const auto generic = [](const catalog::Record& record, const std::string&) { return isGeneric(record); };
    Case c;
    switch (row.branch) {
        case Branch::offer: {
            c.drive = findDrive(*row.line, generic);
            const bool toNewest = rule.kind == Kind::UpdateAndSupportLists || rule.kind == Kind::PreProductionAndUpdateLists || rule.kind == Kind::OemSpecificUpdate;
            c.firmware = {rule.kind == Kind::OemSpecificUpdate ? rule.lowerBound : rule.accepted[0]};
            c.package = {toNewest ? rule.newest : rule.target};
            c.status = available;
            break;
        }
        case Branch::oemOffer:
            c.drive = findDrive(*row.line, [](const catalog::Record& record, const std::string&) {
                return record.oem && *record.oem == vaxel_ssd::oems::Taken;
            });
            c.firmware = {rule.oemRevisions[0]};
            c.package = {rule.oemTarget};
            c.status = code(status::contactRepresentative());
            break;
        case Branch::steps: {
            c.drive = findDrive(*row.line, [&](const catalog::Record& record, const std::string& model) {
                if (!isGeneric(record)) {
                    return false;
                }
                for (std::size_t i = 0; i < rule.steps.count; ++i) {
                    if (holds(model, rule.steps[i].match) != ((row.index >> i & 1) != 0)) {
                        return false;
                    }
                }
                return true;
            });
            // A value that every chosen step accepts.
            for (const char* value : rule.steps[0].firmware) {
                bool everyStep = true;
                for (std::size_t i = 0; i < rule.steps.count; ++i) {
                    if (row.index >> i & 1) {
                        bool listed = false;
                        for (const char* other : rule.steps[i].firmware) {
                            listed = listed || std::string(other) == value;
                        }
                        everyStep = everyStep && listed;
                    }
                }
                if (everyStep && c.firmware.empty()) {
                    c.firmware = {value};
                }
            }
            for (std::size_t i = 0; i < rule.steps.count; ++i) {
                if (row.index >> i & 1) {
                    c.package.push_back(rule.steps[i].image);
                }
            }
            c.status = available;
            break;
        }
        case Branch::pair: {
            const auto& pair = rule.steps[row.index];
            c.drive = findDrive(*row.line, [&](const catalog::Record& record, const std::string&) {
                return isGeneric(record) && record.configId && pair.match == std::string(record.configId);
            });
            c.firmware.assign(pair.firmware.begin(), pair.firmware.end());
            c.package = {pair.image};
            c.status = available;
            break;
        }
        case Branch::choice: {
            const auto& choice = rule.choices[row.index / 100];
            const auto& config = choice.configs[row.index % 100];
            c.drive = findDrive(*row.line, [&](const catalog::Record& record, const std::string&) {
                return isGeneric(record) && record.configId && config.configId == std::string(record.configId);
            });
            c.firmware = {choice.firmware};
            c.package = {config.image};
            c.status = available;
            break;
        }
        case Branch::dataCenter:
            c.drive = findDrive(*row.line, [&](const catalog::Record& record, const std::string& model) {
                return isGeneric(record) && (rule.fragment == nullptr || holds(model, rule.fragment));
            });
            c.firmware = {rule.revisions[0]};
            c.status = code(status::firmwareUpdateNeedsTarrox());
            break;
        case Branch::preProduction:
            c.drive = findDrive(*row.line, generic);
            c.firmware = {rule.preProduction[0]};
            c.status = code(status::preProductionFirmware());
            break;
        case Branch::newer: {
            c.drive = findDrive(*row.line, generic);
            std::string revision = rule.newest;
            ++revision.back();
            c.firmware = {revision};
            c.status = code(status::unsupportedFirmware());
            break;
        }
    }
    return c;
}

struct Identified {
    core::PropertyMap attributes;
    std::string product;
    std::string protocol;
};

// The drive as the tool's product identifier leaves it. The boot loader is
// at the shared threshold, which the data-center rows need to pass.
Identified identify(const CatalogDrive& drive, const std::string& firmware) {
    core::Device device;
    namespace attributes = core::attributes;
    using morv::features::product_identifiers::setStringProperty;
    setStringProperty(device, attributes::ModelNumber(), drive.model);
    setStringProperty(device, attributes::SerialNumber(), drive.serial);
    setStringProperty(device, attributes::Firmware(), firmware);
    setStringProperty(device, attributes::Bootloader(), firmpack::rules::bootloaderThreshold());
    vaxel_ssd::ProductIdentifier().identify(device);
    const core::PropertyMap& map = device.getProperties();
    return {map, core::getPropertyString(map, attributes::Product()),
            core::getPropertyString(map, attributes::ProductProtocol())};
}

std::string rowName(const Row& row) {
    return std::to_string(row.order) + " " + *row.line->product + " branch " +
           std::to_string(static_cast<int>(row.branch)) + "/" + std::to_string(row.index);
}

class RuleReachability : public ::testing::Test {
protected:
    static void SetUpTestSuite() { core::global_logging::initGlobalLogging(); }

    void SetUp() override {
        ASSERT_NE(firmpack_test::module(), nullptr) << dlerror();
        mapping = firmpack_test::entry<firmpack_test::DocumentFunction>("GetTargetFirmwareMappingAttributes");
        binary = firmpack_test::entry<firmpack_test::BinaryFunction>("GetTargetFirmwareBinary");
        ASSERT_NE(mapping, nullptr);
        ASSERT_NE(binary, nullptr);
    }

    core::PropertyMap mapped(const core::PropertyMap& drive) const {
        const std::string document = firmpack_test::documentOf(drive);
        std::vector<char> buffer(16384, 0);
        size_t size = buffer.size();
        EXPECT_EQ(0, mapping(document.c_str(), static_cast<uint32_t>(document.size()), buffer.data(), &size));
        return firmpack_test::readDocument(buffer.data());
    }

    // The image's size as the module hands it out; 0 when it has none.
    uint32_t imageSize(const std::string& key) const {
        uint32_t size = 0;
        const int answer = binary(key.c_str(), static_cast<uint32_t>(key.size()), nullptr, &size);
        return answer == core::status::providedBufferNotLargeEnough().getCode() ? size : 0;
    }

    // Meets the row with its catalog drive and adds the row's images to
    // `images`.
    void check(const Row& row, std::set<std::string>& images) const {
        const Rule& rule = ruleAt(row.order);
        const Case c = caseOf(row);
        images.insert(c.package.begin(), c.package.end());
        if (row.branch == Branch::steps && row.unreachable) {
            // The reason is that no catalog model holds these fragments alone.
            EXPECT_FALSE(c.drive) << c.drive->model;
            return;
        }
        ASSERT_TRUE(c.drive) << "no catalog entry of the line fits the row";
        ASSERT_FALSE(c.firmware.empty());
        for (const std::string& firmware : c.firmware) {
            const Identified drive = identify(*c.drive, firmware);
            ASSERT_EQ(drive.product, *row.line->product) << c.drive->model << " " << c.drive->serial;
            EXPECT_EQ(drive.protocol, *row.protocol);
            bool named = false;
            for (const std::string* line : rule.lines) {
                named = named || *line == drive.product;
            }
            EXPECT_TRUE(named) << "row " << row.order << " does not name " << drive.product;

            const core::PropertyMap result = mapped(drive.attributes);
            ASSERT_EQ(1u, result.count("Package"));
            EXPECT_EQ(result.at("Status").getUint64(), c.status) << c.drive->model << " " << firmware;
            EXPECT_EQ(result.at("Package").getVectorOfStrings(), c.package) << c.drive->model << " " << firmware;
            if (!c.package.empty()) {
                EXPECT_EQ(result.at("Destination").toString(), c.package.back());
            }
        }
        for (const std::string& key : c.package) {
            const uint32_t size = imageSize(key);
            EXPECT_GT(size, 0u) << key << " is not in the store";
            EXPECT_EQ(size % 512, 0u) << key;
        }
        EXPECT_EQ(row.unreachable == nullptr, c.status == code(status::firmwareUpdateAvailable()));
    }

    firmpack_test::DocumentFunction mapping = nullptr;
    firmpack_test::BinaryFunction binary = nullptr;
};

TEST_F(RuleReachability, EveryRowMeetsACatalogDrive) {
    std::set<std::string> sent;
    std::set<std::string> neverSent;
    for (const Row& row : table) {
        SCOPED_TRACE(rowName(row));
        check(row, row.unreachable ? neverSent : sent);
    }

    // Every image of the store is sent to some catalog drive, or its row says
    // why not.
    std::set<std::string> stored;
    for (std::size_t i = 0; i < firmpack::payloadEntryCount(); ++i) {
        stored.insert(firmpack::payloadEntries()[i].key);
    }
    std::set<std::string> named = sent;
    named.insert(neverSent.begin(), neverSent.end());
    EXPECT_EQ(named, stored);
    std::set<std::string> onlyNeverSent;
    for (const std::string& key : neverSent) {
        if (!sent.count(key)) {
            onlyNeverSent.insert(key);
        }
    }
    EXPECT_EQ(onlyNeverSent, std::set<std::string>{ruleAt(7).oemTarget});
}

// The table holds every row of the module, every line of an offering row and
// every pair and configuration that gets an image of its own.
TEST_F(RuleReachability, TableCoversEveryRowAndBranch) {
    std::map<int, std::set<std::string>> lines;
    std::map<int, std::set<unsigned>> branches;
    for (const Row& row : table) {
        lines[row.order].insert(*row.line->product);
        if (row.branch == Branch::pair || row.branch == Branch::choice || row.branch == Branch::steps) {
            EXPECT_TRUE(branches[row.order].insert(row.index).second) << rowName(row);
        }
    }
    const auto rules = firmpack::rules::ruleTable();
    ASSERT_EQ(lines.size(), rules.count);
    for (std::size_t i = 0; i < rules.count; ++i) {
        const Rule& rule = rules[i];
        const int order = static_cast<int>(i) + 1;
        ASSERT_TRUE(lines.count(order)) << order;
        const bool offers = rule.kind == Kind::UpdateAndSupportLists || rule.kind == Kind::PreProductionAndUpdateLists || rule.kind == Kind::OemSpecificUpdate ||
                            rule.kind == Kind::ImagesByModel || rule.kind == Kind::UpdateListBehindOemGate || rule.kind == Kind::UpdateListAndPreProductionFloor ||
                            rule.kind == Kind::ImagesByConfiguration || rule.kind == Kind::ImagesByFirmwareAndConfiguration;
        if (offers || rule.kind == Kind::DataCenterToolByRevision) {
            std::set<std::string> named;
            for (const std::string* line : rule.lines) {
                named.insert(*line);
            }
            EXPECT_EQ(lines[order], named) << order;
        }
        std::size_t expected = 0;
        if (rule.kind == Kind::ImagesByModel) {
            expected = (std::size_t{1} << rule.steps.count) - 1;
        } else if (rule.kind == Kind::ImagesByConfiguration) {
            expected = rule.steps.count;
        }
        for (const auto& choice : rule.choices) {
            expected += choice.configs.count;
        }
        EXPECT_EQ(branches[order].size(), expected) << order;
    }
}

}  // namespace rule_reachability_test
