/*
 * Puts devices with chosen model and serial numbers through the whole catalog and compares the
 * record left on them with the expected one. The table cases take their texts from the catalog's
 * own entries by position, so reordering blocks or entries changes what a case tests. Each case
 * becomes a device, gets its preset attributes, passes through detection and is read back as a
 * list of fields. The other tests check the shape of the Vital, Ropur, Kinik and Zugun data,
 * partly on the data itself and partly on the records it produces. Blocks are counted from 1,
 * entries from 0.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "support/features/CatalogRecord.h"

// Catalog part D on devices without connections, through the whole catalog, so
// that a later detector taking one of these drives shows up here too.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace {

namespace attributes = core::attributes;
using catalog::Block;
using catalog::Detector;
using test::absentAttribute;
using test::catalogRecord;
using test::lowerCase;
using test::noRecord;

// Block numbers start at 1 to match the numbering in the case names, hence the subtraction. There
// is no range check: the caller must pass a number from 1 to blocks.size().
const Block& blockOf(const Detector& detector, size_t block) { return detector.blocks.begin()[block - 1]; }

// The entry `index` (from 0) of block `block` (from 1).
std::string entryOf(const Detector& detector, size_t block, size_t index) {
    const Block& found = blockOf(detector, block);
    // EXPECT_LT reports a bad index but lets the test go on, so the return below needs its own
    // check before it reads the entry. A bad index then gives an empty text and a failure that
    // names product and block.
    EXPECT_LT(index, found.entries.size()) << *detector.product << " block " << block;
    return index < found.entries.size() ? found.entries.begin()[index].text : "";
}

std::string familyOf(const Detector& detector, size_t block) { return blockOf(detector, block).record.family; }
// Ask this only for blocks that write a ConfigID: the field is a pointer that is null in the
// others, and a string can't be built from null.
std::string configIdOf(const Detector& detector, size_t block) { return blockOf(detector, block).record.configId; }

// Attributes on the device before the catalog runs; empty ones are not set.
struct Preset {
    std::string oem;
    std::string configId;
    std::string formFactor;
};

// One table row: a label for failure messages, the identity of the device, what it already holds,
// and the fields expected afterwards.
struct Case {
    std::string what;
    std::string model;
    std::string serial;
    Preset preset;
    std::vector<std::string> expected;
};

// The position of each field matters, since later tests read product, OEM, ConfigID and form
// factor as fields 1, 3, 4 and 8. Field 6, the multi-component mark, is expected to be absent in
// each record built here.
std::vector<std::string> recordOf(const std::string& product, const std::string& family, const std::string& oem,
                                  const std::string& configId, bool lsi, const std::string& protocol,
                                  const std::string& formFactor = absentAttribute) {
    return {"True", product, family, oem, configId, lsi ? "True" : absentAttribute, absentAttribute, protocol,
            formFactor};
}

// Presets must be on the device before detection runs, because the cases check whether a block
// keeps or replaces a value that is already there.
std::vector<std::string> run(const Case& c) {
    core::Device device = test::identityDevice(c.model, c.serial);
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
    return test::productRecord(device);
}

// A std::string copy, so that the table can pass it directly wherever recordOf takes an OEM or a
// ConfigID.
const std::string absent = absentAttribute;

// Builds the rows when the test runs. Expected families and ConfigIDs are read from the detectors,
// while OEM, protocol and form factor are spelled out, so a change to one of those in the catalog
// fails here.
std::vector<Case> modelAndSerialCases() {
    const Detector& zugun = catalog::detectorZugun;
    const Detector& pikor = catalog::detectorPikor;
    const Detector& nisis = catalog::detectorNisis;
    const Detector& zozal = catalog::detectorZozal;
    const Detector& kinik = catalog::detectorKinik;
    const Detector& vital = catalog::detectorVital;
    const Detector& zegul = catalog::detectorZegul;

    // Takes the family from block 1 even for the mask cases, which match block 2, so those rows
    // also check that both blocks write the same series.
    const auto zugunRecord = [&](const std::string& oem) {
        return recordOf("Zugun", familyOf(zugun, 1), oem, absent, false, "SCSI");
    };
    const std::string firstPrefix = entryOf(zugun, 1, 0);
    // The first list holds groups of four prefixes, 12 letter groups before 2 digit groups. Index
    // 47 = 11 * 4 + 3 is therefore the last prefix of the last letter group, and index 55 the last
    // prefix of the last digit group.
    const std::string lastLetterPrefix = entryOf(zugun, 1, 47);
    const std::string digitPrefix = entryOf(zugun, 1, 55);
    const std::string mask = entryOf(zugun, 2, 1);
    // Cuts off the four asterisks and leaves the two characters that identify the mask. The cases
    // put them back behind asterisks, which must match, and behind "ABCD", which must not.
    const std::string maskTail = mask.substr(4);

    // The cases cut this text at fixed offsets: characters 0 to 6 are the digits, the code starts
    // at 8, and the point is at 14. Another entry in this place must have the same layout.
    const std::string partReference = entryOf(zozal, 2, 2);
    const std::string nisisCode = entryOf(nisis, 1, 1);
    const std::string zegulCode = entryOf(zegul, 1, 1);
    const auto zegulRecord = [&](const std::string& oem) {
        return recordOf("Zegul", familyOf(zegul, 1), oem, absent, false, "ATA");
    };
    // The block number chooses the family text only. Blocks 4 and 7 are expected to write the
    // series of block 3, so their rows pass 3 here.
    const auto vitalRecord = [&](size_t block, const std::string& oem) {
        return recordOf("Vital", familyOf(vital, block), oem, absent, false, "NVME");
    };

    // Columns are label, model, serial, preset (OEM, ConfigID, form factor) and expected record.
    // Preset values show the overwrite rules: a device holding OEM "Liros" keeps it under Zugun
    // and Pikor block 1, but Pikor block 2 replaces it with "Generic". Near misses expect
    // noRecord(), for instance two characters of a three-character Zugun prefix, or a Zegul code
    // with a trailing blank.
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

TEST(CatalogPartDTest, ModelAndSerialLines) {
    // EXPECT_EQ doesn't stop the loop, so one run reports each failing row, with its label and
    // identity.
    for (const Case& c : modelAndSerialCases()) {
        EXPECT_EQ(c.expected, run(c)) << c.what << ": \"" << c.model << "\" / \"" << c.serial << "\"";
    }
}

TEST(CatalogPartDTest, DistinctSeriesWhereTheLinesGiveThem) {
    const Detector& vital = catalog::detectorVital;
    EXPECT_NE(familyOf(vital, 1), familyOf(vital, 7));
    // A set drops equal texts, so a size of 4 means that blocks 1, 2, 3 and 8 write four different
    // series.
    EXPECT_EQ(4u, std::set<std::string>({familyOf(vital, 1), familyOf(vital, 2), familyOf(vital, 3),
                                         familyOf(vital, 8)})
                      .size());
    // Zugun's series: the maker's name, a blank and a three-letter word.
    const std::string zugun = familyOf(catalog::detectorZugun, 1);
    // Six characters for "Vaxel " plus three for the word.
    EXPECT_EQ(9u, zugun.size());
    // rfind with start position 0 can match only at the very beginning, which makes it a test for
    // a prefix.
    EXPECT_EQ(0u, zugun.rfind("Vaxel ", 0));
}

// The two codes of each Vital block that lists them both ways give one record.
TEST(CatalogPartDTest, VitalCodesWithAndWithoutTheMakersWord) {
    int pairs = 0;
    for (size_t block = 1; block <= catalog::detectorVital.blocks.size(); ++block) {
        // The set makes the other spelling quick to look up, and a text listed twice in a block
        // counts once. Pairs are sought within one block only.
        std::set<std::string> entries;
        for (const auto& entry : blockOf(catalog::detectorVital, block).entries) {
            entries.insert(entry.text);
        }
        for (const std::string& entry : entries) {
            // "VAXEL " is six characters long, so substr(6) is the bare code. An entry without a
            // partner in its block is passed over.
            if (entry.rfind("VAXEL ", 0) == 0 && entries.count(entry.substr(6))) {
                ++pairs;
                EXPECT_EQ(catalogRecord(entry), catalogRecord(entry.substr(6))) << entry;
                // Equality alone would also hold if neither spelling were recognised, so the
                // product is checked too.
                EXPECT_EQ("Vital", catalogRecord(entry)[1]);
            }
        }
    }
    // Guards against a loop that finds nothing to compare: 11 pairs must have been seen.
    EXPECT_EQ(3 + 5 + 3, pairs);
}

TEST(CatalogPartDTest, RopurWritesItsOwnConfigIdAndOneFormFactor) {
    std::set<std::string> configIds;
    // Indexed by a comparison result: [0] collects the codes of "_2_5" drives, [1] those of "M_2"
    // drives.
    std::set<std::string> codesBy[2];
    for (const Block& block : catalog::detectorRopur.blocks) {
        ASSERT_EQ(1u, block.entries.size());
        const auto fields = catalogRecord(block.entries.begin()->text);
        const std::string& configId = fields[4];
        const std::string& formFactor = fields[8];
        EXPECT_EQ("Ropur", fields[1]);
        EXPECT_EQ("Generic", fields[3]);
        // Must be fatal: the index below sends anything other than "M_2" to the "_2_5" set.
        ASSERT_TRUE(formFactor == "_2_5" || formFactor == "M_2") << formFactor;
        // A ConfigID is a four-character code, an underscore and two to four digits, so 7 to 9
        // characters. The lower bound also makes configId[4] valid and ensures there are digits
        // for the check from position 5.
        ASSERT_GE(configId.size(), 7u);
        ASSERT_LE(configId.size(), 9u);
        EXPECT_EQ('_', configId[4]) << configId;
        EXPECT_EQ(std::string::npos, configId.find_first_not_of("0123456789", 5)) << configId;
        configIds.insert(configId);
        codesBy[formFactor == "M_2"].insert(configId.substr(0, 4));
    }
    // Fifteen different ConfigIDs, so blocks can't pass by repeating one another's.
    EXPECT_EQ(15u, configIds.size());
    // One configuration code per form factor.
    EXPECT_EQ(1u, codesBy[0].size());
    EXPECT_EQ(1u, codesBy[1].size());
    EXPECT_NE(*codesBy[0].begin(), *codesBy[1].begin());
}

TEST(CatalogPartDTest, KinikConfigIdsKeepTheirLowerCaseLetter) {
    std::set<std::string> codes;
    // Starts at block 2 because block 1, with the controller names, writes no ConfigID.
    for (size_t block = 2; block <= 10; ++block) {
        const std::string written = catalogRecord(entryOf(catalog::detectorKinik, block, 0))[4];
        // Four characters of code, an underscore and three more. The check is fatal because the
        // lines below index into the text.
        ASSERT_EQ(8u, written.size());
        // The cast is needed because islower is undefined for negative char values.
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(written[0]))) << written;
        EXPECT_EQ('_', written[4]);
        codes.insert(written.substr(0, 4));
    }
    // One code per OEM.
    EXPECT_EQ(3u, codes.size());
}

// Zugun's first list: one digit, then each of 14 characters (12 letters, then
// 2 digits) with each of 4 consecutive letters, grouped in that order.
TEST(CatalogPartDTest, ZugunPrefixesFormTheirGrid) {
    const Block& list1 = blockOf(catalog::detectorZugun, 1);
    // 14 second characters times 4 letters. Fatal, since the loop reads exactly 56 entries.
    ASSERT_EQ(56u, list1.entries.size());
    std::vector<char> seconds;
    for (size_t i = 0; i < 56; ++i) {
        const std::string entry = list1.entries.begin()[i].text;
        ASSERT_EQ(3u, entry.size());
        EXPECT_EQ(list1.entries.begin()[0].text[0], entry[0]);
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(entry[0])));
        // The third character runs through four consecutive letters and starts again in each
        // group. For i = 5, i % 4 is 1, so the entry must end in the letter after the first
        // entry's.
        EXPECT_EQ(static_cast<char>(list1.entries.begin()[0].text[2] + i % 4), entry[2]) << entry;
        // Each fourth entry opens a group and supplies its second character; the next three must
        // repeat it. Entry 0 opens a group, so back() always has a value.
        if (i % 4 == 0) {
            seconds.push_back(entry[1]);
        } else {
            EXPECT_EQ(seconds.back(), entry[1]);
        }
    }
    ASSERT_EQ(14u, seconds.size());
    EXPECT_EQ(14u, std::set<char>(seconds.begin(), seconds.end()).size());
    for (size_t i = 0; i < 14; ++i) {
        // isdigit returns any non-zero int for a digit, so it is turned into a bool before the
        // comparison with i >= 12.
        EXPECT_EQ(i >= 12, std::isdigit(static_cast<unsigned char>(seconds[i])) != 0) << seconds[i];
    }
    const Block& list2 = blockOf(catalog::detectorZugun, 2);
    ASSERT_EQ(3u, list2.entries.size());
    int digits = 0;
    for (const auto& entry : list2.entries) {
        const std::string text = entry.text;
        ASSERT_EQ(6u, text.size());
        EXPECT_EQ("****", text.substr(0, 4));
        // The masks share their fifth character and differ in the sixth, exactly one of which is a
        // digit.
        EXPECT_EQ(list2.entries.begin()->text[4], text[4]);
        digits += std::isdigit(static_cast<unsigned char>(text[5])) ? 1 : 0;
        // Vebak's masks "****J3" to "****J7" are another line's.
        EXPECT_NE('J', text[4]);
    }
    EXPECT_EQ(1, digits);
}

// Limuk runs later and tests two-character serial prefixes: none of them may
// begin a Zugun prefix, or Limuk would take Zugun's drives.
TEST(CatalogPartDTest, LimukTakesNoZugunDrive) {
    for (const Block& block : catalog::detectorZugun.blocks) {
        for (const auto& entry : block.entries) {
            for (const auto& limuk : blockOf(catalog::detectorLimuk, 1).entries) {
                // Compares only as many characters as the Limuk text has, so a result of 0 would
                // mean that the Zugun entry begins with it.
                EXPECT_NE(0, std::strncmp(entry.text, limuk.text, std::strlen(limuk.text))) << entry.text;
            }
            // Confirms the same through the whole catalog, with no model number. The masks go in
            // with their literal asterisks.
            EXPECT_EQ("Zugun", catalogRecord("", std::string(entry.text) + "12345")[1]) << entry.text;
        }
    }
}

}  // namespace
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
