/*
 * Runs model numbers taken from thirteen detector tables through the whole catalog and compares
 * the record left on a device with the one the table's block calls for. Model texts are fetched
 * from the tables by block and index, so a change to the order of a table moves the cases that
 * point into it. Case lists go through one runner, which builds a device, applies presets, runs
 * the catalog and compares nine fields. Further tests walk the tables themselves and check rules
 * that hold across blocks, such as how a ConfigID follows the OEM and the capacity.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

#include <cctype>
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

// The data of lines Sikur to Niton (calls 53 to 67) run through the whole catalog, and the cases that
// its product lines single out.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog_sikur_to_niton_test {

namespace attributes = core::attributes;
using catalog::Block;
using catalog::Detector;
using catalog::Entry;

using namespace catalog_records;

// Calls of the catalog whose data this file tests.
const std::set<int> sikurToNitonPositions = {53, 54, 55, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67};

// Entry `index` (from 0) of block `block` (from 1), as the tables list it.
std::string pick(const Detector& detector, size_t block, size_t index) {
    // Turns the block number, counted from 1, into the index from 0 that blockOf takes. Neither
    // number is checked here, so block must be at least 1 and index must lie within the block's
    // entries.
    return blockOf(detector, block - 1).entries.begin()[index].text;
}

// Sends each entry of the thirteen lines through the full catalog, so an entry that another call
// claims first with a different record shows up as a mismatch. The expected side is built straight
// from the entry's own block.
TEST(CatalogSikurToNitonTest, EveryEntryIsReachedThroughTheWholeCatalog) {
    // Entries seen per product name. The operator[] used below yields 0 for a product that was
    // never met, so a missing line fails on its count.
    std::map<std::string, size_t> entries;
    for (const auto& call : ProductIdentifier::catalogOrder()) {
        // Positions outside the set, among them 56 and 57, are passed over and add nothing to the
        // counts.
        if (!sikurToNitonPositions.count(call.position)) {
            continue;
        }
        for (const Block& block : call.detector->blocks) {
            for (const Entry& entry : block.entries) {
                ++entries[*call.detector->product];
                const auto identity = identityFor(entry);
                // Compares with both parts of the identity given; the next check gives the first
                // part alone, in lower case. Both must lead to the same record, so neither letter
                // case nor the second part may decide the match.
                EXPECT_EQ(blockRecord(*call.detector, block), catalogRecord(identity.first, identity.second))
                    << call.name << " " << entry.text;
                EXPECT_EQ(blockRecord(*call.detector, block), catalogRecord(lower(identity.first)))
                    << call.name << " " << entry.text;
            }
        }
    }
    // Expected number of entries per line, 1064 in all. Adding or removing a table entry means
    // changing the number here, which also keeps the loop above from passing on an empty table.
    const std::map<std::string, size_t> filled = {{"Sikur", 130}, {"Kodas", 144}, {"Togok", 68}, {"Rolok", 42}, {"Tibin", 63},
                                                  {"Funir", 158}, {"Vuxol", 62},  {"Kumuk", 87}, {"Gukes", 10},
                                                  {"Kakar", 156}, {"Lovul", 47},  {"Dabon", 28}, {"Niton", 69}};
    for (const auto& line : filled) {
        EXPECT_EQ(line.second, entries[line.first]) << line.first;
    }
}

// A device holding a model number and, before the catalog runs, the given
// attributes; the record that the catalog leaves on it.
struct Case {
    const char* what;
    // Called by runCases, not when the case is built. Lambdas that capture locals by reference
    // therefore need those locals to live until runCases returns.
    std::function<std::string()> model;
    // Attribute name to text. ConfigID and FormFactor are told apart by name; every other key is
    // taken as the OEM.
    std::map<std::string, std::string> preset;
    // The order is: "True", product, series, OEM, ConfigID, two flags, interface and form factor.
    // A preset that the matching block does not write must appear here too, as it stays on the
    // device.
    std::vector<std::string> expected;  // as `record` orders them; empty: nothing written
};

// Gives each case a device of its own, so nothing written by one case can reach the next. Presets
// go on before the catalog runs, which lets a case show whether a block overwrites a value or
// leaves it alone.
void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const std::string model = c.model();
        core::Device device = deviceWith(model);
        for (const auto& preset : c.preset) {
            // Falls through to OEM for any name but the first two, so a misspelt key would set the
            // OEM.
            const core::Property definition =
                preset.first == "ConfigID" ? attributes::ConfigID()
                : preset.first == "FormFactor" ? attributes::FormFactor()
                                               : attributes::OEM();
            setText(device, definition, preset.second);
        }
        ProductIdentifier::detectFromCatalog(device);
        // An empty list means that the record must equal nothing(). In this file no such case has
        // presets, whose values would otherwise be part of the record.
        const std::vector<std::string> expected = c.expected.empty() ? nothing() : c.expected;
        EXPECT_EQ(expected, record(device)) << c.what << ": \"" << model << "\"";
    }
}

// Marks, in the expected rows, a field that neither a preset nor the catalog has filled.
const std::string A = absent;

// Contrasts two ways of matching. Kodas block 3 matches as a prefix in either case, so text may
// follow it but not come before it. Togok and Rolok need the whole model number: one added letter
// picks the OEM, and an unlisted letter or a trailing blank leaves the device untouched.
TEST(CatalogSikurToNitonTest, KodasTogokAndRolokCases) {
    const Detector& kodas = catalog::detectorKodas;
    const Detector& togok = catalog::detectorTogok;
    const Detector& rolok = catalog::detectorRolok;
    const std::string kodasSeries = series_texts::tugulSeries;
    const std::vector<std::string> sazir = {"True", "Kodas", kodasSeries, "Sazir", A, A, A, "ATA", A};
    const std::vector<std::string> kodasGisor = {"True", "Kodas", kodasSeries, "Gisor", A, A, A, "ATA", A};
    const std::vector<std::string> togokGeneric = {"True", "Togok", "Vaxel SSD 520 Series", "Generic", A, A, A, "ATA", A};
    // Rolok's rows carry "True" in the first flag field, where the Kodas and Togok rows have it
    // absent.
    const std::vector<std::string> rolokGeneric = {"True", "Rolok", "Vaxel SSD 530 Series", "Generic", A, "True", A, "ATA",
                                                   A};
    // The first generic Togok and Rolok models carry the letters of every
    // OEM block of their line.
    const auto togokGenericModel = [&] { return pick(togok, 3, 0); };
    // The last Rolok case runs this model with ConfigID "12345" and form factor "M_2" preset. Both
    // come back unchanged, since the generic block writes neither.
    const auto rolokGenericModel = [&] { return pick(rolok, 1, 0); };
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

// Shows how much a block writes: some set ConfigID and form factor, some one of them, some
// neither. It also shows that blanks and the maker's word inside a model number count towards the
// match.
TEST(CatalogSikurToNitonTest, TibinFunirAndVuxolCases) {
    const Detector& tibin = catalog::detectorTibin;
    const Detector& funir = catalog::detectorFunir;
    const Detector& vuxol = catalog::detectorVuxol;
    const std::string funirSecond = series_texts::fivenSecondSeries;
    // Expected with ConfigID "12345" and form factor "M_2" preset, as block 1 writes neither.
    // Block 2 replaces the same ConfigID with "TNP5_256", while block 32 keeps it but turns a
    // preset "_2_5" into "M_2".
    const std::vector<std::string> tibinGeneric = {"True", "Tibin", "Vaxel SSD", "Generic", "12345", A, A, "ATA", "M_2"};
    // Block 5's first maker-prefixed model number is the one that block 7
    // lists without the maker's word.
    const auto sharedFunirModel = [&] { return pick(funir, 7, 0); };
    // Must contain two blanks in a row, because one case erases a blank at the place where find
    // meets the first such pair. The trimmed case searches back from index 27, which is column 28,
    // and cuts off whatever follows the last character found there.
    const std::string funirField = pick(funir, 3, 12);
    // The cases swap the last four characters for "XXXY" and "0000" and expect no match: the X's
    // are literal text in the table and do not stand for any letter or digit.
    const std::string vuxolLettered = pick(vuxol, 2, 8);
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
    // Checks what the two shared-model cases rest on: the same number gives Generic with the
    // maker's word and Gisor without it. If the tables are reordered, this points at the cause.
    ASSERT_EQ("VAXEL " + sharedFunirModel(), pick(funir, 5, 11));
    // Without this ending, the two cases that replace four characters would alter some other part
    // of the number and prove nothing about the X's.
    ASSERT_EQ("XXXX", vuxolLettered.substr(vuxolLettered.size() - 4));
}

// Covers matching on a fragment anywhere in the text (Kakar blocks 2 and 9), on a fixed-width
// field with exact blanks (Kakar block 12), and on listed blank variants (Lovul block 9).
TEST(CatalogSikurToNitonTest, KakarLovulAndGukesCases) {
    const Detector& kakar = catalog::detectorKakar;
    const Detector& lovul = catalog::detectorLovul;
    // The fragments are the last 16 characters of the first entries of
    // blocks 2 and 9.
    const auto fragment = [&](size_t block) {
        // The entry must have at least 16 characters. The subtraction below is unsigned, so a
        // shorter text would wrap to a huge offset and make substr throw.
        const std::string first = pick(kakar, block, 0);
        return first.substr(first.size() - 16);
    };
    // Also expected when both fragments are present, even though that case puts block 9's fragment
    // first in the text: block 2 wins regardless of the order there.
    const std::vector<std::string> kakarGapal = {"True", "Kakar", "Vaxel SSD DC K820 Series", "Gapal", A, A, A, "NVME", A};
    const std::vector<std::string> kakarGapalX8 = {"True", "Kakar", "Vaxel SSD DC K830 Series", "Gapal", A, A, A, "NVME", "x8"};
    const std::vector<std::string> namul = {"True", "Kakar", "Vaxel SSD DC K840 Series", "Namul", A, A, A, "NVME", "U_2_15mm"};
    // Needs a run of at least two blanks, since the cases below take one out of it or put one in.
    // Either change must stop the match.
    const std::string field = pick(kakar, 12, 0);
    const std::string lovulSeries = "Vaxel SSD L910 Series";
    const std::vector<std::string> lovulGisorMulti = {"True", "Lovul", lovulSeries, "Gisor", A, A, "True", "NVME", A};
    // Replaces the last run of blanks with the given number of them. For "AB  128", last is 3 and
    // first is 2, so two characters are replaced and one blank gives "AB 128". The text must
    // contain a blank; one without any would get the blanks added at its end.
    const auto blanksBeforeCapacity = [](std::string text, size_t blanks) {
        const size_t last = text.rfind(' ');
        const size_t first = text.find_last_not_of(' ', last) + 1;
        return text.replace(first, last + 1 - first, std::string(blanks, ' '));
    };
    runCases({
        {"Kakar block 2's fragment in lower case among other text", [&] { return "ABC" + lower(fragment(2)) + "XYZ"; }, {},
         kakarGapal},
        {"Kakar block 9's fragment alone among other text", [&] { return "ABC" + fragment(9) + "XYZ"; }, {}, kakarGapalX8},
        {"Kakar both fragments", [&] { return fragment(9) + " " + fragment(2); }, {}, kakarGapal},
        {"Kakar block 9's last entry", [&] { return pick(kakar, 9, 2); }, {}, kakarGapalX8},
        {"Kakar block 9's fragment less a character", [&] { return fragment(9).substr(1); }, {}, {}},
        {"Kakar empty model", [] { return std::string(); }, {}, {}},
        {"Kakar 40-column entry", [&] { return field; }, {}, namul},
        {"Kakar 40-column entry, one blank fewer", [&] { return std::string(field).erase(field.find("  "), 1); }, {}, {}},
        {"Kakar 40-column entry, one blank more", [&] { return std::string(field).insert(field.find("  "), " "); }, {},
         {}},
        {"Lovul block 3", [&] { return pick(lovul, 3, 1); }, {}, {"True", "Lovul", lovulSeries, "Vaxel", A, A, A, "NVME", A}},
        {"Lovul block 2", [&] { return pick(lovul, 2, 6); }, {}, {"True", "Lovul", lovulSeries, "Taken", A, A, "True", "NVME", A}},
        {"Lovul block 9, two blanks before the capacity", [&] { return pick(lovul, 9, 10); }, {}, lovulGisorMulti},
        {"Lovul block 9, one blank there", [&] { return blanksBeforeCapacity(pick(lovul, 9, 10), 1); }, {}, lovulGisorMulti},
        {"Lovul block 9, three blanks there", [&] { return blanksBeforeCapacity(pick(lovul, 9, 10), 3); }, {}, {}},
        {"Lovul block 8 keeps a pre-set flag and form factor", [&] { return pick(lovul, 8, 0); },
         {{"FormFactor", "M_2"}}, {"True", "Lovul", lovulSeries, "Gisor", A, A, A, "NVME", "M_2"}},
        {"Gukes", [&] { return pick(catalog::detectorGukes, 3, 1); }, {{"FormFactor", "M_2"}},
         {"True", "Gukes", series_texts::zomalSeries, "Generic", "52103", "True", A, "ATA", "M_2"}},
    });
    // The two blank variants are both entries of block 9.
    EXPECT_EQ(blanksBeforeCapacity(pick(lovul, 9, 10), 1), pick(lovul, 9, 4));
}

// Kumuk's blocks all write the same record but for the OEM.
TEST(CatalogSikurToNitonTest, KumukBlocksDifferInTheOemOnly) {
    // Records with the OEM blanked out. As a set merges equal rows, a single row is left only if
    // the blocks agree on the other eight fields.
    std::set<std::vector<std::string>> records;
    std::set<std::string> oems;
    for (const Block& block : catalog::detectorKumuk.blocks) {
        for (const Entry& entry : block.entries) {
            std::vector<std::string> fields = catalogRecord(entry.text);
            // Field 3 is the OEM. It has to be saved before the next line clears it.
            oems.insert(fields[3]);
            fields[3] = "";
            records.insert(fields);
        }
    }
    EXPECT_EQ(std::set<std::vector<std::string>>({{"True", "Kumuk", "Vaxel SSD K720 Series", "", A, A, A, "NVME", A}}),
              records);
    // Counts the different OEMs, which the row comparison above can no longer see.
    EXPECT_EQ(8u, oems.size());
}

// Checks single Dabon and Niton blocks, with presets that show which attributes a block leaves
// alone. Niton block 18 turns a preset "_2_5" into "M_2", for example, while block 19 keeps it.
TEST(CatalogSikurToNitonTest, DabonAndNitonCases) {
    const Detector& dabon = catalog::detectorDabon;
    const Detector& niton = catalog::detectorNiton;
    const std::string dabonSeries = "Vaxel SSD C640 Series";
    const std::string fifth = "Vaxel SSD N740 Series";
    const std::vector<std::string> nitonGisor = {"True", "Niton", fifth, "Gisor", "12345", A, A, "NVME", "_2_5"};
    // A vector and not a list passed in place, because the Niton block 36 cases are added to it
    // below. The Dabon Gisor case removes four characters from index 18 and still expects Gisor,
    // so that line is known with and without the word.
    std::vector<Case> cases = {
        {"Dabon block 27", [&] { return pick(dabon, 27, 0); }, {},
         {"True", "Dabon", dabonSeries, "Microsoft", "DMBC_256", A, A, "NVME", "SiP"}},
        {"Dabon block 1", [&] { return pick(dabon, 1, 0); }, {},
         {"True", "Dabon", dabonSeries, "Generic", "D1MC_128", A, A, "NVME", "M_2"}},
        {"Dabon block 1 and a trailing blank", [&] { return pick(dabon, 1, 0) + " "; }, {}, {}},
        {"Dabon Gisor without its word", [&] { return pick(dabon, 17, 0).erase(18, 4); }, {},
         {"True", "Dabon", dabonSeries, "Gisor", "D4MC_128", A, A, "NVME", "M_2"}},
        {"Niton block 1", [&] { return pick(niton, 1, 2); }, {{"ConfigID", "12345"}, {"FormFactor", "_2_5"}},
         {"True", "Niton", "Vaxel SSD", "Generic", "12345", A, A, "NVME", "_2_5"}},
        {"Niton block 6", [&] { return pick(niton, 6, 0); }, {},
         {"True", "Niton", "Vaxel SSD N710 Series", "Generic", "N1MA_2048", A, A, "NVME", A}},
        {"Niton block 13", [&] { return pick(niton, 13, 0); }, {},
         {"True", "Niton", "Vaxel SSD N730 Series", "Generic", "N1MA_2048", A, A, "NVME", A}},
        {"Niton block 14", [&] { return pick(niton, 14, 0); }, {},
         {"True", "Niton", "Vaxel SSD N730 Series", "Generic", "N1MA_1024", A, A, "NVME", A}},
        {"Niton block 18", [&] { return pick(niton, 18, 0); }, {{"FormFactor", "_2_5"}},
         {"True", "Niton", fifth, "Generic", "n1MD_128", A, A, "NVME", "M_2"}},
        {"Niton block 19 keeps the form factor", [&] { return pick(niton, 19, 1); }, {{"FormFactor", "_2_5"}},
         {"True", "Niton", fifth, "Generic", "N1MD_2048", A, A, "NVME", "_2_5"}},
        {"Niton block 29", [&] { return pick(niton, 29, 0); }, {{"ConfigID", "12345"}, {"FormFactor", "_2_5"}},
         {"True", "Niton", fifth, "Taken", "12345", A, A, "NVME", "_2_5"}},
        {"Niton Liros with its word, a blank more", [&] { return pick(niton, 25, 0).insert(20, " "); }, {}, {}},
    };
    // Block 36 must have at least twelve entries. They share one label, but a failure also prints
    // the model number, which tells them apart.
    for (size_t index = 0; index < 12; ++index) {
        // Captures index by value: the lambda runs in runCases, after this loop has ended and its
        // variable is gone.
        cases.push_back({"Niton block 36", [&niton, index] { return pick(niton, 36, index); },
                         {{"ConfigID", "12345"}, {"FormFactor", "_2_5"}}, nitonGisor});
    }
    runCases(cases);
}

// Dabon's and Niton's ConfigIDs: a letter, the OEM's character, two capitals,
// "_" and the capacity in GB that the block's code names; Microsoft's four
// characters are capitals.
TEST(CatalogSikurToNitonTest, DabonAndNitonConfigIdsFollowOemAndCapacity) {
    const struct {
        const Detector* detector;
        // Letters that stand in the model number directly before the capacity.
        const char* code;
        // Number of different ConfigIDs, which is lower than the number of blocks having one
        // wherever blocks share a value.
        size_t distinct;
        // Blocks whose ConfigID begins with a small letter, such as Niton block 18 with
        // "n1MD_128".
        std::set<size_t> lowerCase;  // blocks, from 1
    } lines[] = {
        {&catalog::detectorDabon, "VDB", 28, {}},
        {&catalog::detectorNiton, "VNT", 36, {18, 20, 25, 28, 30, 33, 40, 41}},
    };
    // Accepts "D1MC_128" and "DMBC_256": the second place may be a digit or a capital, and the
    // capacity has three or four digits with no leading zero.
    const std::regex form("[A-Za-z][0-9A-Z][A-Z]{2}_[1-9][0-9]{2,3}");
    for (const auto& line : lines) {
        std::set<std::string> values;
        std::set<size_t> lowerCase;
        std::map<std::string, std::set<char>> oemCharacters;
        for (size_t b = 0; b < line.detector->blocks.size(); ++b) {
            const Block& block = blockOf(*line.detector, b);
            // Some blocks write no ConfigID, Niton blocks 1 and 29 among them. They must be
            // skipped before the next line, as a std::string cannot be built from a null pointer.
            if (!block.record.configId) {
                continue;
            }
            const std::string configId = block.record.configId;
            EXPECT_TRUE(std::regex_match(configId, form)) << configId;
            values.insert(configId);
            // The cast is needed because islower is undefined for negative char values. The
            // expected sets count blocks from 1, hence b + 1 below.
            if (std::islower(static_cast<unsigned char>(configId[0]))) {
                lowerCase.insert(b + 1);
            }
            const bool microsoft = *block.record.oem == oems::Microsoft;
            // Requires a capital in the second place for Microsoft and anything but a capital for
            // the others: "DMBC_256" has M where the generic "D1MC_128" has 1. The comparison with
            // 0 is needed since isupper may return any nonzero number.
            EXPECT_EQ(microsoft, std::isupper(static_cast<unsigned char>(configId[1])) != 0) << configId;
            oemCharacters[*block.record.oem].insert(configId[1]);
            for (const Entry& entry : block.entries) {
                const std::string model = entry.text;
                const size_t code = model.find(line.code);
                ASSERT_NE(std::string::npos, code) << model;
                // Going through a number drops leading zeros: "0128" becomes 128, which must equal
                // the text after the underscore, from index 5 on.
                EXPECT_EQ(std::to_string(std::stoi(model.substr(code + 3, 4))), configId.substr(5)) << model;
            }
        }
        EXPECT_EQ(line.distinct, values.size()) << *line.detector->product;
        EXPECT_EQ(line.lowerCase, lowerCase) << *line.detector->product;
        std::set<char> distinct;
        // Each OEM must have exactly one character. Those are then gathered in a set, whose size
        // equals the number of OEMs only if no two OEMs share a character.
        for (const auto& oem : oemCharacters) {
            EXPECT_EQ(1u, oem.second.size()) << oem.first;
            distinct.insert(*oem.second.begin());
        }
        EXPECT_EQ(oemCharacters.size(), distinct.size()) << *line.detector->product;
    }
    // blockOf counts from 0, so this compares blocks 6 and 13, which both write "N1MA_2048" though
    // their series differ. The next line does the same for blocks 5 and 14.
    EXPECT_STREQ(blockOf(catalog::detectorNiton, 5).record.configId, blockOf(catalog::detectorNiton, 12).record.configId);
    EXPECT_STREQ(blockOf(catalog::detectorNiton, 4).record.configId, blockOf(catalog::detectorNiton, 13).record.configId);
}

// Each variant is matched as a whole number: the base with "L" added is Liros, while "Q", a blank
// or an extra "0" after the Gisor variant matches nothing. Block 14's base has ConfigID "97114",
// but with "E" added it gets "97128".
TEST(CatalogSikurToNitonTest, SikurCases) {
    const Detector& sikur = catalog::detectorSikur;
    const std::string series = "Vaxel SSD S740 Series";
    // Blocks 1 to 27 are the base models; block 28 + n is the Neser variant
    // of base n + 1, and the Gisor run begins at block 105.
    runCases({
        {"Sikur base", [&] { return pick(sikur, 1, 0); }, {{"FormFactor", "M_2"}},
         {"True", "Sikur", series, "Generic", "97101", "True", A, "ATA", "M_2"}},
        {"Sikur Gisor variant of the base", [&] { return pick(sikur, 105, 0); }, {},
         {"True", "Sikur", series, "Gisor", "97101", "True", A, "ATA", A}},
        {"Sikur Liros variant", [&] { return pick(sikur, 1, 0) + "L"; }, {},
         {"True", "Sikur", series, "Liros", "97101", "True", A, "ATA", A}},
        {"Sikur base and an unlisted letter", [&] { return pick(sikur, 1, 0) + "Q"; }, {}, {}},
        {"Sikur base and a trailing blank", [&] { return pick(sikur, 1, 0) + " "; }, {}, {}},
        {"Sikur Gisor variant with another capacity", [&] { return pick(sikur, 105, 0) + "0"; }, {}, {}},
        {"Sikur special Neser model", [&] { return pick(sikur, 14, 0) + "E"; }, {},
         {"True", "Sikur", series, "Neser", "97128", "True", A, "ATA", A}},
        {"Sikur base of the special Neser model", [&] { return pick(sikur, 14, 0); }, {},
         {"True", "Sikur", series, "Generic", "97114", "True", A, "ATA", A}},
    });
    // Shows that the base is 19 characters long and that base plus blank is how the Gisor entry
    // begins. The trailing-blank case above thus proves that a mere beginning of an entry is not
    // enough.
    EXPECT_EQ(pick(sikur, 1, 0) + " ", pick(sikur, 105, 0).substr(0, 20));
}

// Every Sikur variant begins with its base model number and repeats the base's
// ConfigID, but for the one Neser model that carries a 28th value.
TEST(CatalogSikurToNitonTest, SikurVariantsRepeatTheirBasesConfigId) {
    const Detector& sikur = catalog::detectorSikur;
    // Filled from the first 27 blocks and read by the later ones, so the bases must come first in
    // the table.
    std::map<std::string, std::string> baseConfig;
    std::set<std::string> values;
    std::vector<std::string> own;
    const std::regex fiveDigits("[0-9]{5}");
    for (size_t b = 0; b < sikur.blocks.size(); ++b) {
        const Block& block = blockOf(sikur, b);
        const std::string model = block.entries.begin()->text;
        // Read without a null check: every Sikur block has to carry a ConfigID.
        const std::string configId = block.record.configId;
        EXPECT_TRUE(std::regex_match(configId, fiveDigits)) << configId;
        values.insert(configId);
        // b counts from 0, so these are blocks 1 to 27.
        if (b < 27) {
            baseConfig[model] = configId;
            continue;
        }
        // The first 19 characters are the base model number; what follows them marks the variant.
        const auto base = baseConfig.find(model.substr(0, 19));
        // Must stop the test here, because the next check reads through the iterator.
        ASSERT_NE(baseConfig.end(), base) << model;
        if (base->second != configId) {
            // The OEM goes last, after a blank, so that the final check can cut it off again at
            // the last blank.
            own.push_back(model + " " + *block.record.oem);
        }
    }
    EXPECT_EQ(27u, baseConfig.size());
    // One variant differs from its base, so 28 values also mean that the 27 bases have 27
    // different ConfigIDs.
    EXPECT_EQ(28u, values.size());
    ASSERT_EQ(1u, own.size());
    EXPECT_EQ("Neser", own[0].substr(own[0].rfind(' ') + 1));
}

// Tibin's block 1 takes Dikik's part numbers after the maker's word; Dikik
// takes them bare.
TEST(CatalogSikurToNitonTest, TibinAndDikikShareThePartNumbers) {
    // The test stops unless this block has six entries, the number of matches expected at the end.
    const Block& dikik = blockOf(catalog::detectorDikik, 0);
    ASSERT_EQ(6u, dikik.entries.size());
    size_t found = 0;
    for (const Entry& part : dikik.entries) {
        const std::string withWord = std::string("VAXEL ") + part.text;
        for (const Entry& entry : blockOf(catalog::detectorTibin, 0).entries) {
            // Adds 1 for a match, as the comparison result converts to 0 or 1.
            found += withWord == entry.text;
        }
        // The maker's word decides more than the product: with it the form factor stays absent,
        // while the bare part number gets "M_2" from Dikik.
        EXPECT_EQ(std::vector<std::string>({"True", "Tibin", "Vaxel SSD", "Generic", A, A, A, "ATA", A}),
                  catalogRecord(withWord));
        EXPECT_EQ(std::vector<std::string>({"True", "Dikik", "Vaxel SSD", "Generic", A, A, A, "ATA", "M_2"}),
                  catalogRecord(part.text));
    }
    EXPECT_EQ(6u, found);
}

// A Tibin ConfigID: the line's letter, the OEM's letter, a third letter, the
// form factor's digit, "_" and the capacity in GB that the model number names.
TEST(CatalogSikurToNitonTest, TibinConfigIdsFollowOemFormFactorAndCapacity) {
    // Matches "TNP5_256", for instance: three capitals, one digit, then a capacity of three or
    // four digits without a leading zero.
    const std::regex form("[A-Z]{3}[0-9]_[1-9][0-9]{2,3}");
    std::set<std::string> values;
    std::map<std::string, std::set<char>> oemLetters;
    std::map<std::string, std::set<char>> formDigits;
    // Starts at the second block, since the first holds entries that leave the ConfigID alone.
    // Later blocks without one, such as block 32, are skipped by the null check.
    for (size_t b = 1; b < catalog::detectorTibin.blocks.size(); ++b) {
        const Block& block = blockOf(catalog::detectorTibin, b);
        if (!block.record.configId) {
            continue;
        }
        const std::string configId = block.record.configId;
        const std::string model = block.entries.begin()->text;
        EXPECT_TRUE(std::regex_match(configId, form)) << configId;
        values.insert(configId);
        // Index 1 is the OEM's letter and index 3 the form factor's digit: "TNP5_256" gives N for
        // Generic and 5 for "_2_5". A block that has a ConfigID must therefore also have an OEM
        // and a form factor.
        oemLetters[*block.record.oem].insert(configId[1]);
        formDigits[*block.record.formFactor].insert(configId[3]);
        // "VAXEL VTB" and four digits of capacity.
        EXPECT_EQ(std::to_string(std::stoi(model.substr(9, 4))), configId.substr(5)) << model;
    }
    EXPECT_EQ(39u, values.size());
    std::set<char> distinct;
    for (const auto& oem : oemLetters) {
        EXPECT_EQ(1u, oem.second.size()) << oem.first;
        distinct.insert(*oem.second.begin());
    }
    EXPECT_EQ(4u, distinct.size());
    // Comes before the lookups by name, because operator[] adds an empty set for a missing key and
    // would change the size.
    ASSERT_EQ(2u, formDigits.size());
    EXPECT_EQ(1u, formDigits["M_2"].size());
    EXPECT_EQ(1u, formDigits["_2_5"].size());
    // Both sets hold one digit by now, so this requires the two form factors to use different
    // digits.
    EXPECT_NE(formDigits["M_2"], formDigits["_2_5"]);
}

// OEM model fields keep the OEM's columns: the part number in columns 22 to
// 28 and the OEM's name or mark at the end of the field.
TEST(CatalogSikurToNitonTest, OemFieldsKeepTheirColumns) {
    const struct {
        const Detector* detector;
        // Counted from 1, unlike the index that blockOf takes.
        size_t block;
        // Number of entries that must have the field's full width. Without it, the test would pass
        // even if the length check below skipped every entry.
        size_t count;
    } runs[] = {{&catalog::detectorFunir, 3, 30}, {&catalog::detectorVuxol, 3, 30}};
    for (const auto& run : runs) {
        size_t fields = 0;
        for (const Entry& entry : blockOf(*run.detector, run.block - 1).entries) {
            const std::string field = entry.text;
            // Shorter entries are plain model numbers without the OEM's columns.
            if (field.size() < 39) {
                continue;
            }
            ++fields;
            // Index 20 is column 21, the blank before the part number. The next check takes the
            // seven characters from index 21, columns 22 to 28, and allows no blank among them.
            EXPECT_EQ(' ', field[20]) << field;
            EXPECT_EQ(std::string::npos, field.substr(21, 7).find(' ')) << field;
            // A field of 40 characters ends in "TAKEN" from index 35, one of 39 in "TKN" from
            // index 36. A longer field fails, because its text from index 36 has more than three
            // characters.
            const bool named = field.size() == 40;
            EXPECT_EQ(named ? "TAKEN" : "TKN", field.substr(named ? 35 : 36)) << field;
        }
        EXPECT_EQ(run.count, fields) << *run.detector->product;
    }
}

}  // namespace catalog_sikur_to_niton_test
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
