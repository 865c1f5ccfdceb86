/*
 * Checks the firmware rule table both as data and through the mapping that reads it. Helpers turn
 * a row into one line of text, test the form of single values, and gather a row's revisions; the
 * tests combine them to pin row order, value shapes, floors and the ties between lines. Two
 * further tests build drive property maps and pass them to mapTargetFirmware, one with foreign
 * revisions and one with the values the rows themselves list. The last compares the images offered
 * that way with the keys of the payload store, so a change to a row or to the store can fail here
 * without the other.
 */
#include "rule_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "mapping_rules.h"
#include "morv/core/Property.h"
#include "morv/core/Strings.h"
#include "payload_store.h"

namespace rule_table_test {

using firmpack::rules::ConfigImage;
using firmpack::rules::FirmwareChoice;
using firmpack::rules::ImageStep;
using firmpack::rules::Kind;
using firmpack::rules::Rule;
using firmpack::rules::Texts;

// Copies the table into a vector, so that a test can take its size and index it in step with an
// array of expectations.
std::vector<Rule> rows() {
    const auto table = firmpack::rules::ruleTable();
    return std::vector<Rule>(table.begin(), table.end());
}

// Finds a row by one of its lines and returns the row itself, so lines sharing a row, such as
// Vuxol and Forel, give the same Rule. An unknown line throws, which fails the calling test
// instead of handing it an unrelated row.
const Rule& rowOf(const std::string& line) {
    for (const Rule& rule : firmpack::rules::ruleTable()) {
        for (const std::string* name : rule.lines) {
            if (*name == line) {
                return rule;
            }
        }
    }
    throw std::runtime_error("no row for " + line);
}

// Indexes the names by the enumerator's numeric value, so this array must keep the order of Kind.
// A kind inserted in the middle of the enumeration needs its name at the same place here, and one
// added at the end needs an entry before any row uses it.
const char* kindName(Kind kind) {
    static const char* const names[] = {
        "PreProductionAndNewest",          "UpdateAndSupportLists",
        "PreProductionAndUpdateLists",     "OlderCountsAsCurrent",
        "OemSpecificUpdate",               "ImagesByModel",
        "UpdateListBehindOemGate",         "UpdateListAndPreProductionFloor",
        "ImagesByConfiguration",           "ImagesByFirmwareAndConfiguration",
        "DataCenterToolWithBootloader",    "DataCenterToolByRevision",
        "DataCenterToolByModel",
    };
    return names[static_cast<int>(kind)];
}

// A row's lines, kind and the number of values in each field it fills, in one
// line of text so that a row reads like the catalog's description of it.
std::string shape(const Rule& rule) {
    std::ostringstream out;
    out << kindName(rule.kind);
    for (const std::string* line : rule.lines) {
        out << ' ' << *line;
    }
    out << " |";
    // Empty lists and null texts are left out of the line, so a field that a row starts or stops
    // filling changes the text even when the kind stays the same.
    auto count = [&](const char* name, const Texts& texts) {
        if (!texts.empty()) {
            out << ' ' << name << '=' << texts.count;
        }
    };
    auto single = [&](const char* name, const char* text) {
        if (text) {
            out << ' ' << name;
        }
    };
    single("marker", rule.marker);
    count("pre", rule.preProduction);
    count("accepted", rule.accepted);
    count("support", rule.support);
    single("unsupported", rule.unsupported);
    count("oem", rule.oemRevisions);
    single("oemTarget", rule.oemTarget);
    single("lowerBound", rule.lowerBound);
    single("newest", rule.newest);
    single("target", rule.target);
    if (rule.sourceNever) {
        out << " sourceNever";
    }
    if (!rule.steps.empty()) {
        out << " steps=";
        for (const ImageStep& step : rule.steps) {
            // The first element is recognised by its address, which works only because the loop
            // variable is a reference into the array; a copy would put a comma before every count.
            // Putel's two steps, with five firmware values and one, come out as "steps=5,1".
            out << (&step == rule.steps.begin() ? "" : ",") << step.firmware.count;
        }
    }
    if (!rule.choices.empty()) {
        out << " choices=";
        for (const FirmwareChoice& choice : rule.choices) {
            out << (&choice == rule.choices.begin() ? "" : ",") << choice.configs.count;
        }
    }
    count("revisions", rule.revisions);
    if (rule.olderIsPreProduction) {
        out << " olderIsPreProduction";
    }
    single("fragment", rule.fragment);
    return out.str();
}

// Compares position by position, so moving a row fails as surely as changing it. Only the kind,
// lines and counts are pinned here; the values themselves are left to the tests below, and a value
// swapped for another of the same form passes this one.
TEST(RuleTable, RowsInTestOrderWithTheirCounts) {
    const char* const expected[] = {
        "PreProductionAndNewest Nobis | marker pre=4 newest",
        "PreProductionAndNewest Bofan | marker pre=4 newest",
        "UpdateAndSupportLists Nakol | marker accepted=7 support=2 unsupported newest",
        "PreProductionAndUpdateLists Zegul | marker pre=11 accepted=2 newest",
        "OlderCountsAsCurrent Lobos | marker newest",
        "OlderCountsAsCurrent Todek | marker newest",
        "OemSpecificUpdate Togok | marker oem=3 oemTarget lowerBound newest",
        "ImagesByModel Putel | steps=5,1",
        "UpdateListBehindOemGate Mesin | accepted=3 target",
        "UpdateListBehindOemGate Kodas | accepted=3 target",
        "UpdateListAndPreProductionFloor Vuxol Forel | accepted=6 target",
        "UpdateListAndPreProductionFloor Laror Sovik Letus Tugul | accepted=5 target",
        "ImagesByConfiguration Sikur | steps=1,1,2,1,1,1,2,1,1,1,1",
        "ImagesByFirmwareAndConfiguration Zomal | choices=5,4",
        "ImagesByFirmwareAndConfiguration Basas | choices=3",
        "ImagesByFirmwareAndConfiguration Mifas | choices=5",
        "DataCenterToolWithBootloader Daran Kumuk | revisions=18",
        "DataCenterToolWithBootloader Tazeb | revisions=8",
        "UpdateListBehindOemGate Zezen | accepted=4 target",
        "DataCenterToolWithBootloader Vupin | revisions=6",
        "DataCenterToolByRevision Dolis | revisions=3",
        "DataCenterToolByRevision Bilek | revisions=1 olderIsPreProduction",
        "UpdateListBehindOemGate Funir | accepted=2 target",
        "UpdateListBehindOemGate Fiven | accepted=2 target",
        "UpdateListBehindOemGate Resir | accepted=5 target sourceNever",
        "DataCenterToolByRevision Kakar | revisions=7 olderIsPreProduction",
        "DataCenterToolByRevision Zonun | revisions=1 olderIsPreProduction",
        "DataCenterToolByRevision Fenin Zibuk Futes Zozal | revisions=11 olderIsPreProduction",
        "DataCenterToolByModel Vital | revisions=6 fragment",
    };
    const auto table = rows();
    // Has to be an ASSERT: the loop indexes expected by the table's size and would read past its
    // end if the table were longer.
    ASSERT_EQ(table.size(), std::size(expected));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(shape(table[i]), expected[i]) << "row " << i + 1;
    }
}

// Accepts upper-case letters and digits only, so a lower-case letter fails. An empty text passes,
// which is why the callers also check the length. The casts are needed because the character
// functions are undefined for negative char values.
bool alphanumeric(const std::string& text) {
    for (const char c : text) {
        if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// An empty text passes here too; the callers fix the length first, so the part handed over has a
// known size.
bool digits(const std::string& text) {
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// A floor: a space, a family marker and "000". No drive reports it, since the
// identifiers trim the spaces around what a drive reports.
bool isFloor(const std::string& revision) {
    // The length test comes first, so the later positions exist. In " QX12000" the space is at 0,
    // the family at 1, two free characters at 3 and the zeros at 5. The last condition confirms
    // through cleanAscii itself that trimming changes the value, instead of assuming it.
    return revision.size() == 8 && revision[0] == ' ' && alphanumeric(revision.substr(1)) &&
           revision.compare(1, 2, "QX") == 0 && revision.compare(5, 3, "000") == 0 &&
           morv::core::strings::cleanAscii(revision) != revision;
}

// Every value is invented: revisions begin "QX" (or are a floor) and image
// codes "Q", so no real drive's firmware holds them. Model fragments are parts
// of the catalog's model numbers of their line (checked against the catalog
// where the rows meet catalog drives).
::testing::AssertionResult isRevision(const char* text) {
    // A null pointer becomes the text "<null>", since a std::string must not be built from null.
    // It has six characters, a length that none of these shape checks accepts, so a missing value
    // is reported as a failure with a readable message.
    const std::string revision = text ? text : "<null>";
    if ((revision.size() == 8 && alphanumeric(revision) && revision.compare(0, 2, "QX") == 0) ||
        isFloor(revision)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << revision << "\" is no eight-character QX revision";
}

::testing::AssertionResult isFirmwareValue(const char* text) {
    const std::string value = text ? text : "<null>";
    if (value.size() == 4 && alphanumeric(value) && value[0] == 'Q') {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << value << "\" is no four-character firmware value";
}

::testing::AssertionResult isImageKey(const char* text) {
    const std::string key = text ? text : "<null>";
    // Four characters beginning with Q, an underscore and three digits make up the eight, as in
    // "QABC_012". The length test guards the fixed positions read after it.
    if (key.size() == 8 && key[0] == 'Q' && alphanumeric(key.substr(0, 4)) && key[4] == '_' &&
        digits(key.substr(5))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << key << "\" is no image key CCCC_NNN";
}

::testing::AssertionResult isConfigId(const char* text) {
    const std::string id = text ? text : "<null>";
    if (id.size() == 5 && digits(id)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << id << "\" is no five-digit configuration identifier";
}

::testing::AssertionResult isFragment(const char* text) {
    const std::string fragment = text ? text : "<null>";
    if ((fragment.size() == 4 || fragment.size() == 5) && alphanumeric(fragment)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << fragment << "\" is no four- or five-character fragment";
}

// Collects the row's eight-character revisions from five lists and five single fields. The
// firmware values of steps and choices have a four-character form and are left out, as are the
// marker and the fragment. Duplicates are kept on purpose: the uniqueness check compares this
// vector's size with that of a set made from it.
std::vector<std::string> revisionsOf(const Rule& rule) {
    std::vector<std::string> all;
    for (const Texts* texts : {&rule.preProduction, &rule.accepted, &rule.support, &rule.oemRevisions,
                               &rule.revisions}) {
        all.insert(all.end(), texts->begin(), texts->end());
    }
    for (const char* single : {rule.unsupported, rule.newest, rule.oemTarget, rule.lowerBound, rule.target}) {
        if (single) {
            all.push_back(single);
        }
    }
    return all;
}

// Checks the form and uniqueness of the values row by row. The set of lines spans the whole table,
// because rowOf returns the first match and a line in two rows would hide the second; the other
// sets start afresh for each row.
TEST(RuleTable, ValuesHaveTheirShapes) {
    std::set<std::string> lines;
    for (const Rule& rule : firmpack::rules::ruleTable()) {
        for (const std::string* line : rule.lines) {
            EXPECT_TRUE(lines.insert(*line).second) << *line << " in two rows";
        }
        // Depends on the order of Kind: the kinds up to OemSpecificUpdate are the ones whose rows
        // carry a marker. A new marker kind placed after it would fail here, as would a new kind
        // without a marker placed before it.
        const bool markerKind = rule.kind <= Kind::OemSpecificUpdate;
        EXPECT_EQ(rule.marker != nullptr, markerKind) << kindName(rule.kind);
        if (rule.marker) {
            EXPECT_EQ(std::string(rule.marker).size(), 4u) << rule.marker;
            EXPECT_TRUE(alphanumeric(rule.marker) && rule.marker[0] == 'Q') << rule.marker;
        }
        const auto revisions = revisionsOf(rule);
        // Within a row every listed revision plays one part only.
        EXPECT_EQ(std::set<std::string>(revisions.begin(), revisions.end()).size(), revisions.size())
            << shape(rule);
        for (const std::string& revision : revisions) {
            EXPECT_TRUE(isRevision(revision.c_str())) << shape(rule);
            // A revision without the marker never reaches the block's steps.
            if (rule.marker) {
                EXPECT_NE(revision.find(rule.marker), std::string::npos) << revision << " lacks " << rule.marker;
            }
        }
        std::set<std::string> matches;
        for (const ImageStep& step : rule.steps) {
            // The same field holds a model fragment in ImagesByModel rows and a configuration
            // identifier in other rows with steps, so the kind decides which form applies.
            EXPECT_TRUE(rule.kind == Kind::ImagesByModel ? isFragment(step.match) : isConfigId(step.match));
            EXPECT_TRUE(matches.insert(step.match).second) << step.match << " twice";
            EXPECT_TRUE(isImageKey(step.image));
            for (const char* value : step.firmware) {
                EXPECT_TRUE(isFirmwareValue(value));
            }
        }
        std::set<std::string> choiceValues;
        for (const FirmwareChoice& choice : rule.choices) {
            EXPECT_TRUE(isFirmwareValue(choice.firmware));
            EXPECT_TRUE(choiceValues.insert(choice.firmware).second) << choice.firmware << " twice";
            // Renewed for each choice, so one configuration identifier may appear under two
            // firmware values of a row but not twice under the same one.
            std::set<std::string> configs;
            for (const ConfigImage& config : choice.configs) {
                EXPECT_TRUE(isConfigId(config.configId));
                EXPECT_TRUE(configs.insert(config.configId).second) << config.configId << " twice";
                EXPECT_TRUE(isImageKey(config.image));
            }
        }
        if (rule.fragment) {
            EXPECT_TRUE(isFragment(rule.fragment));
        }
    }
    // The threshold is not part of any row, so the loop above does not reach it.
    EXPECT_TRUE(isRevision(firmpack::rules::bootloaderThreshold()));
}

// The lists whose lowest entry makes older revisions pre-production.
const Texts* floorList(const Rule& rule) {
    // Null means that the row must hold no floor at all. DataCenterToolByRevision depends on its
    // flag: Dolis, without it, gives null, while Bilek gives its revisions, whose single entry
    // must then be the floor.
    switch (rule.kind) {
        case Kind::UpdateListAndPreProductionFloor: return &rule.accepted;
        case Kind::DataCenterToolWithBootloader: return &rule.revisions;
        case Kind::DataCenterToolByRevision: return rule.olderIsPreProduction ? &rule.revisions : nullptr;
        default: return nullptr;
    }
}

// A real drive's revision would sort below any "QX" value; only a floor that
// no drive can report keeps it out of the pre-production steps.
TEST(RuleTable, EveryPreProductionStepHasAFloorAndOnlyThere) {
    for (const Rule& rule : firmpack::rules::ruleTable()) {
        const Texts* list = floorList(rule);
        std::size_t floors = 0;
        for (const std::string& revision : revisionsOf(rule)) {
            if (isFloor(revision)) {
                ++floors;
                // Stops the test before the loop below dereferences a null list.
                ASSERT_NE(list, nullptr) << shape(rule) << " holds floor \"" << revision << '"';
                for (const char* other : *list) {
                    // The list may contain the floor itself, so this relies on olderThan being
                    // strict: a revision is not older than itself.
                    EXPECT_FALSE(firmpack::rules::olderThan(other, revision)) << other << " below " << revision;
                }
            }
        }
        // Exactly one floor where floorList names a list, and none elsewhere. A second floor in
        // the row fails just as a missing one does.
        EXPECT_EQ(floors, list ? 1u : 0u) << shape(rule);
    }
    EXPECT_TRUE(isFloor(firmpack::rules::bootloaderThreshold()));
}

// Revisions in the forms other makers' drives report: every line, whatever
// its kind, says its drive holds current firmware.
TEST(RuleTable, RevisionsOutsideTheFamiliesAreCurrentOnEveryLine) {
    auto text = [](const char* key, const std::string& value) {
        morv::core::Property property(key, key, morv::core::property_types::string());
        property.setString(value);
        return property;
    };
    for (const Rule& rule : firmpack::rules::ruleTable()) {
        for (const std::string* line : rule.lines) {
            // The values vary in length, punctuation and first character. "!" is the first
            // printable ASCII character after the space, so it is the nearest a trimmed revision
            // comes to the leading space of a floor.
            for (const char* revision : {"M4160327", "0912", "1.0.0", "GPJ99E5Q", "10301", "4.0.0", "!", "0"}) {
                morv::core::PropertyMap drive;
                for (const auto& property : {text("Product", *line), text("Firmware", revision),
                                             text("ModelNumber", "VAXEL VFR0480ASD3A1"), text("OEM", "Generic"),
                                             text("Bootloader", "BL 1.0")}) {
                    morv::core::setProperty(drive, property);
                }
                const auto mapping = firmpack::mapTargetFirmware(drive);
                EXPECT_EQ(mapping.at("Status").getUint64(), 64u) << *line << " " << revision;
                // Checked apart from the status, so a line that reports current firmware and still
                // lists an image fails.
                EXPECT_TRUE(mapping.at("Package").getVectorOfStrings().empty()) << *line << " " << revision;
            }
        }
    }
}

// Holds the relations between values that the shape checks cannot see, since each value could be
// well formed on its own and still break them.
TEST(RuleTable, KeepsTheConstraintsBetweenLines) {
    using firmpack::rules::newerThan;
    using firmpack::rules::olderThan;
    // Markers and revisions are plain character pointers, so one side of each equality is made a
    // std::string to compare the text; two pointers would compare addresses.
    const std::string nobisMarker = rowOf("Nobis").marker;
    const Rule& bofan = rowOf("Bofan");
    EXPECT_EQ(bofan.marker, nobisMarker);
    // One such revision is enough. It keeps a case in the table where a pre-production revision
    // cannot be told from a current one by age alone.
    bool newerPreProduction = false;
    for (const char* revision : bofan.preProduction) {
        newerPreProduction = newerPreProduction || newerThan(revision, bofan.newest);
    }
    EXPECT_TRUE(newerPreProduction) << "Bofan needs a pre-production revision newer than its newest";

    const Rule& nakol = rowOf("Nakol");
    for (const char* line : {"Zegul", "Lobos", "Todek"}) {
        EXPECT_EQ(std::string(rowOf(line).marker), nakol.marker) << line;
    }
    // The two lines share a marker and their newest revision, one key of the
    // store serving both.
    EXPECT_EQ(std::string(rowOf("Zegul").newest), nakol.newest);

    EXPECT_EQ(std::string(rowOf("Fiven").target), rowOf("Funir").target);

    // The bound must be strictly older than the newest revision; equal values would fail as well.
    const Rule& togok = rowOf("Togok");
    EXPECT_TRUE(olderThan(togok.lowerBound, togok.newest));

    // One line is named for each of the two UpdateListAndPreProductionFloor rows, and the other
    // lines of those rows share the same values.
    for (const char* line : {"Vuxol", "Laror"}) {
        const Rule& rule = rowOf(line);
        // Starts from the first entry, so the list must not be empty; the expected row shapes give
        // these rows six and five entries.
        std::string lowest = rule.accepted[0];
        for (const char* revision : rule.accepted) {
            EXPECT_STRNE(revision, rule.target) << line << "'s target is accepted";
            if (olderThan(revision, lowest)) {
                lowest = revision;
            }
        }
        // Revisions older than the lowest entry count as pre-production, so a target below it
        // would put an updated drive straight back among those.
        EXPECT_TRUE(newerThan(rule.target, lowest)) << line;
    }
}

// Every drive the table can describe: each line with each firmware value,
// configuration identifier, model fragment and OEM its row names.
std::vector<morv::core::PropertyMap> drivesOf(const Rule& rule, const std::string& line) {
    std::vector<std::string> firmware = revisionsOf(rule);
    // The blank identifier keeps the list from being empty, so rows that name no configuration
    // still yield drives, and the other rows are also tried without a match.
    std::vector<std::string> configs = {""};
    std::string model = "VAXEL";
    for (const ImageStep& step : rule.steps) {
        if (rule.kind == Kind::ImagesByModel) {
            // All fragments go into one model text instead of one model each. Putel therefore gets
            // six firmware values, one blank configuration and two OEM values, which makes 12
            // drives.
            model += " " + std::string(step.match);
        } else {
            configs.push_back(step.match);
        }
        firmware.insert(firmware.end(), step.firmware.begin(), step.firmware.end());
    }
    for (const FirmwareChoice& choice : rule.choices) {
        firmware.push_back(choice.firmware);
        for (const ConfigImage& config : choice.configs) {
            configs.push_back(config.configId);
        }
    }
    if (rule.fragment) {
        model += std::string(" ") + rule.fragment;
    }
    auto text = [](const char* key, const std::string& value) {
        morv::core::Property property(key, key, morv::core::property_types::string());
        property.setString(value);
        return property;
    };
    std::vector<morv::core::PropertyMap> drives;
    // Builds the full cross product, so firmware values also meet configurations listed under
    // other steps or choices. Sikur has 13 firmware values, 11 identifiers plus the blank one, and
    // two OEM values: 13 * 12 * 2 = 312 drives.
    for (const std::string& revision : firmware) {
        for (const std::string& config : configs) {
            // A blank and a filled OEM, so that rows whose outcome depends on it are run both
            // ways.
            for (const char* oem : {"", "Taken"}) {
                morv::core::PropertyMap drive;
                for (const auto& property :
                     {text("Product", line), text("Firmware", revision), text("ConfigID", config),
                      text("ModelNumber", model), text("OEM", oem), text("Bootloader", "QXBL0500")}) {
                    morv::core::setProperty(drive, property);
                }
                drives.push_back(drive);
            }
        }
    }
    return drives;
}

// Runs the mapping for the drives of every line and collects each image key it puts in a package.
// Comparing the two sets works in both directions: an offered key with no stored image fails, and
// so does a stored image that no drive is offered.
TEST(RuleTable, OfferableTargetsAreExactlyTheStoredImages) {
    std::set<std::string> offered;
    for (const Rule& rule : firmpack::rules::ruleTable()) {
        for (const std::string* line : rule.lines) {
            for (const auto& drive : drivesOf(rule, *line)) {
                const auto mapping = firmpack::mapTargetFirmware(drive);
                const auto package = mapping.at("Package").getVectorOfStrings();
                offered.insert(package.begin(), package.end());
                const std::string destination = mapping.at("Destination").toString();
                if (!destination.empty()) {
                    // A package can list several images, and the destination has to be the last of
                    // them, so the order of the package matters and not just its contents.
                    EXPECT_EQ(destination, package.back()) << *line;
                }
            }
        }
    }
    std::set<std::string> stored;
    for (std::size_t i = 0; i < firmpack::payloadEntryCount(); ++i) {
        stored.insert(firmpack::payloadEntries()[i].key);
    }
    // Counts distinct keys, since the set merges duplicates. Adding or removing an image means
    // changing this number along with the rows that offer it.
    EXPECT_EQ(stored.size(), 40u);
    EXPECT_EQ(offered, stored);
    for (const std::string& key : offered) {
        // Starts at zero, so a lookup that returns data without setting the size fails the check
        // for a positive size.
        int32_t size = 0;
        EXPECT_NE(firmpack::findFirmwarePayload(key, size), nullptr) << key;
        EXPECT_GT(size, 0) << key;
        // Image sizes must be whole multiples of 512 bytes: 1024 passes, while 1000 leaves 488 and
        // fails. Zero would pass this test alone, which is why the size is also required to be
        // positive.
        EXPECT_EQ(size % 512, 0) << key;
    }
}

}  // namespace rule_table_test
