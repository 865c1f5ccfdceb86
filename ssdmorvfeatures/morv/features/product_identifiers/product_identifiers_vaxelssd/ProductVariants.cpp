/*
 * Answers whether a product belongs to a line, either by being the line itself or by standing in
 * that line's row of variants. The table is flat: each row already lists the indirect variants, so
 * one pass is enough and nothing is followed from row to row. A new variant of a variant must
 * therefore be added to the rows of the lines above it too. The relation runs one way: Dudul
 * counts as Basas, but Basas does not count as Dudul.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductVariants.h"

#include "morv/core/Strings.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {

namespace {

// The Fenin row fills all ten places, so one more variant there needs a larger number; the
// compiler rejects an eleventh initialiser.
const int maxVariants = 10;

// Each line with all of its variants, direct and indirect. Lines without a row
// have no variants.
struct VariantRow {
    const std::string* line;
    // Places that a row leaves out are null, and the look-up skips them.
    const std::string* variants[maxVariants];
};

const VariantRow variantRows[] = {
    {&products::Basas, {&products::Bifon, &products::Dudul, &products::Gukes, &products::Pitun, &products::Zomal}},
    {&products::Bofan, {&products::Lobos, &products::Nobis}},
    {&products::Dabon, {&products::Golvu, &products::Meges, &products::Zunen}},
    {&products::Daran, {&products::Vupin}},
    {&products::Datur, {&products::Mukik, &products::Vozik}},
    {&products::Dopin, {&products::Vamel}},
    {&products::Dudul, {&products::Gukes}},
    {&products::Fenin, {&products::Fatan, &products::Futes, &products::Kakar, &products::Lorok, &products::Segos, &products::Vomus, &products::Zibuk, &products::Zonun, &products::Zozal, &products::Zupen}},
    {&products::Fodir, {&products::Dikik, &products::Fotek, &products::Nevun, &products::Pikin, &products::Ropur, &products::Voves}},
    {&products::Funir, {&products::Fiven, &products::Tazir}},
    {&products::Kakar, {&products::Fatan, &products::Segos, &products::Zonun, &products::Zupen}},
    {&products::Kodas, {&products::Dapul, &products::Letus, &products::Tugul}},
    {&products::Kunek, {&products::Retal}},
    {&products::Lemal, {&products::Lovul, &products::Sogur}},
    {&products::Limuk, {&products::Zugun}},
    {&products::Mesin, {&products::Fazos}},
    {&products::Mifas, {&products::Basas, &products::Bifon, &products::Dudul, &products::Gukes, &products::Pitun, &products::Zomal}},
    {&products::Nakol, {&products::Togok}},
    {&products::Niton, {&products::Mutes, &products::Viban, &products::Zikok}},
    {&products::Pikin, {&products::Fotek}},
    {&products::Pikor, {&products::Deval}},
    {&products::Pitun, {&products::Bifon}},
    {&products::Resir, {&products::Vepan}},
    {&products::Segos, {&products::Fatan}},
    {&products::Tazeb, {&products::Dolis}},
    {&products::Tibin, {&products::Goval, &products::Mupus, &products::Pakwe}},
    {&products::Vebak, {&products::Kidas, &products::Valus}},
    {&products::Vital, {&products::Gakuk, &products::Tamos, &products::Vones}},
    {&products::Vitis, {&products::Bukar, &products::Falon, &products::Kokuk, &products::Zemra}},
    {&products::Vogak, {&products::Minos}},
    {&products::Vozik, {&products::Mukik}},
};

}  // namespace

bool isLineOrVariant(const std::string& product, const std::string& line) {
    // The line itself is tested first, so a line without a row still matches its own name.
    if (core::strings::equals(product, line, true)) {
        return true;
    }
    for (const VariantRow& row : variantRows) {
        // The row is found by the exact spelling of `line`, while the product is compared with
        // letter case ignored.
        if (*row.line != line) {
            continue;
        }
        for (const std::string* variant : row.variants) {
            if (variant && core::strings::equals(product, *variant, true)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
