/*
 * Checks which products isLineOrVariant admits for a line by trying every name in the product list
 * against it. One test compares the full admitted sets of chosen lines, one counts the variant
 * pairs over the whole list, and one pins down how names are compared. The count notices a variant
 * added to or dropped from a line that the chosen cases leave out.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductVariants.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace product_variants_test {

#define MORV_TEST_PRODUCT(name) #name,
const std::vector<std::string> allProducts = {MORV_VAXEL_PRODUCT_LIST(MORV_TEST_PRODUCT)};
#undef MORV_TEST_PRODUCT

std::set<std::string> admittedBy(const std::string& line) {
    std::set<std::string> admitted;
    for (const std::string& product : allProducts) {
        if (isLineOrVariant(product, line)) {
            admitted.insert(product);
        }
    }
    return admitted;
}

// Fenin's set takes in Kakar together with all four of Kakar's variants. Lorok is a variant of
// Fenin yet admits only itself.
TEST(ProductVariantsTest, LinesAdmitExactlyThemselvesAndTheirVariants) {
    const struct {
        const std::string& line;
        std::set<std::string> admitted;
    } cases[] = {
        {products::Kakar, {"Kakar", "Zupen", "Zonun", "Segos", "Fatan"}},
        {products::Fenin,
         {"Fenin", "Fatan", "Futes", "Kakar", "Lorok", "Segos", "Vomus", "Zibuk", "Zonun", "Zozal", "Zupen"}},
        {products::Mifas, {"Mifas", "Basas", "Bifon", "Dudul", "Gukes", "Pitun", "Zomal"}},
        {products::Mesin, {"Mesin", "Fazos"}},
        {products::Kodas, {"Kodas", "Dapul", "Letus", "Tugul"}},
        {products::Vozik, {"Vozik", "Mukik"}},
        {products::Zosor, {"Zosor"}},
        {products::Lorok, {"Lorok"}},
        {products::Sigur, {"Sigur"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.admitted, admittedBy(c.line)) << c.line;
    }
}

TEST(ProductVariantsTest, TheRelationHoldsSeventyFiveVariantPairs) {
    size_t pairs = 0;
    for (const std::string& line : allProducts) {
        // Takes off the line itself, which must be in its own set for the sum to be right. Kakar
        // adds 5 - 1 = 4 pairs, and a line without variants adds 0.
        pairs += admittedBy(line).size() - 1;
    }
    EXPECT_EQ(75u, pairs);
}

// Whole names are compared, so a trailing space or an empty name is refused. That "lorok" passes
// for Fenin shows that its refusal for Kakar is not a matter of case.
TEST(ProductVariantsTest, LetterCaseIsIgnoredButNothingElse) {
    EXPECT_TRUE(isLineOrVariant("kakar", products::Kakar));
    EXPECT_TRUE(isLineOrVariant("FATAN", products::Kakar));
    EXPECT_FALSE(isLineOrVariant("lorok", products::Kakar));
    EXPECT_TRUE(isLineOrVariant("lorok", products::Fenin));
    EXPECT_FALSE(isLineOrVariant("Kakar ", products::Kakar));
    EXPECT_FALSE(isLineOrVariant("", products::Kakar));
    // The relation runs one way: Kakar is a variant of Fenin, not the reverse.
    EXPECT_FALSE(isLineOrVariant(products::Fenin, products::Kakar));
}

}  // namespace product_variants_test
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
