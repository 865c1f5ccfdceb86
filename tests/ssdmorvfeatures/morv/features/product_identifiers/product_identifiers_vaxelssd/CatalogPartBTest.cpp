/*
 * Checks the catalog data of calls 25 to 32 by running detectors on devices. The tests name an
 * entry by zero-based block and entry index, put its text, or an altered copy of it, on a device
 * as the model number, and compare the nine-field record that results with one built by `expected`
 * or read from the block. `run` calls one detector or the whole catalog and can preset attributes;
 * the tests of single product lines go through `catalogRecord`. Many altered strings must give
 * `nothing`, which pins down how exact the matching is.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "morv/core/DeviceAttributes.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogTestSupport.h"

// The data of catalog part B, on devices without connections: one detector
// alone, or the whole catalog so that a string that a later detector would
// take shows up here.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace {

namespace attributes = core::attributes;
using namespace catalog_test;
using catalog::Block;
using catalog::Detector;
using catalog::Entry;
using catalog::TestKind;

// Calls of the catalog whose data this part holds.
const std::set<int> partBPositions = {25, 26, 27, 28, 29, 30, 31, 32};

const std::string serial = "S1234567";

using Detect = void (*)(core::Device&);

// Detector `detector` alone, or the whole catalog when null.
std::vector<std::string> run(Detect detect, const std::string& model,
                             const std::map<std::string, std::string>& preset = {}) {
    core::Device device = deviceWith(model, serial);
    // Presets go on before detection. A field that the matching block leaves alone then keeps its
    // preset, and one that the block writes is replaced, so the record tells the two apart.
    for (const auto& attribute : preset) {
        setText(device, core::Property(attribute.first, attribute.first, "string"), attribute.second);
    }
    (detect ? detect : ProductIdentifier::detectFromCatalog)(device);
    return record(device);
}

std::string familyOf(const Detector& detector, std::size_t block) { return blockOf(detector, block).record.family; }
// Ask this only for blocks that write a ConfigID. The field is a pointer that is null in blocks
// without one, and a std::string must not be built from null.
std::string configIdOf(const Detector& detector, std::size_t block) { return blockOf(detector, block).record.configId; }

// An empty text stays empty: size() - 1 wraps to the largest value, which substr cuts back to the
// length.
std::string withoutLast(const std::string& text) { return text.substr(0, text.size() - 1); }

// A record with the fields that the lines of this part write.
std::vector<std::string> expected(const std::string& product, const std::string& family, const std::string& oem,
                                  const std::string& protocol, const std::string& configId = absent,
                                  const std::string& lsi = absent, const std::string& formFactor = absent) {
    // The order must be that of `record`, since the vectors are compared position by position. The
    // seventh field is fixed to absent, so a block that wrote it would fail every comparison with
    // this record.
    return {"True", product, family, oem, configId, lsi, absent, protocol, formFactor};
}

TEST(CatalogPartBTest, EveryEntryIsReachedThroughTheWholeCatalog) {
    // The result pairs the number of catalog calls visited with the number of entries checked.
    // Comparing the first with the size of the position set catches a position that no longer
    // exists in the catalog.
    const auto checked = expectEveryEntryGivesItsBlock(partBPositions);
    EXPECT_EQ(partBPositions.size(), checked.first);
    // Falon's engineering sample that Vitis also lists is left to Vitis.
    const std::size_t calls25To32 = 51 + 49 + 55 + 92 + 41 + 12 + 51 + 135;
    // With one sample possibly left out of the count, 485 and 486 both pass; a second entry
    // missing does not.
    EXPECT_GE(checked.second, calls25To32 - 1);
    EXPECT_LE(checked.second, calls25To32);
}

TEST(CatalogPartBTest, RecordsOfSingleCases) {
    using catalog::detectorDopin;
    using catalog::detectorFalon;
    using catalog::detectorLaror;
    using catalog::detectorMesin;
    using catalog::detectorSegos;
    using catalog::detectorZomal;
    // The family is read from block 0 for both Mesin records, so the Sazir cases also check that
    // the prefix block writes the same family as the engineering name.
    const auto mesin = expected("Mesin", familyOf(detectorMesin, 0), "Generic", "ATA");
    const auto sazir = expected("Mesin", familyOf(detectorMesin, 0), "Sazir", "ATA");
    const auto falonNoOem = expected("Falon", familyOf(detectorFalon, 0), absent, "NVME");
    const auto falonLiros = expected("Falon", familyOf(detectorFalon, 0), "Liros", "NVME");
    const std::string mesinPrefix = entryOf(detectorMesin, 2, 3);
    // The cases cut this string at character 14, where the bare model number ends. Joining
    // substr(0, 14) and substr(15) takes out exactly one blank, at index 14.
    const std::string formP = entryOf(detectorLaror, 0, 20);
    const std::string sazirForm = entryOf(detectorLaror, 2, 4);
    std::string sazirDigits = sazirForm;
    // The letters X in the listed string are literal text, not placeholders. Putting a 7 for each
    // X keeps length and blanks the same, so a match could only come from treating X as a
    // wildcard.
    for (char& c : sazirDigits) {
        c = c == 'X' ? '7' : c;
    }
    // Shows which Falon blocks write an OEM: block 1 leaves Liros in place, while block 3 replaces
    // it with MICROSOFT and the engineering name with Generic.
    const std::map<std::string, std::string> liros = {{"OEM", "Liros"}};
    // Segos block 4 must replace this value with U_2_15mm, whereas block 1 must leave M_2
    // standing.
    const std::map<std::string, std::string> m2 = {{"FormFactor", "M_2"}};

    // The names in `what` count blocks from 1, the index arguments from 0, so "Falon block 3"
    // reads index 2. For Zomal, index 11 is expected with the ConfigID of Generic block 0 and
    // index 20 with that of block 9; Generic block 10 has no Liros partner, so its model plus "L"
    // gives nothing.
    const struct {
        const char* what;
        Detect detect;  // null: the whole catalog
        std::string model;
        std::map<std::string, std::string> preset;
        std::vector<std::string> record;
    } cases[] = {
        {"Mesin engineering name", ProductIdentifier::detectMesin, "VAXEL MESIN", {}, mesin},
        {"Mesin engineering name, lower case", nullptr, "vaxel mesin", {}, mesin},
        {"Mesin engineering name, trailing blank", nullptr, "VAXEL MESIN ", {}, nothing},
        {"Mesin prefix alone", ProductIdentifier::detectMesin, mesinPrefix, {}, sazir},
        {"Mesin prefix and an OEM part number", nullptr, mesinPrefix + "       ABC1234", {}, sazir},
        {"Mesin prefix in lower case", nullptr, lower(mesinPrefix) + " x", {}, sazir},
        {"Mesin prefix cut short", nullptr, withoutLast(mesinPrefix), {}, nothing},
        {"Mesin prefix after the maker's name", nullptr, "VAXEL " + mesinPrefix, {}, nothing},
        {"Falon block 1 keeps a pre-set OEM", ProductIdentifier::detectFalon, entryOf(detectorFalon, 0, 0), liros,
         falonLiros},
        {"Falon block 1 keeps a pre-set OEM, catalog", nullptr, entryOf(detectorFalon, 0, 15), liros, falonLiros},
        {"Falon block 1 writes no OEM", nullptr, entryOf(detectorFalon, 0, 9), {}, falonNoOem},
        {"Falon block 1, second engineering sample", nullptr, entryOf(detectorFalon, 0, 17), {}, falonNoOem},
        {"Falon block 3", nullptr, entryOf(detectorFalon, 2, 0), liros,
         expected("Falon", familyOf(detectorFalon, 0), "MICROSOFT", "NVME")},
        {"Falon engineering name", nullptr, "VAXEL FALON", liros,
         expected("Falon", familyOf(detectorFalon, 0), "Generic", "NVME")},
        {"Zomal Liros", ProductIdentifier::detectZomal, entryOf(detectorZomal, 11, 0), {},
         expected("Zomal", familyOf(detectorZomal, 0), "Liros", "ATA", configIdOf(detectorZomal, 0), "True")},
        {"Zomal Liros, catalog", nullptr, entryOf(detectorZomal, 20, 0), {},
         expected("Zomal", familyOf(detectorZomal, 0), "Liros", "ATA", configIdOf(detectorZomal, 9), "True")},
        {"Zomal Generic with an unlisted letter", nullptr, entryOf(detectorZomal, 0, 0) + "Q", {}, nothing},
        {"Zomal Generic with the Liros letter it lacks", nullptr, entryOf(detectorZomal, 10, 0) + "L", {}, nothing},
        {"Segos block 4", ProductIdentifier::detectSegos, entryOf(detectorSegos, 3, 0), m2,
         expected("Segos", familyOf(detectorSegos, 3), "Generic", "NVME", absent, absent, "U_2_15mm")},
        {"Segos block 1 keeps a pre-set form factor", nullptr, entryOf(detectorSegos, 0, 5), m2,
         expected("Segos", familyOf(detectorSegos, 0), "Generic", "NVME", absent, absent, "M_2")},
        {"Dopin engineering name", ProductIdentifier::detectDopin, "VAXEL DOPIN", {},
         expected("Dopin", familyOf(detectorDopin, 0), "Generic", "NVME")},
        {"Dopin block 2", nullptr, entryOf(detectorDopin, 1, 24), {},
         expected("Dopin", familyOf(detectorDopin, 1), "Generic", "NVME")},
        {"Laror form P", ProductIdentifier::detectLaror, formP, {},
         expected("Laror", familyOf(detectorLaror, 0), "Taken", "ATA")},
        {"Laror form P, trailing blank", nullptr, formP + " ", {}, nothing},
        {"Laror form P, one inner blank fewer", nullptr, formP.substr(0, 14) + formP.substr(15), {}, nothing},
        {"Laror form P, bare model number", nullptr, formP.substr(0, 14), {}, nothing},
        {"Laror form P, bare model number after the maker's name", nullptr, "VAXEL " + formP.substr(0, 14), {},
         nothing},
        {"Laror block 3", nullptr, sazirForm, {}, expected("Laror", familyOf(detectorLaror, 0), "Sazir", "ATA")},
        {"Laror block 3 with digits for its letters X", nullptr, sazirDigits, {}, nothing},
        {"Laror block 3, bare model number", nullptr, sazirForm.substr(0, 14), {}, nothing},
    };
    for (const auto& c : cases) {
        // EXPECT lets the remaining cases run after a mismatch. The quotes around the model make a
        // trailing blank visible in the message.
        EXPECT_EQ(c.record, run(c.detect, c.model, c.preset)) << c.what << ": \"" << c.model << "\"";
    }
}

TEST(CatalogPartBTest, DopinSeriesDifferBetweenBlocksOneAndTwo) {
    EXPECT_NE(familyOf(catalog::detectorDopin, 0), familyOf(catalog::detectorDopin, 1));
    // Blocks at index 1 to 4 share one family. The first round compares index 1 with itself; the
    // other three do the work.
    for (std::size_t block = 1; block < 5; ++block) {
        EXPECT_EQ(familyOf(catalog::detectorDopin, 1), familyOf(catalog::detectorDopin, block));
    }
}

// Zomal's OEM blocks are built on its Generic model numbers and carry their
// ConfigIDs: ten ConfigIDs are written by five blocks each, one only by its
// Generic block.
TEST(CatalogPartBTest, ZomalOemBlocksRepeatTheirGenericConfigId) {
    // Works in two passes: the first collects the ConfigIDs of the Generic blocks, the second
    // looks up each block of the detector in them, the Generic ones included.
    const Detector& zomal = catalog::detectorZomal;
    std::map<std::string, std::string> genericConfig;  // model number -> ConfigID
    std::map<std::string, std::string> byCapacity;     // "0400" -> ConfigID
    // The Generic blocks must stay at the front of the table, at index 0 to 10, because they are
    // recognised by position alone.
    for (std::size_t b = 0; b < 11; ++b) {
        const std::string model = entryOf(zomal, b, 0);
        genericConfig[model] = configIdOf(zomal, b);
        // Characters 9 to 12 of the model number hold the capacity in four digits.
        byCapacity[model.substr(9, 4)] = configIdOf(zomal, b);
    }
    // A repeated model number or capacity would overwrite an earlier key and leave fewer than 11.
    // The lookups below need both maps complete, hence ASSERT.
    ASSERT_EQ(11u, genericConfig.size());
    ASSERT_EQ(11u, byCapacity.size());
    std::map<std::string, int> writers;
    int ownModels = 0;
    for (std::size_t b = 0; b < zomal.blocks.size(); ++b) {
        const std::string model = entryOf(zomal, b, 0);
        // Cuts off the OEM letter behind a Generic model number. A Generic model comes through
        // whole and so finds itself in the map.
        const std::string base = model.substr(0, 19);
        const auto generic = genericConfig.find(base);
        if (generic != genericConfig.end()) {
            EXPECT_EQ(generic->second, configIdOf(zomal, b)) << model;
        } else {
            // Gisor's model number of its own: the Generic ConfigID of its capacity.
            ++ownModels;
            EXPECT_EQ("Gisor", *blockOf(zomal, b).record.oem) << model;
            // at() throws for a capacity that no Generic block has, which fails the test instead
            // of comparing with an empty text.
            EXPECT_EQ(byCapacity.at(model.substr(9, 4)), configIdOf(zomal, b)) << model;
        }
        ++writers[configIdOf(zomal, b)];
        EXPECT_EQ(blockRecord(zomal, blockOf(zomal, b)), catalogRecord(lower(model), serial)) << model;
    }
    EXPECT_EQ(1, ownModels);
    // A multiset keeps the counts sorted, so it does not matter which ConfigID is the one with a
    // single writer. The expected counts add up to 1 + 10 * 5 = 51 blocks.
    std::multiset<int> counts;
    for (const auto& writer : writers) {
        counts.insert(writer.second);
    }
    EXPECT_EQ(std::multiset<int>({1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}), counts);
}

TEST(CatalogPartBTest, MesinPrefixesStandAlone) {
    const Block& sazir = blockOf(catalog::detectorMesin, 2);
    for (const Entry& prefix : sazir.entries) {
        // Everything below relies on prefix matching; an entry of another kind would make the
        // longer string further down meaningless.
        ASSERT_EQ(TestKind::modelPrefix, prefix.kind);
        // No exact model of any detector begins with a prefix, bare or after
        // the maker's name.
        for (const auto& call : ProductIdentifier::catalogOrder()) {
            for (const Block& block : call.detector->blocks) {
                for (const Entry& entry : block.entries) {
                    const std::string text = entry.text;
                    // Compared by address, so just the Sazir block itself is skipped, and a block
                    // elsewhere with equal text is still checked.
                    if (&block != &sazir) {
                        // rfind with position 0 can match nowhere but at the start, so a result of
                        // 0 means "begins with".
                        EXPECT_NE(0u, text.rfind(prefix.text, 0)) << call.name << " " << text;
                        EXPECT_NE(0u, text.rfind(std::string("VAXEL ") + prefix.text, 0)) << call.name << " " << text;
                    }
                }
            }
        }
        // Index 3 is the OEM field. The blanks and numbers behind the prefix stand for text that
        // no table lists.
        EXPECT_EQ("Sazir", catalogRecord(std::string(prefix.text) + "       0AB1234 0CD5678", serial)[3]);
        EXPECT_EQ(nothing, catalogRecord(std::string("VAXEL ") + prefix.text, serial));
    }
}

TEST(CatalogPartBTest, LarorOemStringsNeedEveryBlank) {
    int checked = 0;
    // Index 0 and 2 are the two Laror blocks that hold long OEM strings with padding.
    for (std::size_t b : {0u, 2u}) {
        for (const Entry& entry : blockOf(catalog::detectorLaror, b).entries) {
            const std::string model = entry.text;
            // Entries under 39 characters are skipped, as the cuts at fixed columns below suit
            // just the long strings.
            if (model.size() < 39) {
                continue;
            }
            ++checked;
            const std::string bare = model.substr(0, 14);
            EXPECT_EQ(std::string(7, ' '), model.substr(14, 7)) << model;
            EXPECT_EQ(nothing, catalogRecord(bare, serial)) << model;
            EXPECT_EQ(nothing, catalogRecord("VAXEL " + bare, serial)) << model;
            // Six blanks instead of seven, and eight on the next line: both must fail, so the
            // padding is neither trimmed nor collapsed before the comparison.
            EXPECT_EQ(nothing, catalogRecord(model.substr(0, 14) + model.substr(15), serial)) << model;
            EXPECT_EQ(nothing, catalogRecord(model.substr(0, 14) + " " + model.substr(14), serial)) << model;
        }
    }
    // 77 long strings in all. Without this count, a change in the lengths could make the loop skip
    // entries and still pass.
    EXPECT_EQ(63 + 7 + 7, checked);
}

TEST(CatalogPartBTest, MukikJoinedModelsAreComparedWhole) {
    const Block& joined = blockOf(catalog::detectorMukik, 1);
    int pairs = 0;
    for (const Entry& entry : joined.entries) {
        const std::string model = entry.text;
        // The mark separates two model numbers joined in one string; entries without it are
        // ordinary ones and are passed over.
        const std::size_t mark = model.find('>');
        if (mark == std::string::npos) {
            continue;
        }
        ++pairs;
        EXPECT_EQ(39u, model.size());
        // The joined string, mark included, is the key: the whole of it gives the record, while
        // the half behind the mark or one more blank gives nothing.
        EXPECT_EQ(blockRecord(catalog::detectorMukik, joined), catalogRecord(model, serial));
        // The second model number of a pair is listed nowhere on its own.
        EXPECT_EQ(nothing, catalogRecord(model.substr(mark + 1), serial)) << model;
        EXPECT_EQ(nothing, catalogRecord(model + " ", serial)) << model;
    }
    EXPECT_EQ(3, pairs);
    // An unjoined model of the first block is just as strict about a trailing blank.
    EXPECT_EQ(nothing, catalogRecord(entryOf(catalog::detectorMukik, 0, 0) + " ", serial));
}

}  // namespace
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
