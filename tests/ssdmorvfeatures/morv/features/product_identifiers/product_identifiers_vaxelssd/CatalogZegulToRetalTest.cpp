/*
 * Checks that table-driven detection writes the right attributes for a range of detectors. The
 * case lists take strings from the detector tables, often cut, lengthened or lower-cased, and hand
 * them to run, which presets optional attributes on a fresh device, applies the whole catalog and
 * returns a nine-field record to compare with one built by recordOf. The remaining tests walk the
 * tables and check how entries, ConfigIDs and series relate. Block numbers start at 1 here and
 * entry indexes at 0, so the two must not be mixed.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogRecords.h"

// Lines Zegul to Retal (calls 68 to 86) on devices without connections, through the whole catalog, so
// that a later detector taking one of these drives shows up here too.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog_zegul_to_retal_test {

namespace attributes = core::attributes;
using catalog::Block;
using catalog::Detector;
using catalog_records::absent;
using catalog_records::catalogRecord;

std::string lowerCase(const std::string& text) { return catalog_records::lower(text); }
std::vector<std::string> noRecord() { return catalog_records::nothing(); }

// The block must lie between 1 and blocks.size(): 0 would wrap round to a huge index. The
// catalog_records function of the same name counts from 0, so calls cannot be swapped between the
// two.
const Block& blockOf(const Detector& detector, size_t block) { return detector.blocks.begin()[block - 1]; }

// The entry `index` (from 0) of block `block` (from 1).
std::string entryOf(const Detector& detector, size_t block, size_t index) {
    const Block& found = blockOf(detector, block);
    // A wrong index fails the test without stopping it, because EXPECT is not fatal; the fallback
    // below keeps the read inside the table and lets the other cases run.
    EXPECT_LT(index, found.entries.size()) << *detector.product << " block " << block;
    return index < found.entries.size() ? found.entries.begin()[index].text : "";
}

std::string familyOf(const Detector& detector, size_t block) { return blockOf(detector, block).record.family; }
std::string configIdOf(const Detector& detector, size_t block) { return blockOf(detector, block).record.configId; }

// Attributes on the device before the catalog runs; empty ones are not set.
struct Preset {
    // The order matters in the case lists: {"", "99999", "M2"} presets ConfigID and FormFactor and
    // leaves the OEM out.
    std::string oem;
    std::string configId;
    std::string formFactor;
};

struct Case {
    std::string what;
    std::string model;
    std::string serial;
    Preset preset;
    std::vector<std::string> expected;
};

std::vector<std::string> recordOf(const std::string& product, const std::string& family, const std::string& oem,
                                  const std::string& configId, bool lsi, const std::string& protocol,
                                  const std::string& formFactor = absent) {
    // Positions must agree with catalog_records::record: 1 product, 2 family, 3 OEM, 4 ConfigID, 5
    // LSI, 6 MultiComponentDevice, 7 protocol, 8 form factor. Position 6 starts as absent and is
    // filled by withMcd; other tests index the same positions directly.
    return {"True", product, family, oem, configId, lsi ? "True" : absent, absent, protocol,
            formFactor};
}

std::vector<std::string> run(const Case& c) {
    core::Device device = catalog_records::deviceWith(c.model, c.serial);
    // Presets go on before detection, since they test whether a block overwrites an attribute or
    // leaves it as found.
    if (!c.preset.oem.empty()) {
        setStringProperty(device, attributes::OEM(), c.preset.oem);
    }
    if (!c.preset.configId.empty()) {
        setStringProperty(device, attributes::ConfigID(), c.preset.configId);
    }
    if (!c.preset.formFactor.empty()) {
        setStringProperty(device, attributes::FormFactor(), c.preset.formFactor);
    }
    ProductIdentifier::detectFromCatalog(device);
    return catalog_records::record(device);
}

void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, run(c)) << c.what << ": \"" << c.model << "\" / \"" << c.serial << "\"";
    }
}

// Strings are picked by table position, so reordering blocks or entries changes what is tested
// even when the data stays correct.
std::vector<Case> modelAndSerialCases() {
    const Detector& zugun = catalog::detectorZugun;
    const Detector& pikor = catalog::detectorPikor;
    const Detector& nisis = catalog::detectorNisis;
    const Detector& zozal = catalog::detectorZozal;
    const Detector& kinik = catalog::detectorKinik;
    const Detector& vital = catalog::detectorVital;
    const Detector& zegul = catalog::detectorZegul;

    // Block 1's series is also expected for the masks of block 2, so the two blocks must agree on
    // it.
    const auto zugunRecord = [&](const std::string& oem) {
        return recordOf("Zugun", familyOf(zugun, 1), oem, absent, false, "SCSI");
    };
    const std::string firstPrefix = entryOf(zugun, 1, 0);
    // Prefixes stand in groups of four: index 47 closes the twelfth and last letter group (11 * 4
    // + 3), and index 55 closes the second digit group (13 * 4 + 3).
    const std::string lastLetterPrefix = entryOf(zugun, 1, 47);
    const std::string digitPrefix = entryOf(zugun, 1, 55);
    const std::string mask = entryOf(zugun, 2, 1);
    // Drops the four asterisks and leaves the last two characters. The cases put "****" or "ABCD"
    // before them to show that an asterisk matches only itself.
    const std::string maskTail = mask.substr(4);

    // The cases cut this string by position: 0 to 6 are the digits, 8 onwards the code, and 14 the
    // point. A reference with another layout would need new cut positions.
    const std::string partReference = entryOf(zozal, 2, 2);
    const std::string nisisCode = entryOf(nisis, 1, 1);
    const std::string zegulCode = entryOf(zegul, 1, 1);
    const auto zegulRecord = [&](const std::string& oem) {
        return recordOf("Zegul", familyOf(zegul, 1), oem, absent, false, "ATA");
    };
    // The block argument selects only the series. Blocks 4 and 7 are checked with argument 3,
    // which states that they share block 3's series.
    const auto vitalRecord = [&](size_t block, const std::string& oem) {
        return recordOf("Vital", familyOf(vital, block), oem, absent, false, "NVME");
    };

    // Where a preset differs from the expected value, the block must overwrite it; where they
    // agree, the block must leave it alone. With preset ConfigID 99999, the bare Nisis code keeps
    // 99999, while the form with "T" replaces it by block 3's value.
    return {
        // Zugun: serial-number prefixes, whatever the model number.
        {"Zugun first prefix", "ACME X1", firstPrefix + "12345", {}, zugunRecord(absent)},
        {"Zugun last letter group", "ACME X1", lastLetterPrefix + "12345", {}, zugunRecord(absent)},
        {"Zugun digit group", "", digitPrefix + "12345", {}, zugunRecord(absent)},
        {"Zugun lower case", "ACME X1", lowerCase(firstPrefix + "AB345"), {}, zugunRecord(absent)},
        {"Zugun keeps an OEM", "ACME X1", digitPrefix + "12345", {"Liros", "", ""}, zugunRecord("Liros")},
        {"Zugun prefix alone", "ACME X1", firstPrefix, {}, zugunRecord(absent)},
        {"Zugun two characters", "ACME X1", firstPrefix.substr(0, 2), {}, noRecord()},
        {"Zugun leading blank", "ACME X1", " " + firstPrefix + "1234", {}, noRecord()},
        {"Zugun empty serial", "ACME X1", "", {}, noRecord()},
        {"Zugun mask", "ACME X1", "****" + maskTail + "12", {}, zugunRecord("Gapal")},
        {"Zugun mask in lower case", "ACME X1", lowerCase("****" + maskTail + "12"), {}, zugunRecord("Gapal")},
        {"Zugun mask tail without asterisks", "ACME X1", "ABCD" + maskTail + "12", {}, noRecord()},

        // Pikor: block 1 writes no OEM, block 2 Generic.
        {"Pikor block 1", entryOf(pikor, 1, 3), "", {},
         recordOf("Pikor", "Vaxel SSD", absent, absent, false, "UART")},
        {"Pikor block 1 keeps an OEM", lowerCase(entryOf(pikor, 1, 10)), "", {"Liros", "", ""},
         recordOf("Pikor", "Vaxel SSD", "Liros", absent, false, "UART")},
        {"Pikor bare code", entryOf(pikor, 2, 5), "", {"Liros", "", ""},
         recordOf("Pikor", "Vaxel SSD", "Generic", absent, false, "UART")},
        {"Pikor code behind the maker's word", "VAXEL " + entryOf(pikor, 2, 6), "", {}, noRecord()},

        // Nisis: the Generic block leaves ConfigID alone; Taken writes its own.
        {"Nisis without its letter", nisisCode, "", {"", "99999", ""},
         recordOf("Nisis", familyOf(nisis, 1), "Generic", "99999", true, "ATA")},
        {"Nisis with its letter", nisisCode + "T", "", {"", "99999", ""},
         recordOf("Nisis", familyOf(nisis, 1), "Taken", configIdOf(nisis, 3), true, "ATA")},
        {"Nisis with another letter", nisisCode + "L", "", {}, noRecord()},

        // Zegul: the letter picks the OEM.
        {"Zegul bare", lowerCase(zegulCode), "", {}, zegulRecord("Generic")},
        {"Zegul Liros", zegulCode + "L", "", {}, zegulRecord("Liros")},
        {"Zegul Taken", zegulCode + "T", "", {}, zegulRecord("Taken")},
        {"Zegul other letter", zegulCode + "G", "", {}, noRecord()},
        {"Zegul trailing blank", zegulCode + " ", "", {}, noRecord()},

        // Zozal: part references match only whole.
        {"Zozal part reference", lowerCase(partReference), "", {},
         recordOf("Zozal", familyOf(zozal, 1), "Gapal", absent, false, "NVME", "x8_AIC")},
        {"Zozal reference code alone", partReference.substr(8), "", {}, noRecord()},
        {"Zozal reference digits alone", partReference.substr(0, 7), "", {}, noRecord()},
        {"Zozal reference without its point", partReference.substr(0, 14) + partReference.substr(15), "", {},
         noRecord()},
        {"Zozal bare Gapal code", entryOf(zozal, 2, 1), "", {},
         recordOf("Zozal", familyOf(zozal, 1), "Gapal", absent, false, "NVME", "x8_AIC")},
        {"Zozal block 1", entryOf(zozal, 1, 6), "", {"", "", "M2"},
         recordOf("Zozal", familyOf(zozal, 1), "Generic", absent, false, "NVME", "x8_AIC")},

        // Kinik: the controller names write neither ConfigID nor FormFactor.
        {"Kinik controller name", lowerCase(entryOf(kinik, 1, 0)), "", {"", "99999", "M2"},
         recordOf("Kinik", familyOf(kinik, 1), "Generic", "99999", false, "NVME", "M2")},
        {"Kinik block 5", entryOf(kinik, 5, 0), "", {"", "99999", "M2"},
         recordOf("Kinik", familyOf(kinik, 1), "Microsoft", configIdOf(kinik, 5), false, "NVME", "SiP")},
        {"Kinik Gisor name", entryOf(kinik, 9, 0), "", {},
         recordOf("Kinik", familyOf(kinik, 1), "Gisor", configIdOf(kinik, 9), false, "NVME", "SiP")},

        // Vital: two Gisor blocks with two series; codes in both spellings.
        {"Vital block 1", entryOf(vital, 1, 2), "", {}, vitalRecord(1, "Gisor")},
        {"Vital block 7", entryOf(vital, 7, 4), "", {}, vitalRecord(3, "Gisor")},
        {"Vital block 4 with the maker's word", entryOf(vital, 4, 1), "", {}, vitalRecord(3, "Liros")},
        {"Vital block 4 bare", entryOf(vital, 4, 8), "", {}, vitalRecord(3, "Liros")},
        {"Vital block 8", entryOf(vital, 8, 0), "", {}, vitalRecord(8, "Generic")},
    };
}

TEST(CatalogZegulToRetalTest, ModelAndSerialLines) { runCases(modelAndSerialCases()); }

// Serial numbers that Mifas's patterns admit: "T" third, one of S, T and U
// fourth, and for patterns 2 and 3 a 16th character in the pattern's range.
const std::string mifasSerial1 = "ABTS0000000000";
// Sixteen characters: four leading ones, eleven zeros and an A in last place. Cutting it to 15
// removes the character that selects the pattern, and that case expects no record.
const std::string mifasSerial2 = "ABTS00000000000A";
const std::string mifasSerial3 = "ABTU00000000000G";

std::vector<Case> mifasAndLaterCases() {
    const Detector& mifas = catalog::detectorMifas;
    const Detector& sogur = catalog::detectorSogur;
    const Detector& fatan = catalog::detectorFatan;
    const Detector& retal = catalog::detectorRetal;
    const Detector& vepan = catalog::detectorVepan;

    // Each expected Mifas record takes block 1's series; the block argument selects the ConfigID
    // alone. The Gisor case of block 59 passes 4, because an OEM block repeats its generic block's
    // ConfigID.
    const auto mifasRecord = [&](size_t block, const std::string& oem) {
        return recordOf("Mifas", familyOf(mifas, 1), oem, configIdOf(mifas, block), true, "ATA");
    };
    // Part number 1 (pattern 1) and part number 7 (blocks 7 and 12).
    const std::string first = entryOf(mifas, 1, 0);
    // The same model is expected from blocks 7 and 12, so the serial number decides: A in 16th
    // place leads to block 7, G to block 12 and Z to neither.
    const std::string seventh = entryOf(mifas, 7, 0);
    // Blocks 10 and 12 are checked with arguments 1 and 3, since these Gisor blocks repeat the
    // ConfigIDs of blocks 1 and 3.
    const auto sogurRecord = [&](size_t block, const std::string& oem) {
        return recordOf("Sogur", "Vaxel SSD", oem, configIdOf(sogur, block), false, "NVME", "M_2");
    };
    // Takes the record by value and changes position 6 of that copy, so the record builders can
    // stay free of this field.
    const auto withMcd = [](std::vector<std::string> fields) {
        fields[6] = "True";
        return fields;
    };
    // Cuts "VAXEL " (six characters) to obtain the bare code. The same cut on block 1's entry must
    // give no record, so the bare spelling works because block 3 lists it and not because the
    // maker's word is optional.
    const std::string sogurBare = entryOf(sogur, 3, 0).substr(6);
    const auto fatanRecord = [&](size_t block, const std::string& oem, const std::string& formFactor) {
        return recordOf("Fatan", familyOf(fatan, block), oem, absent, false, "NVME", formFactor);
    };
    const auto retalRecord = [&](size_t block, const std::string& oem) {
        return recordOf("Retal", "Vaxel SSD", oem, configIdOf(retal, block), true, "ATA");
    };

    // The Mifas cases change one condition at a time: pattern 1 accepts 14 characters but not 13,
    // tolerates two trailing blanks but not a leading one, ignores case and refuses R in fourth
    // place.
    return {
        // Mifas: the model and the serial pattern of its block must both hold.
        {"Mifas 13-character serial", first, mifasSerial1.substr(0, 13), {}, noRecord()},
        {"Mifas pattern 1", first, mifasSerial1, {}, mifasRecord(1, absent)},
        {"Mifas in lower case", lowerCase(first), lowerCase(mifasSerial1), {}, mifasRecord(1, absent)},
        {"Mifas keeps an OEM", first, mifasSerial1 + "  ", {"Liros", "", ""}, mifasRecord(1, "Liros")},
        {"Mifas R fourth", first, "ABTR0000000000", {}, noRecord()},
        {"Mifas leading blank", first, " " + mifasSerial1, {}, noRecord()},
        {"Mifas empty serial", first, "", {}, noRecord()},
        {"Mifas pattern 2", seventh, mifasSerial2, {}, mifasRecord(7, absent)},
        {"Mifas pattern 3", seventh, mifasSerial3, {}, mifasRecord(12, absent)},
        {"Mifas 16th outside both ranges", seventh, "ABTS00000000000Z", {}, noRecord()},
        {"Mifas 15 characters", seventh, mifasSerial2.substr(0, 15), {}, noRecord()},
        {"Mifas Liros with suffix", entryOf(mifas, 19, 0), mifasSerial1, {}, mifasRecord(19, "Liros")},
        {"Mifas Liros without suffix", entryOf(mifas, 19, 1), mifasSerial1, {}, mifasRecord(19, "Liros")},
        {"Mifas Taken", entryOf(mifas, 39, 0), mifasSerial2, {}, mifasRecord(39, "Taken")},
        {"Mifas Gisor with suffix", entryOf(mifas, 66, 0), mifasSerial2, {}, mifasRecord(66, "Gisor")},
        {"Mifas Gisor of part number 15", entryOf(mifas, 59, 1), mifasSerial1, {}, mifasRecord(4, "Gisor")},

        // Sogur: block 3's code in three spellings; block 1's only behind the
        // maker's word.
        {"Sogur block 3 behind the maker", entryOf(sogur, 3, 0), "", {}, withMcd(sogurRecord(3, "Generic"))},
        {"Sogur block 3 alone", lowerCase(sogurBare), "", {}, withMcd(sogurRecord(3, "Generic"))},
        {"Sogur block 3 behind the protocol", "NVME VAXEL " + sogurBare, "", {}, withMcd(sogurRecord(3, "Generic"))},
        {"Sogur block 1 alone", entryOf(sogur, 1, 0).substr(6), "", {}, noRecord()},
        {"Sogur block 10", entryOf(sogur, 10, 0), "", {}, withMcd(sogurRecord(1, "Gisor"))},
        {"Sogur block 12", entryOf(sogur, 12, 0), "", {}, withMcd(sogurRecord(3, "Gisor"))},
        {"Sogur block 4", entryOf(sogur, 4, 0), "", {}, withMcd(sogurRecord(4, "Liros"))},

        // Fatan: the cut engineering name; Kutis writes no form factor.
        {"Fatan cut name", entryOf(fatan, 1, 4), "", {"", "", "M2"}, fatanRecord(1, "Generic", "M2")},
        {"Fatan block 7", entryOf(fatan, 7, 0), "", {"", "", "M2"}, fatanRecord(7, "Kutis", "M2")},
        {"Fatan block 8", entryOf(fatan, 8, 2), "", {"", "", "M2"}, fatanRecord(8, "Microsoft", "Zarlen")},
        {"Fatan block 4", entryOf(fatan, 4, 0), "", {}, fatanRecord(4, "Generic", "Zarlen")},

        // Retal: the long form is the Gisor variant with the same ConfigID.
        {"Retal code", entryOf(retal, 2, 1), "", {}, retalRecord(2, "Generic")},
        {"Retal long form", lowerCase(entryOf(retal, 4, 1)), "", {}, retalRecord(2, "Gisor")},
        {"Retal block 3", entryOf(retal, 3, 0), "", {}, retalRecord(1, "Gisor")},

        // Vepan: every block sets MultiComponentDevice.
        {"Vepan block 2", entryOf(vepan, 2, 0), "", {},
         withMcd(recordOf("Vepan", familyOf(vepan, 1), "Liros", absent, false, "NVME"))},
        {"Vepan block 4", entryOf(vepan, 4, 2), "", {},
         withMcd(recordOf("Vepan", familyOf(vepan, 1), "Gisor", absent, false, "NVME"))},
    };
}

TEST(CatalogZegulToRetalTest, MifasAndLaterLines) { runCases(mifasAndLaterCases()); }

// The ConfigID of a Mifas block follows from its part number and pattern; the
// OEM blocks of a part number write its generic block's value.
TEST(CatalogZegulToRetalTest, MifasConfigIdsFollowPartNumberAndPattern) {
    const Detector& mifas = catalog::detectorMifas;
    // Fatal, because the loop below visits blocks 1 to 68 by number and would run past the end of
    // a shorter table.
    ASSERT_EQ(68u, mifas.blocks.size());
    std::map<std::pair<std::string, std::string>, std::string> byPartAndPattern;
    std::set<std::string> values;
    for (size_t block = 1; block <= 68; ++block) {
        const Block& b = blockOf(mifas, block);
        // The part number is the second word of the model without the suffix.
        const std::string model = b.entries.begin()[b.entries.size() - 1].text;
        // Skips the six characters of "VAXEL " and takes thirteen. The last entry is used above
        // because a block such as 19 lists the suffixed form first.
        const std::string part = model.substr(6, 13);
        // Copying the pattern into a std::string makes the map compare its characters. The pattern
        // belongs to the key because one part number can occur with two patterns, as in blocks 7
        // and 12.
        const auto key = std::make_pair(part, std::string(b.serialPattern));
        // emplace keeps a value already stored, so each later block with the same key is compared
        // with the first one seen.
        const auto known = byPartAndPattern.emplace(key, b.record.configId);
        EXPECT_EQ(known.first->second, b.record.configId) << model;
        values.insert(b.record.configId);
        for (const auto& entry : b.entries) {
            const std::string text = entry.text;
            EXPECT_EQ(0u, text.rfind("VAXEL " + part, 0)) << text;
        }
    }
    // Twenty pairs of part number and pattern share nineteen values, so exactly one ConfigID
    // serves two pairs.
    EXPECT_EQ(19u, values.size());
    EXPECT_EQ(20u, byPartAndPattern.size());
}

TEST(CatalogZegulToRetalTest, GolvuWritesGenericAndTheBlocksConfigId) {
    std::set<std::string> configIds;
    for (const Block& block : catalog::detectorGolvu.blocks) {
        const auto fields = catalogRecord(block.entries.begin()->text);
        EXPECT_EQ("Golvu", fields[1]);
        EXPECT_EQ("Generic", fields[3]);
        EXPECT_EQ(block.record.configId, fields[4]);
        EXPECT_EQ("M_2", fields[8]);
        // Collects the leading four characters. The set must end with one element, so all Golvu
        // blocks share this code while the rest of the ConfigID may vary.
        configIds.insert(fields[4].substr(0, 4));
    }
    EXPECT_EQ(1u, configIds.size());
}

TEST(CatalogZegulToRetalTest, DistinctSeriesWhereTheLinesGiveThem) {
    const Detector& vital = catalog::detectorVital;
    EXPECT_NE(familyOf(vital, 1), familyOf(vital, 7));
    // A set drops equal names, so size 4 means that blocks 1, 2, 3 and 8 all differ. Block 7 is
    // left out because it shares block 3's series.
    EXPECT_EQ(4u, std::set<std::string>({familyOf(vital, 1), familyOf(vital, 2), familyOf(vital, 3),
                                         familyOf(vital, 8)})
                      .size());
    // Zugun's series: the maker's name, a blank and a three-letter word.
    const std::string zugun = familyOf(catalog::detectorZugun, 1);
    EXPECT_EQ(9u, zugun.size());
    EXPECT_EQ(0u, zugun.rfind("Vaxel ", 0));
}

// The two codes of each Vital block that lists them both ways give one record.
TEST(CatalogZegulToRetalTest, VitalCodesWithAndWithoutTheMakersWord) {
    int pairs = 0;
    for (size_t block = 1; block <= catalog::detectorVital.blocks.size(); ++block) {
        std::set<std::string> entries;
        for (const auto& entry : blockOf(catalog::detectorVital, block).entries) {
            entries.insert(entry.text);
        }
        for (const std::string& entry : entries) {
            // Only the spelling with the maker's word starts a pair, which counts each pair once.
            // The bare code must stand in the same block, since the set is rebuilt for each one.
            if (entry.rfind("VAXEL ", 0) == 0 && entries.count(entry.substr(6))) {
                ++pairs;
                EXPECT_EQ(catalogRecord(entry), catalogRecord(entry.substr(6))) << entry;
                // Equality alone would also hold if neither spelling were recognised; the product
                // name rules that out.
                EXPECT_EQ("Vital", catalogRecord(entry)[1]);
            }
        }
    }
    // The fixed total of eleven catches a lost spelling, which the loop would pass over.
    EXPECT_EQ(3 + 5 + 3, pairs);
}

TEST(CatalogZegulToRetalTest, RopurWritesItsOwnConfigIdAndOneFormFactor) {
    std::set<std::string> configIds;
    std::set<std::string> codesBy[2];
    for (const Block& block : catalog::detectorRopur.blocks) {
        ASSERT_EQ(1u, block.entries.size());
        const auto fields = catalogRecord(block.entries.begin()->text);
        const std::string& configId = fields[4];
        const std::string& formFactor = fields[8];
        EXPECT_EQ("Ropur", fields[1]);
        EXPECT_EQ("Generic", fields[3]);
        ASSERT_TRUE(formFactor == "_2_5" || formFactor == "M_2") << formFactor;
        // With the checks below this fixes the layout: four characters of code, "_" and two to
        // four digits, so 7 to 9 characters. The size checks are fatal because position 4 is read
        // next.
        ASSERT_GE(configId.size(), 7u);
        ASSERT_LE(configId.size(), 9u);
        EXPECT_EQ('_', configId[4]) << configId;
        EXPECT_EQ(std::string::npos, configId.find_first_not_of("0123456789", 5)) << configId;
        configIds.insert(configId);
        // The comparison serves as the index: false puts _2_5 codes into set 0, true puts M_2
        // codes into set 1.
        codesBy[formFactor == "M_2"].insert(configId.substr(0, 4));
    }
    EXPECT_EQ(15u, configIds.size());
    // One configuration code per form factor.
    EXPECT_EQ(1u, codesBy[0].size());
    EXPECT_EQ(1u, codesBy[1].size());
    EXPECT_NE(*codesBy[0].begin(), *codesBy[1].begin());
}

TEST(CatalogZegulToRetalTest, KinikConfigIdsKeepTheirLowerCaseLetter) {
    std::set<std::string> codes;
    // Starts at block 2 because block 1 holds the controller names, which write no ConfigID.
    for (size_t block = 2; block <= 10; ++block) {
        const std::string written = catalogRecord(entryOf(catalog::detectorKinik, block, 0))[4];
        // Four characters of code, "_" and three more; fatal because positions 0 and 4 are read
        // below.
        ASSERT_EQ(8u, written.size());
        // The cast is needed because std::islower has undefined behaviour for negative char
        // values.
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(written[0]))) << written;
        EXPECT_EQ('_', written[4]);
        codes.insert(written.substr(0, 4));
    }
    // One code per OEM.
    EXPECT_EQ(3u, codes.size());
}

// Zugun's first list: one digit, then each of 14 characters (12 letters, then
// 2 digits) with each of 4 consecutive letters, grouped in that order.
TEST(CatalogZegulToRetalTest, ZugunPrefixesFormTheirGrid) {
    const Block& list1 = blockOf(catalog::detectorZugun, 1);
    // Four letters for each of 14 second characters make 56. The loop and the fixed indexes 47 and
    // 55 in the case list rely on this size.
    ASSERT_EQ(56u, list1.entries.size());
    std::vector<char> seconds;
    for (size_t i = 0; i < 56; ++i) {
        const std::string entry = list1.entries.begin()[i].text;
        ASSERT_EQ(3u, entry.size());
        EXPECT_EQ(list1.entries.begin()[0].text[0], entry[0]);
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(entry[0])));
        // The third character restarts with every group: entry 6 has 6 % 4 = 2 and so carries the
        // first entry's letter plus two.
        EXPECT_EQ(static_cast<char>(list1.entries.begin()[0].text[2] + i % 4), entry[2]) << entry;
        // The first entry of a group fixes its second character and the other three must repeat
        // it, so seconds ends with one element per group, in table order.
        if (i % 4 == 0) {
            seconds.push_back(entry[1]);
        } else {
            EXPECT_EQ(seconds.back(), entry[1]);
        }
    }
    ASSERT_EQ(14u, seconds.size());
    EXPECT_EQ(14u, std::set<char>(seconds.begin(), seconds.end()).size());
    for (size_t i = 0; i < 14; ++i) {
        // Indexes 0 to 11 must not be digits, 12 and 13 must be; isdigit returns an int, hence the
        // comparison with 0 before the two sides are matched.
        EXPECT_EQ(i >= 12, std::isdigit(static_cast<unsigned char>(seconds[i])) != 0) << seconds[i];
    }
    const Block& list2 = blockOf(catalog::detectorZugun, 2);
    ASSERT_EQ(3u, list2.entries.size());
    int digits = 0;
    for (const auto& entry : list2.entries) {
        const std::string text = entry.text;
        // Fatal because positions 4 and 5 are read below: after the asterisks come a character
        // shared by all three masks and one that varies.
        ASSERT_EQ(6u, text.size());
        EXPECT_EQ("****", text.substr(0, 4));
        EXPECT_EQ(list2.entries.begin()->text[4], text[4]);
        digits += std::isdigit(static_cast<unsigned char>(text[5])) ? 1 : 0;
        // Vebak's masks "****J3" to "****J7" are another line's.
        EXPECT_NE('J', text[4]);
    }
    EXPECT_EQ(1, digits);
}

// Limuk runs later and tests two-character serial prefixes: none of them may
// begin a Zugun prefix, or Limuk would take Zugun's drives.
TEST(CatalogZegulToRetalTest, LimukTakesNoZugunDrive) {
    for (const Block& block : catalog::detectorZugun.blocks) {
        for (const auto& entry : block.entries) {
            for (const auto& limuk : blockOf(catalog::detectorLimuk, 1).entries) {
                // Compares only as many characters as the Limuk prefix has, so 0 would mean that
                // the Zugun entry begins with it.
                EXPECT_NE(0, std::strncmp(entry.text, limuk.text, std::strlen(limuk.text))) << entry.text;
            }
            // The model number is empty, so only the serial number can lead to Zugun. For block 2
            // the asterisks are sent as they stand.
            EXPECT_EQ("Zugun", catalogRecord("", std::string(entry.text) + "12345")[1]) << entry.text;
        }
    }
}

}  // namespace catalog_zegul_to_retal_test
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
