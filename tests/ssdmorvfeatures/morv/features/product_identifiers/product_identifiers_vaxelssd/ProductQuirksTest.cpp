/*
 * Tests the look-up that tells which quirks a product has, first against the catalog's own rows
 * and then against rows added for a made-up line. The catalog test asks about every name in the
 * product list and compares whole sets, so an extra line fails just as a missing one does. The
 * fixture tests append rows to the table behind quirkTable(), which quirksOf reads, and the
 * fixture puts the saved rows back after each test.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductQuirks.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {
namespace product_quirks_test {

// Turns each entry of the product list into a quoted string and a comma, so the list expands into
// the vector's initializer and a product added there is covered without a change here.
#define MORV_TEST_PRODUCT(name) #name,
const std::vector<std::string> everyLine = {MORV_VAXEL_PRODUCT_LIST(MORV_TEST_PRODUCT)};
#undef MORV_TEST_PRODUCT

std::set<std::string> linesWith(Quirk quirk, const std::string& oem) {
    std::set<std::string> lines;
    for (const std::string& line : everyLine) {
        if (quirksOf(line, oem).has(quirk)) {
            lines.insert(line);
        }
    }
    return lines;
}

// The catalog's own rows: which lines have each quirk, for drives of the
// generic OEM and of the one OEM that two rows name.
TEST(ProductQuirksTest, TheCatalogGivesEachQuirkToItsLines) {
    // Two quirks appear once per OEM to show that the OEM decides: twoStepRevisions gives Kakar
    // and Zonun for Generic but nothing for Gisor, while ppidOnlyUpdate gives Sogur and Vepan for
    // Gisor but nothing for Generic.
    const struct {
        Quirk quirk;
        const std::string& oem;
        std::set<std::string> lines;
    } cases[] = {
        {Quirk::acceptsSlotAndCommitAction, oems::Generic,
         {"Kakar", "Zupen", "Zonun", "Segos", "Fatan", "Niton", "Mutes", "Zikok", "Viban", "Kinik", "Lemal", "Sogur"}},
        {Quirk::userDataEraseByDefault, oems::Generic, {"Resir", "Vepan"}},
        {Quirk::quickFormatKernelRule, oems::Generic, {"Vital", "Dopin"}},
        {Quirk::refusesFormat, oems::Generic, {"Sogur"}},
        {Quirk::noResetAfterUpdate, oems::Generic, {"Vital", "Gakuk", "Tamos", "Vones"}},
        {Quirk::twoStepRevisions, oems::Generic, {"Kakar", "Zonun"}},
        {Quirk::twoStepRevisions, oems::Gisor, {}},
        {Quirk::ataDownloadForFutureUse, oems::Generic, {"Laror", "Sovik", "Kutuk", "Vuxol", "Forel"}},
        {Quirk::ppidOwnSubcommand, oems::Generic, {"Lemal", "Lovul", "Sogur", "Kinik"}},
        {Quirk::ppidOnlyUpdate, oems::Gisor, {"Sogur", "Vepan"}},
        {Quirk::ppidOnlyUpdate, oems::Generic, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.lines, linesWith(c.quirk, c.oem)) << static_cast<uint32_t>(c.quirk) << " " << c.oem;
    }
}

// Rows of a made-up line, one per way of naming it, read by the same look-up.
class QuirkNamingTest : public ::testing::Test {
protected:
    // The restore has to happen in the destructor body, while line and oem still exist, because
    // the added rows point at those members.
    ~QuirkNamingTest() override { quirkTable() = saved; }

    void add(const std::string& line, Naming naming, Quirks quirks, const std::string* oem = nullptr,
             Naming oemNaming = Naming::exactly) {
        // The row keeps the addresses of line and oem, so callers must pass strings that outlive
        // it, such as fixture members or catalog constants. A null oem makes a row that names no
        // OEM.
        quirkTable().push_back({&line, naming, quirks, oem, oemNaming});
    }

    // Copied while the fixture is built, before a test body can add rows.
    std::vector<QuirkRow> saved = quirkTable();
    const std::string line = "Qabix";
    const std::string oem = "Zorvat";
};

TEST_F(QuirkNamingTest, EachNamingAdmitsItsProducts) {
    add(line, Naming::exactly, Quirk::acceptsSlotAndCommitAction);
    add(line, Naming::ignoringCase, Quirk::refusesFormat);
    add(line, Naming::containing, Quirk::userDataEraseByDefault);
    // Basas's variants are Bifon, Dudul, Gukes, Pitun and Zomal.
    add(products::Basas, Naming::lineOrVariant, Quirk::noResetAfterUpdate);
    const Quirks exactly = Quirk::acceptsSlotAndCommitAction;
    const Quirks ignoringCase = Quirk::refusesFormat;
    const Quirks containing = Quirk::userDataEraseByDefault;
    // The quirks of all matching rows are joined. "QABIX" fails the exact row but meets the other
    // two, and "Qabix " with its trailing space meets only the containing row. Mifas gets nothing
    // from the Basas row, since Basas is a variant of Mifas and not the reverse.
    const struct {
        std::string product;
        Quirks expected;
    } cases[] = {
        {"Qabix", exactly | ignoringCase | containing},
        {"QABIX", ignoringCase | containing},
        {"Vaxel qabix 2TB", containing},
        {"Qabi", {}},
        {"Qabix ", containing},
        {"", {}},
        {"Basas", Quirk::noResetAfterUpdate},
        {"gukes", Quirk::noResetAfterUpdate},
        {"Mifas", {}},
        {"Vaxel Basas", {}},
    };
    for (const auto& c : cases) {
        // The brackets make an empty name or a trailing space visible in the failure message.
        EXPECT_TRUE(c.expected == quirksOf(c.product, "")) << "[" << c.product << "]";
    }
}

// Both rows name the same line and OEM and differ only in how the OEM is compared, so "Zorvat"
// meets both and "ZORVAT" only the one that ignores case.
TEST_F(QuirkNamingTest, ARowForOneOemHoldsForThatOemOnly) {
    add(line, Naming::exactly, Quirk::twoStepRevisions, &oem, Naming::exactly);
    add(line, Naming::exactly, Quirk::ppidOnlyUpdate, &oem, Naming::ignoringCase);
    const struct {
        std::string oem;
        Quirks expected;
    } cases[] = {
        {"Zorvat", Quirk::twoStepRevisions | Quirk::ppidOnlyUpdate},
        {"ZORVAT", Quirk::ppidOnlyUpdate},
        {"Generic", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.expected == quirksOf(line, c.oem)) << c.oem;
    }
    // The drive's attributes give the look-up its Product and OEM.
    core::PropertyMap drive;
    core::setProperty(drive, core::Property(core::attributes::Product(), line));
    core::setProperty(drive, core::Property(core::attributes::OEM(), "zorvat"));
    // The lower-case "zorvat" meets only the row that ignores case, so this result depends on the
    // OEM having been read from the map.
    EXPECT_TRUE(Quirks(Quirk::ppidOnlyUpdate) == quirksOf(drive));
}

// Adds no rows, so the look-up sees the catalog alone: an unknown line, a listed line without
// quirks, and a map with neither Product nor OEM.
TEST_F(QuirkNamingTest, AProductNamedByNoRowHasNoQuirk) {
    EXPECT_TRUE(Quirks() == quirksOf(line, oem));
    EXPECT_TRUE(Quirks() == quirksOf(products::Lorok, oems::Generic));
    EXPECT_TRUE(Quirks() == quirksOf(core::PropertyMap()));
}

}  // namespace product_quirks_test
}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
