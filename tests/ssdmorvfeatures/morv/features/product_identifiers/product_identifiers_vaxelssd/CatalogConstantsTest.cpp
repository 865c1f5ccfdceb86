/*
 * Checks that the catalog's constants hold the text of their own names and that no two in a list
 * coincide. The list macros of the header are expanded into tables of name and value, which one
 * template then walks, so a constant added to a list is tested without further code apart from its
 * count.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog_constants_test {

// Holding the value by reference copies no string while the static tables are set up.
struct Named {
    const char* name;
    const std::string& value;
};

// #name gives the spelled name and products::name the constant. The macro is redefined for each
// namespace, which requires the #undef in between.
#define MORV_TEST_NAMED(name) {#name, products::name},
const Named productList[] = {MORV_VAXEL_PRODUCT_LIST(MORV_TEST_NAMED)};
#undef MORV_TEST_NAMED
#define MORV_TEST_NAMED(name) {#name, oems::name},
const Named oemList[] = {MORV_VAXEL_OEM_LIST(MORV_TEST_NAMED)};
#undef MORV_TEST_NAMED
#define MORV_TEST_NAMED(name) {#name, protocols::name},
const Named protocolList[] = {MORV_VAXEL_PROTOCOL_LIST(MORV_TEST_NAMED)};
#undef MORV_TEST_NAMED
#define MORV_TEST_NAMED(name) {#name, form_factor::name},
const Named formFactorList[] = {MORV_VAXEL_FORM_FACTOR_LIST(MORV_TEST_NAMED)};
#undef MORV_TEST_NAMED

// N is deduced from the array. The set exposes two constants with the same text, which would
// shrink it below N.
template <size_t N>
void expectEachValueIsItsNameAndDistinct(const Named (&list)[N], size_t expectedCount) {
    EXPECT_EQ(expectedCount, N);
    std::set<std::string> values;
    for (const Named& named : list) {
        EXPECT_EQ(named.name, named.value);
        values.insert(named.value);
    }
    EXPECT_EQ(N, values.size());
}

TEST(CatalogConstantsTest, EveryValueIsItsName) {
    // The counts are fixed by hand and have to change together with the lists.
    expectEachValueIsItsNameAndDistinct(productList, 118);
    expectEachValueIsItsNameAndDistinct(oemList, 23);
    expectEachValueIsItsNameAndDistinct(protocolList, 5);
    expectEachValueIsItsNameAndDistinct(formFactorList, 21);
}

TEST(CatalogConstantsTest, NearNamesAreDifferentTexts) {
    EXPECT_EQ("Microsoft", oems::Microsoft);
    EXPECT_EQ("MICROSOFT", oems::MICROSOFT);
    EXPECT_NE(oems::Microsoft, oems::MICROSOFT);
    EXPECT_EQ("M2", form_factor::M2);
    EXPECT_EQ("M_2", form_factor::M_2);
    EXPECT_NE(form_factor::M2, form_factor::M_2);
    // Leading underscores make names valid that would otherwise start with a digit.
    EXPECT_NE(form_factor::_2_5, form_factor::_2_5in);
    EXPECT_EQ("Zupen", products::Zupen);
    EXPECT_EQ(products::Lovul, client_ssd::products::Lovul);
}

}  // namespace catalog_constants_test
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
