/*
 * Runs the tables of catalog part C through the whole catalog and compares the nine-field record
 * left on the device with the block's own data or with a record spelled out here. `runCases`
 * drives the hand-picked cases: it builds a device for each, writes presets, runs the catalog and
 * compares. Further tests look at the tables themselves, such as the build of Tibin's ConfigIDs
 * and the columns of OEM fields. Block numbers given to `pick` count from 1, while `blockOf`
 * counts from 0, so the two must not be mixed.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "morv/core/DeviceAttributes.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"
#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogRecords.h"

// The data of catalog part C run through the whole catalog, and the cases that
// its product lines single out.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace {

namespace attributes = core::attributes;
using catalog::Block;
using catalog::Detector;
using catalog::Entry;

using namespace catalog_records;

// Calls of the catalog whose data this part holds.
const std::set<int> partCPositions = {53, 54, 55, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67};

// Entry `index` (from 0) of block `block` (from 1), as the tables list it.
std::string pick(const Detector& detector, size_t block, size_t index) {
    // The block must be at least 1, since 0 would wrap around in the unsigned subtraction, and
    // `index` must lie below the number of entries, as begin()[index] does no check. Example:
    // pick(tibin, 32, 0) reads the first entry of the block at index 31.
    return blockOf(detector, block - 1).entries.begin()[index].text;
}

TEST(CatalogPartCTest, EveryEntryIsReachedThroughTheWholeCatalog) {
    std::map<std::string, size_t> entries;
    for (const auto& call : ProductIdentifier::catalogOrder()) {
        // Calls of other parts are skipped here but still run inside `catalogRecord`, so an
        // earlier detector that took one of these models would show as a wrong record.
        if (!partCPositions.count(call.position)) {
            continue;
        }
        for (const Block& block : call.detector->blocks) {
            for (const Entry& entry : block.entries) {
                // Counted by product, not by call, so the entries of several calls that share a
                // product add up under one name.
                ++entries[*call.detector->product];
                const auto identity = identityFor(entry);
                EXPECT_EQ(blockRecord(*call.detector, block), catalogRecord(identity.first, identity.second))
                    << call.name << " " << entry.text;
                // The second run passes the model in lower case and leaves out the other half of
                // the identity: the record may depend neither on letter case nor on that half.
                EXPECT_EQ(blockRecord(*call.detector, block), catalogRecord(lower(identity.first)))
                    << call.name << " " << entry.text;
            }
        }
    }
    // These sizes follow the tables; an entry added to or dropped from one of these product lines
    // needs its number changed here.
    const std::map<std::string, size_t> filled = {{"Kodas", 144}, {"Togok", 68}, {"Rolok", 42},
                                                  {"Tibin", 63},  {"Funir", 158}, {"Vuxol", 62}};
    for (const auto& line : filled) {
        // operator[] gives 0 for a product that the loop never met, so a line missing from the
        // catalog fails by its count.
        EXPECT_EQ(line.second, entries[line.first]) << line.first;
    }
}

// A device holding a model number and, before the catalog runs, the given
// attributes; the record that the catalog leaves on it.
struct Case {
    const char* what;
    // A function rather than a text: the entry is picked from the table when `runCases` reaches
    // the case.
    std::function<std::string()> model;
    // Keys are "ConfigID", "FormFactor" and "OEM"; `runCases` turns each into its attribute.
    std::map<std::string, std::string> preset;
    std::vector<std::string> expected;  // as `record` orders them; empty: nothing written
};

void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const std::string model = c.model();
        // A new device for each case, so no attribute written by one case can reach the next.
        core::Device device = deviceWith(model);
        for (const auto& preset : c.preset) {
            // A key that is neither "ConfigID" nor "FormFactor" ends up as the OEM, a misspelt one
            // included. A new kind of preset needs its own branch here.
            const core::Property definition =
                preset.first == "ConfigID" ? attributes::ConfigID()
                : preset.first == "FormFactor" ? attributes::FormFactor()
                                               : attributes::OEM();
            setText(device, definition, preset.second);
        }
        ProductIdentifier::detectFromCatalog(device);
        // An empty list is short for the record in which no field was written, so cases that must
        // not match can give {} for it.
        const std::vector<std::string> expected = c.expected.empty() ? nothing() : c.expected;
        EXPECT_EQ(expected, record(device)) << c.what << ": \"" << model << "\"";
    }
}

// Marks a field that the catalog leaves unwritten in the records below.
const std::string A = absent;

TEST(CatalogPartCTest, KodasTogokAndRolokCases) {
    const Detector& kodas = catalog::detectorKodas;
    const Detector& togok = catalog::detectorTogok;
    const Detector& rolok = catalog::detectorRolok;
    const std::string kodasSeries = series_texts::tugulSeries;
    // The fields run as flag, product, family, OEM, ConfigID, LSI, one that stays absent here,
    // protocol and form factor. Rolok's records differ from these by "True" in the LSI place.
    const std::vector<std::string> sazir = {"True", "Kodas", kodasSeries, "Sazir", A, A, A, "ATA", A};
    const std::vector<std::string> kodasGisor = {"True", "Kodas", kodasSeries, "Gisor", A, A, A, "ATA", A};
    const std::vector<std::string> togokGeneric = {"True", "Togok", "Vaxel SSD 520 Series", "Generic", A, A, A, "ATA", A};
    const std::vector<std::string> rolokGeneric = {"True", "Rolok", "Vaxel SSD 530 Series", "Generic", A, "True", A, "ATA",
                                                   A};
    // The first generic Togok and Rolok models carry the letters of every
    // OEM block of their line.
    const auto togokGenericModel = [&] { return pick(togok, 3, 0); };
    // OEM blocks list this model with one letter behind it. Adding "L" must give Liros and "T"
    // Taken, while "G", which Rolok does not list, and a blank must give nothing.
    const auto rolokGenericModel = [&] { return pick(rolok, 1, 0); };
    // Kodas block 3 holds prefixes: any text may follow one, but its first 13 characters alone or
    // a maker's word before it give nothing. The Gisor block lists exact models, with the maker's
    // word at index 30 and without it at 31. The lambdas capture locals by reference, which is
    // sound because `runCases` calls them before it returns.
    runCases({
        {"Kodas prefix alone", [&] { return pick(kodas, 3, 0); }, {}, sazir},
        {"Kodas prefix and more", [&] { return pick(kodas, 3, 11) + "-ANY 9"; }, {}, sazir},
        {"Kodas prefix in lower case", [&] { return lower(pick(kodas, 3, 5)) + "x"; }, {}, sazir},
        {"maker's word and a Kodas prefix", [&] { return "VAXEL " + pick(kodas, 3, 0); }, {}, {}},
        {"Kodas prefix less its letter", [&] { return pick(kodas, 3, 0).substr(0, 13); }, {}, {}},
        {"Kodas Gisor with the maker's word", [&] { return pick(kodas, 6, 30); }, {}, kodasGisor},
        {"Kodas Gisor without it", [&] { return pick(kodas, 6, 31); }, {}, kodasGisor},
        {"Kodas Safik", [&] { return pick(kodas, 1, 4); }, {}, {"True", "Kodas", kodasSeries, "Safik", A, A, A, "ATA", A}},
        {"Kodas Mever", [&] { return pick(kodas, 7, 3); }, {}, {"True", "Kodas", kodasSeries, "Mever", A, A, A, "ATA", A}},
        {"Togok generic", togokGenericModel, {}, togokGeneric},
        {"Togok Taken letter", [&] { return togokGenericModel() + "T"; }, {},
         {"True", "Togok", "Vaxel SSD 520 Series", "Taken", A, A, A, "ATA", A}},
        {"Togok Gapal letter", [&] { return togokGenericModel() + "P"; }, {},
         {"True", "Togok", "Vaxel SSD 520 Series", "Gapal", A, A, A, "ATA", A}},
        {"Togok Neser letter", [&] { return togokGenericModel() + "E"; }, {},
         {"True", "Togok", "Vaxel SSD 520 Series", "Neser", A, A, A, "ATA", A}},
        {"Togok unlisted letter", [&] { return togokGenericModel() + "Q"; }, {}, {}},
        {"Togok trailing blank", [&] { return togokGenericModel() + " "; }, {}, {}},
        {"Rolok generic", rolokGenericModel, {}, rolokGeneric},
        {"Rolok Liros letter", [&] { return rolokGenericModel() + "L"; }, {},
         {"True", "Rolok", "Vaxel SSD 530 Series", "Liros", A, "True", A, "ATA", A}},
        {"Rolok Taken letter", [&] { return rolokGenericModel() + "T"; }, {},
         {"True", "Rolok", "Vaxel SSD 530 Series", "Taken", A, "True", A, "ATA", A}},
        {"Rolok unlisted letter", [&] { return rolokGenericModel() + "G"; }, {}, {}},
        {"Rolok trailing blank", [&] { return rolokGenericModel() + " "; }, {}, {}},
        {"Rolok keeps what it does not write", rolokGenericModel, {{"ConfigID", "12345"}, {"FormFactor", "M_2"}},
         {"True", "Rolok", "Vaxel SSD 530 Series", "Generic", "12345", "True", A, "ATA", "M_2"}},
    });
}

TEST(CatalogPartCTest, TibinFunirAndVuxolCases) {
    const Detector& tibin = catalog::detectorTibin;
    const Detector& funir = catalog::detectorFunir;
    const Detector& vuxol = catalog::detectorVuxol;
    const std::string funirSecond = series_texts::fivenSecondSeries;
    // Block 1 of Tibin writes neither ConfigID nor form factor, so the preset "12345" and "M_2"
    // are part of the expected record.
    const std::vector<std::string> tibinGeneric = {"True", "Tibin", "Vaxel SSD", "Generic", "12345", A, A, "ATA", "M_2"};
    // Block 5's first maker-prefixed model number is the one that block 7
    // lists without the maker's word.
    const auto sharedFunirModel = [&] { return pick(funir, 7, 0); };
    // An OEM string with padding inside. The cases take one blank out of its first double blank,
    // or cut it behind the part number, and both must fail.
    const std::string funirField = pick(funir, 3, 12);
    // Ends in four letters X that are compared literally: "XXXY" and "0000" in their place must
    // give nothing.
    const std::string vuxolLettered = pick(vuxol, 2, 8);
    // Presets show what a block writes. Tibin block 2 replaces "12345" by TNP5_256, while block 32
    // keeps it and changes the form factor from _2_5 to M_2. In the trimmed Funir case,
    // find_last_not_of searches back from index 27; if the part number fills 21 to 27, the first
    // 28 characters remain.
    runCases({
        {"Tibin maker-prefixed model", [&] { return pick(tibin, 1, 6); }, {{"ConfigID", "12345"}, {"FormFactor", "M_2"}},
         tibinGeneric},
        {"Tibin codename", [&] { return pick(tibin, 1, 17); }, {{"ConfigID", "12345"}, {"FormFactor", "M_2"}},
         tibinGeneric},
        {"Tibin part number", [&] { return pick(tibin, 1, 22); }, {{"ConfigID", "12345"}, {"FormFactor", "M_2"}},
         tibinGeneric},
        {"Tibin block 2", [&] { return pick(tibin, 2, 0); }, {{"ConfigID", "12345"}},
         {"True", "Tibin", "Vaxel SSD M610 Series", "Generic", "TNP5_256", A, A, "ATA", "_2_5"}},
        {"Tibin block 32", [&] { return pick(tibin, 32, 0); }, {{"ConfigID", "12345"}, {"FormFactor", "_2_5"}},
         {"True", "Tibin", "Vaxel SSD M610 Series", "Gisor", "12345", A, A, "ATA", "M_2"}},
        {"Tibin Liros word alone is another block", [&] { return pick(tibin, 9, 0).substr(0, 20); }, {},
         {"True", "Tibin", "Vaxel SSD M610 Series", "Liros", "TLP5_128", A, A, "ATA", "_2_5"}},
        {"Tibin Liros word and a blank", [&] { return pick(tibin, 9, 0) + " "; }, {}, {}},
        {"Funir block 2", [&] { return pick(funir, 2, 2); }, {{"OEM", "Liros"}},
         {"True", "Funir", funirSecond, "Liros", A, A, A, "ATA", A}},
        {"Funir block 2 alone", [&] { return pick(funir, 2, 2); }, {}, {"True", "Funir", funirSecond, A, A, A, A, "ATA", A}},
        {"Funir shared model with the maker's word", [&] { return "VAXEL " + sharedFunirModel(); }, {},
         {"True", "Funir", funirSecond, "Generic", A, A, A, "ATA", A}},
        {"Funir shared model without it", sharedFunirModel, {}, {"True", "Funir", funirSecond, "Gisor", A, A, A, "ATA", A}},
        {"Funir OEM field", [&] { return funirField; }, {}, {"True", "Funir", funirSecond, "Taken", A, A, A, "ATA", A}},
        {"Funir OEM field one blank fewer", [&] { return std::string(funirField).erase(funirField.find("  "), 1); }, {},
         {}},
        {"Funir OEM field trimmed", [&] { return funirField.substr(0, funirField.find_last_not_of(' ', 27) + 1); }, {}, {}},
        {"Funir first series", [&] { return pick(funir, 1, 7); }, {},
         {"True", "Funir", series_texts::fivenFirstSeries, "Generic", A, A, A, "ATA", A}},
        {"Funir third series", [&] { return pick(funir, 10, 7); }, {},
         {"True", "Funir", "Vaxel SSD F430 Series", "Generic", A, A, A, "ATA", A}},
        {"Vuxol lettered OEM number", [&] { return vuxolLettered; }, {},
         {"True", "Vuxol", "Vaxel SSD V450 Series", "Liros", A, A, A, "ATA", A}},
        {"Vuxol other letters in place of XXXX",
         [&] { return vuxolLettered.substr(0, vuxolLettered.size() - 4) + "XXXY"; }, {}, {}},
        {"Vuxol digits in place of XXXX", [&] { return vuxolLettered.substr(0, vuxolLettered.size() - 4) + "0000"; }, {},
         {}},
        {"Vuxol Gisor with the maker's word", [&] { return pick(vuxol, 4, 0); }, {},
         {"True", "Vuxol", "Vaxel SSD V450 Series", "Gisor", A, A, A, "ATA", A}},
        {"Vuxol Gisor without it", [&] { return pick(vuxol, 4, 1); }, {},
         {"True", "Vuxol", "Vaxel SSD V450 Series", "Gisor", A, A, A, "ATA", A}},
    });
    // Confirms what two cases rest on: the model of block 7 with the maker's word in front is an
    // entry of block 5. If the tables are reordered, this tells a wrong pick from a wrong record.
    ASSERT_EQ("VAXEL " + sharedFunirModel(), pick(funir, 5, 11));
    ASSERT_EQ("XXXX", vuxolLettered.substr(vuxolLettered.size() - 4));
}

// Tibin's block 1 takes Dikik's part numbers after the maker's word; Dikik
// takes them bare.
TEST(CatalogPartCTest, TibinAndDikikShareThePartNumbers) {
    const Block& dikik = blockOf(catalog::detectorDikik, 0);
    // The number is fixed first, so that the total of 6 at the end means as many hits as there are
    // part numbers.
    ASSERT_EQ(6u, dikik.entries.size());
    size_t found = 0;
    for (const Entry& part : dikik.entries) {
        const std::string withWord = std::string("VAXEL ") + part.text;
        for (const Entry& entry : blockOf(catalog::detectorTibin, 0).entries) {
            // The comparison adds 1 for an equal text and 0 otherwise.
            found += withWord == entry.text;
        }
        EXPECT_EQ(std::vector<std::string>({"True", "Tibin", "Vaxel SSD", "Generic", A, A, A, "ATA", A}),
                  catalogRecord(withWord));
        // The same number without the maker's word changes not just the product but also the form
        // factor, which Dikik writes as M_2 and Tibin's block 1 leaves absent.
        EXPECT_EQ(std::vector<std::string>({"True", "Dikik", "Vaxel SSD", "Generic", A, A, A, "ATA", "M_2"}),
                  catalogRecord(part.text));
    }
    EXPECT_EQ(6u, found);
}

// A Tibin ConfigID: the line's letter, the OEM's letter, a third letter, the
// form factor's digit, "_" and the capacity in GB that the model number names.
TEST(CatalogPartCTest, TibinConfigIdsFollowOemFormFactorAndCapacity) {
    // Four or three digits of capacity without a leading zero, as in TNP5_256 or TLP5_128.
    const std::regex form("[A-Z]{3}[0-9]_[1-9][0-9]{2,3}");
    std::set<std::string> values;
    // Each OEM gathers the letters seen at its second place, and each form factor the digits at
    // its fourth. A set that grows beyond one member reveals an inconsistent ConfigID.
    std::map<std::string, std::set<char>> oemLetters;
    std::map<std::string, std::set<char>> formDigits;
    // Starts behind the first block, whose mixed part numbers, codenames and models do not follow
    // the column layout read below.
    for (size_t b = 1; b < catalog::detectorTibin.blocks.size(); ++b) {
        const Block& block = blockOf(catalog::detectorTibin, b);
        // Blocks that write no ConfigID hold null here and must be left before the text is built.
        if (!block.record.configId) {
            continue;
        }
        const std::string configId = block.record.configId;
        const std::string model = block.entries.begin()->text;
        EXPECT_TRUE(std::regex_match(configId, form)) << configId;
        values.insert(configId);
        // In TNP5_256, written by a Generic block, this is N; in TLP5_128, written by a Liros
        // block, it is L.
        oemLetters[*block.record.oem].insert(configId[1]);
        formDigits[*block.record.formFactor].insert(configId[3]);
        // "VAXEL VTB" and four digits of capacity.
        EXPECT_EQ(std::to_string(std::stoi(model.substr(9, 4))), configId.substr(5)) << model;
    }
    // The set drops repeats, so this counts different ConfigIDs, not blocks.
    EXPECT_EQ(39u, values.size());
    std::set<char> distinct;
    for (const auto& oem : oemLetters) {
        EXPECT_EQ(1u, oem.second.size()) << oem.first;
        // Each OEM adds its letter once. Two OEMs with the same letter would merge here and bring
        // the number of letters down.
        distinct.insert(*oem.second.begin());
    }
    EXPECT_EQ(4u, distinct.size());
    // Must hold before the lookups below, because operator[] would quietly add an empty set for a
    // form factor that is missing.
    ASSERT_EQ(2u, formDigits.size());
    EXPECT_EQ(1u, formDigits["M_2"].size());
    EXPECT_EQ(1u, formDigits["_2_5"].size());
    EXPECT_NE(formDigits["M_2"], formDigits["_2_5"]);
}

// OEM model fields keep the OEM's columns: the part number in columns 22 to
// 28 and the OEM's name or mark at the end of the field.
TEST(CatalogPartCTest, OemFieldsKeepTheirColumns) {
    const struct {
        const Detector* detector;
        // Counted from 1 like the argument of `pick`; the loop takes 1 off for `blockOf`.
        size_t block;
        size_t count;
    } runs[] = {{&catalog::detectorFunir, 3, 30}, {&catalog::detectorVuxol, 3, 30}};
    for (const auto& run : runs) {
        size_t fields = 0;
        for (const Entry& entry : blockOf(*run.detector, run.block - 1).entries) {
            const std::string field = entry.text;
            // Shorter entries carry no OEM field and have no columns to check; reading index 20 or
            // cutting at 36 needs the full length.
            if (field.size() < 39) {
                continue;
            }
            ++fields;
            // Indexes count from 0: the blank at 20 is column 21, and the seven characters from 21
            // to 27 are the part number in columns 22 to 28.
            EXPECT_EQ(' ', field[20]) << field;
            EXPECT_EQ(std::string::npos, field.substr(21, 7).find(' ')) << field;
            // The length decides which ending is due: 35 + 5 letters of TAKEN make 40, and 36 + 3
            // letters of TKN make 39. A longer field fails, since more than three characters would
            // follow index 36.
            const bool named = field.size() == 40;
            EXPECT_EQ(named ? "TAKEN" : "TKN", field.substr(named ? 35 : 36)) << field;
        }
        // Guards against fields that drop below 39 characters and would otherwise be skipped
        // without a failure.
        EXPECT_EQ(run.count, fields) << *run.detector->product;
    }
}

}  // namespace
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
