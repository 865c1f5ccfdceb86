/*
 * Tests the catalog lint checks from both sides. The real catalog must give no problem, which
 * shows that its tables and declared exceptions agree, and small synthetic detectors must give a
 * problem exactly when their case is meant to have one. Each table-driven test builds a new
 * Fixture per case, passes its detector list to a check and compares the emptiness of the returned
 * problems with the case label. A fixture has to stay alive while its detector pointers are in
 * use. The later tests also run detectors on made-up devices, because some checks compare a
 * block's record with what a device finally receives.
 */
#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogLint.h"

#include <deque>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "morv/core/DeviceAttributes.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/DetectorEngine.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"
#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogShapes.h"
#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogRecords.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace lint {
namespace catalog_lint_test {

using catalog::Block;
using catalog::Entry;
using catalog::Record;

// Points at the catalog's own text instead of repeating it, so a fixture record with this family
// holds the very constant that real blocks use.
const char* const genericSeries = series_texts::genericFamily;

// Input form of a block. It owns its entry list, but the pattern, the entry texts and the texts in
// the record are borrowed pointers, so they have to outlive the fixture, as string literals do. A
// null pattern means the block has none.
struct FixtureBlock {
    std::vector<Entry> entries;
    const char* pattern;
    Record record;
};

// Owns the arrays that small synthetic detectors point into.
class Fixture {
public:
    // Only the addresses of product and protocol are kept, so pass long-lived string objects such
    // as the products constants. A literal would bind to a temporary string that is gone after the
    // call.
    Fixture& add(const std::string& product, const std::string& protocol, std::vector<FixtureBlock> blocks) {
        // Growing a deque at its end leaves references to its elements valid, so this reference
        // and the pointers taken from earlier calls survive later calls.
        std::vector<Block>& stored = blockStore.emplace_back();
        for (FixtureBlock& block : blocks) {
            // The list is moved into the store before data() is read. Taking the pointer from the
            // argument would leave the block pointing into a vector that dies with this call.
            const std::vector<Entry>& entries = entryStore.emplace_back(std::move(block.entries));
            stored.push_back({{entries.data(), entries.size()}, block.pattern, block.record});
        }
        // The block pointer is read only now, after the loop, because push_back may reallocate the
        // inner vector while it is being filled.
        detectorStore.push_back({&product, &protocol, {stored.data(), stored.size()}});
        detectors.push_back(&detectorStore.back());
        return *this;
    }

    // Pointers into detectorStore, in the order of the add calls. A copied Fixture would still
    // point into the one it was copied from, so fixtures are built in place and handed on by
    // reference.
    Detectors detectors;

private:
    // All three stores are deques because blocks point into the entries, detectors into the blocks
    // and the public list into the detectors. A vector store would move its elements as it grows
    // and break the pointers to detectors.
    std::deque<std::vector<Entry>> entryStore;
    std::deque<std::vector<Block>> blockStore;
    std::deque<catalog::Detector> detectorStore;
};

// Family texts of the fixtures, each one array; the twin is an equal text held
// apart.
const char testSeries[] = "Vaxel Test Series";
const char decodedSeriesText[] = "Vaxel Decoded Series";
const char twinSeries[] = "Vaxel Twin Series";
// Two named arrays have different addresses even when their characters are equal. Two equal
// literals might be merged into one, and then the case of a text held twice could not be built
// reliably.
const char twinSeriesCopy[] = "Vaxel Twin Series";

// Baseline record with the Generic OEM and no ConfigID, flag or form factor. Cases start from it
// so that they differ from a passing detector only in what they set themselves.
Record plainRecord(const char* family = testSeries) {
    return {family, &oems::Generic, nullptr, Flag::none, nullptr};
}

// Turns each text into an exact-model entry. An empty list gives a block without entries, which
// the entry test uses as a case of its own.
FixtureBlock equalsBlock(std::vector<const char*> models, Record record = plainRecord(), const char* pattern = nullptr) {
    FixtureBlock block{{}, pattern, record};
    for (const char* model : models) {
        block.entries.push_back({TestKind::modelEquals, model});
    }
    return block;
}

// Keeps the catalog order, which matters to checks that ask which record a device ends up with,
// since a later detector overrides an earlier one.
Detectors realCatalog() {
    Detectors detectors;
    for (const auto& call : ProductIdentifier::catalogOrder()) {
        detectors.push_back(call.detector);
    }
    return detectors;
}

// An empty list gives an empty text, and each problem adds at least a line break. Comparing the
// result with the empty text therefore tests for no problems and prints all of them when the test
// fails.
std::string joined(const Problems& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        text += problem + "\n";
    }
    return text;
}

// Checks the catalog against the tables kept beside it. A change to a detector's entries or
// records may need the matching change in the shapes, shared models or shared series.
TEST(CatalogLintTest, RealCatalogPasses) {
    const Detectors detectors = realCatalog();
    const auto shapes = catalogShapes();
    EXPECT_EQ("", joined(checkEntries(detectors)));
    EXPECT_EQ("", joined(checkShapes(detectors, shapes)));
    EXPECT_EQ("", joined(checkExactModels(detectors, shapes, sharedExactModels())));
    EXPECT_EQ("", joined(checkPrefixes(detectors)));
    EXPECT_EQ("", joined(checkSharedSeries(detectors, shapes, sharedSeriesTexts())));
}

// The first case is a detector that passes, and the others each bring in the property named by
// their label. Only the presence of a problem is asserted, so a new case should not add a second
// cause by accident.
TEST(CatalogLintTest, EntriesRejectsEachFault) {
    const struct {
        const char* fault;
        std::function<void(Fixture&)> build;
    } cases[] = {
        {"none", [](Fixture& f) { f.add(products::Kakar, protocols::NVME, {equalsBlock({"VAXEL K1"})}); }},
        {"empty entry", [](Fixture& f) { f.add(products::Kakar, protocols::NVME, {equalsBlock({""})}); }},
        {"lower case", [](Fixture& f) { f.add(products::Kakar, protocols::NVME, {equalsBlock({"VAXEL k1"})}); }},
        {"tab", [](Fixture& f) { f.add(products::Kakar, protocols::NVME, {equalsBlock({"VAXEL\tK1"})}); }},
        {"high byte", [](Fixture& f) { f.add(products::Kakar, protocols::NVME, {equalsBlock({"VAXEL \xC9"})}); }},
        {"leading blank", [](Fixture& f) { f.add(products::Kakar, protocols::NVME, {equalsBlock({" VAXEL K1"})}); }},
        {"trailing blank", [](Fixture& f) { f.add(products::Kakar, protocols::NVME, {equalsBlock({"VAXEL K1 "})}); }},
        {"no entries", [](Fixture& f) { f.add(products::Kakar, protocols::NVME, {equalsBlock({})}); }},
        {"bad pattern",
         [](Fixture& f) { f.add(products::Kakar, protocols::NVME, {equalsBlock({"VAXEL K1"}, plainRecord(), "([A-")}); }},
        {"no family",
         [](Fixture& f) { f.add(products::Kakar, protocols::NVME, {equalsBlock({"VAXEL K1"}, plainRecord(""))}); }},
        {"Sigur", [](Fixture& f) { f.add(products::Sigur, protocols::NVME, {equalsBlock({"VAXEL K1"})}); }},
        {"SXP", [](Fixture& f) { f.add(products::Kakar, protocols::SXP, {equalsBlock({"VAXEL K1"})}); }},
        {"SFF",
         [](Fixture& f) {
             f.add(products::Kakar, protocols::NVME,
                   {equalsBlock({"VAXEL K1"}, {"Vaxel X", nullptr, nullptr, Flag::none, &form_factor::SFF})});
         }},
        {"empty ConfigID",
         [](Fixture& f) {
             f.add(products::Kakar, protocols::NVME,
                   {equalsBlock({"VAXEL K1"}, {"Vaxel X", nullptr, "", Flag::none, nullptr})});
         }},
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps the detectors of earlier cases out of the list under
        // test.
        Fixture fixture;
        c.build(fixture);
        const Problems problems = checkEntries(fixture.detectors);
        // Works in both directions: the case labelled none must give no problem, and any other
        // case must give at least one. The label and the problems found are printed on failure.
        EXPECT_EQ(std::string(c.fault) == "none", problems.empty()) << c.fault << "\n" << joined(problems);
    }
}

// Three tables in turn: properties of blocks and entries, the numbering of series texts, and the
// rule on the maker's word. Most cases of the first table keep the expected rows and change the
// detector, while the ConfigID and missing-row cases do the reverse.
TEST(CatalogLintTest, ShapesRejectEachMismatch) {
    // Kakar: block 1 has two 8-character exact models and writes series 1 with
    // Gisor, a ConfigID, LSI and M_2; block 2 a prefix, generic family, no OEM.
    const auto kakar = [](Fixture& f, Record first, Record second, const char* firstModel = "VAXEL K1",
                          const char* pattern = nullptr) {
        // The defaults give the two 8-character models VAXEL K1 and VAXEL K2, then the prefix
        // VAXEL KP. Passing VAXEL K10 as the first model makes one entry 9 characters long and so
        // breaks only the length.
        f.add(products::Kakar, protocols::NVME,
              {equalsBlock({firstModel, "VAXEL K2"}, first, pattern),
               {{{TestKind::modelPrefix, "VAXEL KP"}}, nullptr, second}});
    };
    const Record good1 = {"Vaxel K Series", &oems::Gisor, "ABC1_512", Flag::lsi, &form_factor::M_2};
    // The generic family goes with series number 0 in the expected row, whereas the family of the
    // first block is series 1.
    const Record good2 = {genericSeries, nullptr, nullptr, Flag::none, nullptr};
    const std::vector<DetectorShape> shapes = {
        {&products::Kakar,
         {{{{TestKind::modelEquals, 2, 8, 8}}, false, 1, &oems::Gisor, true, Flag::lsi, &form_factor::M_2},
          {{{TestKind::modelPrefix, 1, 8, 8}}, false, 0, nullptr, false, Flag::none, nullptr}},
         0}};
    // The same rows with a ConfigID form in block 1 and a count of different
    // ConfigIDs.
    const auto configShapes = [&](const char* form, int distinct) {
        // Changes a copy, because the unchanged rows are still the expected table of other cases.
        std::vector<DetectorShape> rows = shapes;
        // The form has to cover the whole ConfigID. ABC1_512 fits four letters or digits, an
        // underscore and three digits; with two digits only ABC1_51 would be covered, so that case
        // must be reported.
        rows[0].blocks[0].configIdForm = form;
        // Only block 1 writes a ConfigID, so the true count is 1. The cases that expect 2 and 0
        // must both be reported.
        rows[0].distinctConfigIds = distinct;
        return rows;
    };
    const struct {
        const char* fault;
        std::function<void(Fixture&)> build;
        // Each case carries its own expected rows, so a case can vary either side: the detector
        // through build or the table through this field.
        std::vector<DetectorShape> shapes;
    } cases[] = {
        {"none", [&](Fixture& f) { kakar(f, good1, good2); }, shapes},
        {"none", [&](Fixture& f) { kakar(f, good1, good2); }, configShapes("[A-Z0-9]{4}_[0-9]{3}", 1)},
        {"ConfigID form", [&](Fixture& f) { kakar(f, good1, good2); }, configShapes("[0-9]{5}", -1)},
        {"ConfigID form is whole", [&](Fixture& f) { kakar(f, good1, good2); }, configShapes("[A-Z0-9]{4}_[0-9]{2}", -1)},
        {"different ConfigIDs", [&](Fixture& f) { kakar(f, good1, good2); }, configShapes(nullptr, 2)},
        {"no ConfigIDs counted", [&](Fixture& f) { kakar(f, good1, good2); }, configShapes(nullptr, 0)},
        {"no shape row", [&](Fixture& f) { kakar(f, good1, good2); }, {}},
        {"row without detector", [&](Fixture& f) { kakar(f, good1, good2); },
         {shapes[0], {&products::Zosor, {}, 0}}},
        {"row for a detector without data", [&](Fixture& f) { f.add(products::Kakar, protocols::NVME, {}); },
         shapes},
        {"entry length", [&](Fixture& f) { kakar(f, good1, good2, "VAXEL K10"); }, shapes},
        {"entry kind",
         [&](Fixture& f) {
             // VAXEL KP keeps its text and length but becomes an exact model instead of a prefix,
             // so only the entry kind disagrees with the row.
             f.add(products::Kakar, protocols::NVME,
                   {equalsBlock({"VAXEL K1", "VAXEL K2"}, good1), equalsBlock({"VAXEL KP"}, good2)});
         },
         shapes},
        {"extra block",
         [&](Fixture& f) {
             // The first two blocks fit their rows. The third has no row, which shows that surplus
             // blocks are not ignored.
             f.add(products::Kakar, protocols::NVME,
                   {equalsBlock({"VAXEL K1", "VAXEL K2"}, good1), {{{TestKind::modelPrefix, "VAXEL KP"}}, nullptr, good2},
                    equalsBlock({"VAXEL K3"}, good2)});
         },
         shapes},
        {"pattern", [&](Fixture& f) { kakar(f, good1, good2, "VAXEL K1", "S.*"); }, shapes},
        {"OEM", [&](Fixture& f) { kakar(f, {"Vaxel K Series", &oems::Taken, "ABC1_512", Flag::lsi, &form_factor::M_2}, good2); },
         shapes},
        {"ConfigID", [&](Fixture& f) { kakar(f, {"Vaxel K Series", &oems::Gisor, nullptr, Flag::lsi, &form_factor::M_2}, good2); },
         shapes},
        {"flag",
         [&](Fixture& f) {
             kakar(f, {"Vaxel K Series", &oems::Gisor, "ABC1_512", Flag::multiComponentDevice, &form_factor::M_2}, good2);
         },
         shapes},
        {"form factor",
         [&](Fixture& f) { kakar(f, {"Vaxel K Series", &oems::Gisor, "ABC1_512", Flag::lsi, &form_factor::M2}, good2); },
         shapes},
        {"generic family expected",
         [&](Fixture& f) { kakar(f, good1, {"Vaxel K Series", nullptr, nullptr, Flag::none, nullptr}); }, shapes},
        {"series text is the generic one",
         [&](Fixture& f) { kakar(f, {genericSeries, &oems::Gisor, "ABC1_512", Flag::lsi, &form_factor::M_2}, good2); },
         shapes},
    };
    // The build functions hold references to the local records and rows above, so they must be run
    // inside this test.
    for (const auto& c : cases) {
        Fixture fixture;
        c.build(fixture);
        const Problems problems = checkShapes(fixture.detectors, c.shapes);
        EXPECT_EQ(std::string(c.fault) == "none", problems.empty()) << c.fault << "\n" << joined(problems);
    }

    // Series texts are numbered by first use and keep one text per number.
    const BlockShape one = {{{TestKind::modelEquals, 1, 8, 8}}, false, 1, &oems::Generic, false, Flag::none, nullptr};
    BlockShape two = one;
    // The same shape with another series number, so the cases below can differ in numbering alone.
    two.series = 2;
    const struct {
        const char* fault;
        std::vector<BlockShape> blocks;
        // Family of the second block; the first always writes testSeries. With shapes one and one
        // the texts must be equal, with one and two they must differ. The passing equal case uses
        // a literal that is a separate array from testSeries, so characters count here, not
        // addresses.
        const char* secondFamily;
    } series[] = {
        {"none", {one, two}, "Vaxel Other Series"},
        {"none", {one, one}, "Vaxel Test Series"},
        {"same number, other text", {one, one}, "Vaxel Other Series"},
        {"other number, same text", {one, two}, "Vaxel Test Series"},
        {"numbered out of order", {two, one}, "Vaxel Other Series"},
    };
    for (const auto& c : series) {
        Fixture fixture;
        fixture.add(products::Kakar, protocols::NVME,
                    {equalsBlock({"VAXEL K1"}), equalsBlock({"VAXEL K2"}, plainRecord(c.secondFamily))});
        // The rows are given in block order, so starting with shape two puts number 2 on the first
        // text used, which breaks the numbering by first use.
        const Problems problems = checkShapes(fixture.detectors, {{&products::Kakar, c.blocks, 0}});
        EXPECT_EQ(std::string(c.fault) == "none", problems.empty()) << c.fault << "\n" << joined(problems);
    }

    // A group without the maker's word counts no entry that begins with it.
    const EntryShape bareFields = {TestKind::modelEquals, 2, 12, 12, MakerWord::absent};
    const struct {
        const char* fault;
        // Both texts are 12 characters long, like the first entry, so count, kind and length fit
        // in either case. Only the leading VAXEL makes the second one a mismatch.
        const char* second;
    } words[] = {
        {"none", "K2 FIELD TKN"},
        {"maker's word", "VAXEL K2 TKN"},
    };
    for (const auto& c : words) {
        Fixture fixture;
        fixture.add(products::Kakar, protocols::NVME, {equalsBlock({"K1 FIELD TKN", c.second})});
        const Problems problems = checkShapes(
            fixture.detectors,
            {{&products::Kakar, {{{bareFields}, false, 1, &oems::Generic, false, Flag::none, nullptr}}, 0}});
        EXPECT_EQ(std::string(c.fault) == "none", problems.empty()) << c.fault << "\n" << joined(problems);
    }
}

TEST(CatalogLintTest, ExactModelsBelongToOneDetector) {
    // Each row names two products, the number of exact models they share and whether the sharing
    // needs a pattern as guard. Mifas and Basas need one, Falon and Vitis do not.
    const std::vector<SharedModels> shared = {{&products::Mifas, &products::Basas, 1, true},
                                              {&products::Falon, &products::Vitis, 1, false}};
    const struct {
        const char* fault;
        std::function<void(Fixture&)> build;
        // Number of repeated models allowed inside Kakar, the only product given a shape row in
        // this test.
        int allowedRepeats;
    } cases[] = {
        {"none",
         [](Fixture& f) {
             // VAXEL M1 is the one model shared by this pair and VAXEL F1 the one shared by the
             // next, which equals the declared count of 1 each. VAXEL M2 and VAXEL V1 belong to a
             // single detector and need no declaration.
             f.add(products::Mifas, protocols::ATA, {equalsBlock({"VAXEL M1", "VAXEL M2"}, plainRecord(), "M.*")});
             f.add(products::Basas, protocols::ATA, {equalsBlock({"VAXEL M1"}, plainRecord(), "B.*")});
             f.add(products::Falon, protocols::NVME, {equalsBlock({"VAXEL F1"})});
             f.add(products::Vitis, protocols::NVME, {equalsBlock({"VAXEL F1", "VAXEL V1"})});
         },
         0},
        {"none: only one of a pair has data yet",
         [](Fixture& f) {
             // The declared count of 1 is not demanded while Basas has no blocks, so a pair can be
             // declared before both sides have data.
             f.add(products::Mifas, protocols::ATA, {equalsBlock({"VAXEL M1"}, plainRecord(), "M.*")});
             f.add(products::Basas, protocols::ATA, {});
         },
         0},
        {"undeclared pair",
         [](Fixture& f) {
             f.add(products::Kakar, protocols::NVME, {equalsBlock({"VAXEL K1"})});
             f.add(products::Zosor, protocols::ATA, {equalsBlock({"VAXEL K1"})});
         },
         0},
        {"declared count differs",
         [](Fixture& f) {
             // Two models are shared where the table declares 1. A declared pair is thus not a
             // free pass for further shared models.
             f.add(products::Falon, protocols::NVME, {equalsBlock({"VAXEL F1", "VAXEL F2"})});
             f.add(products::Vitis, protocols::NVME, {equalsBlock({"VAXEL F1", "VAXEL F2"})});
         },
         0},
        {"shared without a guard",
         [](Fixture& f) {
             // Basas has no pattern here although the pair is declared as guarded, so a pattern on
             // one side alone is not enough.
             f.add(products::Mifas, protocols::ATA, {equalsBlock({"VAXEL M1"}, plainRecord(), "M.*")});
             f.add(products::Basas, protocols::ATA, {equalsBlock({"VAXEL M1"})});
         },
         0},
        {"repeat inside one detector",
         [](Fixture& f) {
             f.add(products::Kakar, protocols::NVME, {equalsBlock({"VAXEL K1"}), equalsBlock({"VAXEL K1"})});
         },
         0},
        {"none: declared repeat",
         [](Fixture& f) {
             // The same detector as in the case before, now with one repeat allowed. A model held
             // twice counts as one repeat.
             f.add(products::Kakar, protocols::NVME, {equalsBlock({"VAXEL K1"}), equalsBlock({"VAXEL K1"})});
         },
         1},
    };
    for (const auto& c : cases) {
        Fixture fixture;
        c.build(fixture);
        const std::vector<DetectorShape> shapes = {{&products::Kakar, {}, c.allowedRepeats}};
        const Problems problems = checkExactModels(fixture.detectors, shapes, shared);
        // With start position 0, rfind can match only at the beginning, so this tests for a label
        // that starts with none. Labels such as none: declared repeat then count as passing cases,
        // and the label of a rejected case must not start that way.
        EXPECT_EQ(std::string(c.fault).rfind("none", 0) == 0, problems.empty()) << c.fault << "\n" << joined(problems);
    }
}

// An entry of one detector that also holds for another's entry would catch the other's devices.
// The cases try both orders of the detectors, as well as entries on different attributes, which
// cannot clash.
TEST(CatalogLintTest, PrefixesHoldForNoOtherDetectorsEntries) {
    const auto pair = [](Fixture& f, Entry first, Entry second) {
        // The two entries go to different products on purpose, because a prefix may cover entries
        // of its own detector.
        f.add(products::Kakar, protocols::NVME, {{{first}, nullptr, plainRecord()}});
        f.add(products::Zosor, protocols::ATA, {{{second}, nullptr, plainRecord()}});
    };
    const struct {
        const char* fault;
        Entry first;
        // For example, VAXEL KP begins VAXEL KP1 and is reported whichever detector comes first.
        // The serial prefix 4G and the exact model 4G1 pass, since one looks at the serial number
        // and the other at the model.
        Entry second;
    } cases[] = {
        {"none", {TestKind::modelPrefix, "VAXEL KP"}, {TestKind::modelEquals, "VAXEL ZP1"}},
        {"none", {TestKind::serialPrefix, "4G"}, {TestKind::modelEquals, "4G1"}},
        {"none", {TestKind::modelContains, "MID"}, {TestKind::serialPrefix, "MID1"}},
        {"prefix holds for an exact model", {TestKind::modelPrefix, "VAXEL KP"}, {TestKind::modelEquals, "VAXEL KP1"}},
        {"exact model under a later prefix", {TestKind::modelEquals, "VAXEL KP1"}, {TestKind::modelPrefix, "VAXEL KP"}},
        {"prefix holds for a prefix", {TestKind::modelPrefix, "VAXEL K"}, {TestKind::modelPrefix, "VAXEL KP"}},
        {"contains holds for an exact model", {TestKind::modelContains, "MID"}, {TestKind::modelEquals, "VAXEL MID 1"}},
        {"contains holds for a contains", {TestKind::modelContains, "ID"}, {TestKind::modelContains, "MID"}},
        {"serial prefix begins another", {TestKind::serialPrefix, "4G"}, {TestKind::serialPrefix, "4G*R***"}},
        {"firmware prefix begins another", {TestKind::firmwarePrefix, "9D"}, {TestKind::firmwarePrefix, "9DR0"}},
    };
    for (const auto& c : cases) {
        Fixture fixture;
        pair(fixture, c.first, c.second);
        const Problems problems = checkPrefixes(fixture.detectors);
        EXPECT_EQ(std::string(c.fault) == "none", problems.empty()) << c.fault << "\n" << joined(problems);
    }
    // Inside one detector a prefix may cover its own entries.
    Fixture own;
    own.add(products::Kakar, protocols::NVME,
            {{{{TestKind::modelPrefix, "VAXEL KP"}, {TestKind::modelEquals, "VAXEL KP1"}}, nullptr, plainRecord()}});
    EXPECT_TRUE(checkPrefixes(own.detectors).empty());
}

TEST(CatalogLintTest, SharedSeriesTextsAreOneText) {
    const BlockShape block = {{{TestKind::modelEquals, 1, 8, 8}}, false, 1, &oems::Generic, false, Flag::none, nullptr};
    const std::vector<DetectorShape> shapes = {{&products::Sovik, {block}, 0}, {&products::Tazir, {block}, 0}};
    // One group that declares series 1 of Sovik and series 1 of Tazir to be the same text. The
    // numbers are those of the shape rows, not block positions.
    const std::vector<SharedSeries> shared = {{{{&products::Sovik, 1}, {&products::Tazir, 1}}}};
    const struct {
        const char* fault;
        // Sovik always writes Vaxel Shared Series, so this text alone decides whether the two
        // agree. Different texts are accepted when no group is declared, and a group that names
        // series 2 of Sovik is reported because its shape row has only series 1.
        const char* tazirFamily;
        std::vector<SharedSeries> shared;
    } cases[] = {
        {"none", "Vaxel Shared Series", shared},
        {"none: not declared", "Vaxel Own Series", {}},
        {"differs", "Vaxel Own Series", shared},
        {"no such series", "Vaxel Shared Series", {{{{&products::Sovik, 2}, {&products::Tazir, 1}}}}},
    };
    for (const auto& c : cases) {
        Fixture fixture;
        fixture.add(products::Sovik, protocols::ATA, {equalsBlock({"VAXEL S1"}, plainRecord("Vaxel Shared Series"))});
        fixture.add(products::Tazir, protocols::ATA, {equalsBlock({"VAXEL T1"}, plainRecord(c.tazirFamily))});
        const Problems problems = checkSharedSeries(fixture.detectors, shapes, c.shared);
        EXPECT_EQ(std::string(c.fault).rfind("none", 0) == 0, problems.empty()) << c.fault << "\n" << joined(problems);
    }
}

// A device with the identity, the firmware revision included.
core::Device identityDevice(const std::string& model, const std::string& serial, const std::string& firmware) {
    core::Device device = catalog_records::deviceWith(model, serial);
    // An empty firmware leaves the attribute unset, so the device is one without a firmware
    // revision rather than one whose revision is an empty text.
    if (!firmware.empty()) {
        catalog_records::setText(device, core::attributes::Firmware(), firmware);
    }
    return device;
}

// The whole catalog as the tool runs it.
std::vector<std::string> wholeCatalogRecord(const std::string& model, const std::string& serial,
                                            const std::string& firmware) {
    // Every call starts from a new device, so no attribute written for an earlier identity can
    // show up in this record.
    core::Device device = identityDevice(model, serial, firmware);
    ProductIdentifier::detectFromCatalog(device);
    return catalog_records::record(device);
}

// The family that the serial-number decoder writes, or "" when it writes none.
std::string decodedFamily(const std::string& serial) {
    core::Device device = catalog_records::deviceWith("", serial);
    // Only the serial-number decoder runs here, so no catalog block can have written the family
    // that is returned.
    ProductIdentifier::detectSerialNumber(device);
    // The family is taken by its position in the record, so a change to the order of fields in
    // catalog_records::record has to be followed here.
    return catalog_records::record(device)[2];
}

TEST(CatalogLintTest, CatalogWideIntegrity) {
    const Detectors detectors = realCatalog();
    Notes skipped;
    EXPECT_EQ("", joined(checkOverlaps(detectors, catalogOverlaps(), skipped)));
    // The function is passed as a callback. The check chooses the identities and compares the
    // records that come back with those in the blocks.
    EXPECT_EQ("", joined(checkEntriesReachTheirRecords(detectors, wholeCatalogRecord)));
    EXPECT_EQ("", joined(checkSeriesOverlaps(detectors, seriesOverlaps(), skipped)));
    EXPECT_EQ("", joined(checkGenericFamilies(detectors, genericFamilyBlocks(), skipped)));
    EXPECT_EQ("", joined(checkBuiltOnEntries(detectors, builtOnEntries(), skipped)));
    EXPECT_EQ("", joined(checkSeriesTextsHeldOnce(detectors)));
    EXPECT_EQ("", joined(checkDecodedSeries(detectors, decodedSeries(), decodedFamily, skipped)));
    // Checks of lines whose tables are still empty did not run.
    for (const std::string& note : skipped) {
        std::cout << "[ SKIPPED  ] " << note << "\n";
    }
}

// The fixture's detectors in order, on a device, through the catalog engine.
RecordOf fixtureRecord(const Detectors& detectors) {
    // The pointer list is captured by value, so the function stays usable after the argument is
    // gone. The detectors themselves still belong to the fixture, which must outlive the function.
    return [detectors](const std::string& model, const std::string& serial, const std::string& firmware) {
        core::Device device = identityDevice(model, serial, firmware);
        // The order is part of the result, as a later detector can overwrite what an earlier one
        // wrote.
        for (const catalog::Detector* detector : detectors) {
            catalog::runDetector(*detector, device);
        }
        return catalog_records::record(device);
    };
}

// All seven checks run on every case, so the passing fixture has to satisfy them together, and a
// case with a fault may be reported by any of them.
TEST(CatalogLintTest, IntegrityChecksRejectEachFault) {
    // Differs from plainRecord only in the OEM, which is enough to tell which of two matching
    // blocks wrote the record.
    const Record liros = {testSeries, &oems::Liros, nullptr, Flag::none, nullptr};
    const struct {
        const char* fault;
        std::function<void(Fixture&)> build;
    } cases[] = {
        {"none",
         [&](Fixture& f) {
             f.add(products::Falon, protocols::NVME, {equalsBlock({"VAXEL F1"}), equalsBlock({"VAXEL F2"})});
             // VAXEL F2 is in block 2 of both detectors, which is the single shared string that
             // the overlap table declares for Vitis block 2.
             f.add(products::Vitis, protocols::NVME, {equalsBlock({"VAXEL V1"}), equalsBlock({"VAXEL F2"}, liros)});
             f.add(products::Tibin, protocols::ATA, {equalsBlock({"VAXEL D1", "VAXEL D2", "VAXEL T1"})});
             f.add(products::Dikik, protocols::ATA,
                   {equalsBlock({"D1", "D2"}, {genericSeries, &oems::Generic, nullptr, Flag::none, nullptr})});
             f.add(products::Nuvin, protocols::ATA, {equalsBlock({"VAXEL N1"}, plainRecord(decodedSeriesText))});
             // This detector and the next point at the same array, which is what holding a text
             // once means. The following case swaps in the equal copy and must be reported.
             f.add(products::Kumuk, protocols::NVME, {equalsBlock({"VAXEL K1"}, plainRecord(twinSeries))});
             f.add(products::Lovul, protocols::NVME, {equalsBlock({"VAXEL L1"}, plainRecord(twinSeries))});
         }},
        {"one series text held twice",
         [&](Fixture& f) {
             f.add(products::Kumuk, protocols::NVME, {equalsBlock({"VAXEL K1"}, plainRecord(twinSeries))});
             f.add(products::Lovul, protocols::NVME, {equalsBlock({"VAXEL L1"}, plainRecord(twinSeriesCopy))});
         }},
        {"decoder writes another series text",
         [&](Fixture& f) { f.add(products::Nuvin, protocols::ATA, {equalsBlock({"VAXEL N1"})}); }},
        {"decoded series number not written",
         [&](Fixture& f) {
             // The only family written is the generic one, so Nuvin has no series 1 to compare
             // with the decoder.
             f.add(products::Nuvin, protocols::ATA,
                   {equalsBlock({"VAXEL N1"}, {genericSeries, &oems::Generic, nullptr, Flag::none, nullptr})});
         }},
        {"shared string outside the listed block",
         [&](Fixture& f) {
             f.add(products::Falon, protocols::NVME, {equalsBlock({"VAXEL F1"}), equalsBlock({"VAXEL F2"})});
             // VAXEL F2 is still shared exactly once, but from block 1 of Vitis, while the table
             // lists block 2. The count alone would not show this.
             f.add(products::Vitis, protocols::NVME, {equalsBlock({"VAXEL F2"}), equalsBlock({"VAXEL V2"})});
         }},
        {"nothing shared",
         [&](Fixture& f) {
             f.add(products::Falon, protocols::NVME, {equalsBlock({"VAXEL F1"}), equalsBlock({"VAXEL F2"})});
             f.add(products::Vitis, protocols::NVME, {equalsBlock({"VAXEL V1"}), equalsBlock({"VAXEL V2"})});
         }},
        {"entry shadowed inside its detector",
         [&](Fixture& f) {
             // The prefix in block 1 also matches VAXEL K1 of block 2. The two records differ in
             // OEM, so it shows when a device gets the first instead of the second.
             f.add(products::Kakar, protocols::NVME,
                   {{{{TestKind::modelPrefix, "VAXEL K"}}, nullptr, plainRecord()}, equalsBlock({"VAXEL K1"}, liros)});
         }},
        {"entry taken by a later detector's prefix",
         [&](Fixture& f) {
             f.add(products::Kakar, protocols::NVME, {equalsBlock({"VAXEL K1"})});
             // Both blocks have equal records, but the detectors differ in product and protocol.
             // The text K1 inside VAXEL K1 lets the later detector match the earlier one's model.
             f.add(products::Zosor, protocols::ATA, {{{{TestKind::modelContains, "K1"}}, nullptr, plainRecord()}});
         }},
        {"series texts not shared",
         [&](Fixture& f) {
             f.add(products::Fotek, protocols::ATA, {equalsBlock({"VAXEL F1"}, plainRecord("Vaxel F Series"))});
             f.add(products::Ropur, protocols::ATA, {equalsBlock({"VAXEL R1"}, plainRecord("Vaxel R Series"))});
         }},
        {"generic family expected",
         [&](Fixture& f) { f.add(products::Sogur, protocols::NVME, {equalsBlock({"VAXEL S1"})}); }},
        {"entry of the other line missing",
         [&](Fixture& f) {
             // Dikik's D2 needs VAXEL D2 here, which is left out, while D1 still has its
             // counterpart.
             f.add(products::Tibin, protocols::ATA, {equalsBlock({"VAXEL D1", "VAXEL T1"})});
             f.add(products::Dikik, protocols::ATA, {equalsBlock({"D1", "D2"})});
         }},
    };
    const std::vector<Overlap> overlaps = {{&products::Falon, {1, 2}, &products::Vitis, {2}, 1, false}};
    const std::vector<SeriesOverlap> series = {{&products::Fotek, &products::Ropur, 1}};
    const std::vector<GenericFamilyBlock> generics = {{&products::Sogur, 0}};
    // Each entry in block 1 of Dikik, with VAXEL and a blank put in front, must be in block 1 of
    // Tibin: D1 asks for VAXEL D1. Tibin may hold more, such as VAXEL T1.
    const std::vector<BuiltOnEntries> builtOn = {{&products::Tibin, 1, "VAXEL ", &products::Dikik, 1}};
    const std::vector<DecodedSeries> decoded = {{&products::Nuvin, 1, "QV1"}};
    // Takes the place of the real decoder, so the result depends on the fixture alone. Only the
    // sample serial QV1 of the table yields a family.
    const FamilyOfSerial decode = [](const std::string& serial) {
        return serial == "QV1" ? std::string(decodedSeriesText) : std::string();
    };
    for (const auto& c : cases) {
        Fixture fixture;
        c.build(fixture);
        Notes skipped;
        Problems problems = checkOverlaps(fixture.detectors, overlaps, skipped);
        for (const Problems& more :
             {checkEntriesReachTheirRecords(fixture.detectors, fixtureRecord(fixture.detectors)),
              checkSeriesOverlaps(fixture.detectors, series, skipped),
              checkGenericFamilies(fixture.detectors, generics, skipped),
              checkBuiltOnEntries(fixture.detectors, builtOn, skipped),
              checkSeriesTextsHeldOnce(fixture.detectors),
              checkDecodedSeries(fixture.detectors, decoded, decode, skipped)}) {
            // The problems of all checks are gathered into one list, so a failure prints
            // everything that was found for the case.
            problems.insert(problems.end(), more.begin(), more.end());
        }
        EXPECT_EQ(std::string(c.fault) == "none", problems.empty()) << c.fault << "\n" << joined(problems);
    }

    // A check of a line without data is skipped with a note, not passed silently.
    Fixture empty;
    // Falon is present without Vitis, and both Tibin and Dikik are absent, so the overlap check
    // and the built-on check each have to leave one note.
    empty.add(products::Falon, protocols::NVME, {equalsBlock({"VAXEL F1"})});
    Notes skipped;
    EXPECT_TRUE(checkOverlaps(empty.detectors, overlaps, skipped).empty());
    EXPECT_TRUE(checkBuiltOnEntries(empty.detectors, builtOn, skipped).empty());
    // Asserted rather than expected, because the next line reads the first note and must not run
    // on an empty list.
    ASSERT_EQ(2u, skipped.size());
    // The overlap check ran first, so its note comes first, and it names the product that lacks
    // data, not the one that is present.
    EXPECT_NE(std::string::npos, skipped[0].find("Vitis has no data yet")) << skipped[0];
}

}  // namespace catalog_lint_test
}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
