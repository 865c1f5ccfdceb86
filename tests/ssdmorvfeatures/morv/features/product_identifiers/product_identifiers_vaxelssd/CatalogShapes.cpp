#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogShapes.h"

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace lint {

std::vector<DetectorShape> catalogShapes() {
    std::vector<DetectorShape> shapes;
    for (const auto& part : {shapesPartA(), shapesPartB(), shapesPartC(), shapesPartD(), shapesPartE()}) {
        shapes.insert(shapes.end(), part.begin(), part.end());
    }
    return shapes;
}

std::vector<SharedModels> sharedExactModels() {
    return {
        {&products::Falon, &products::Vitis, 1, false},
        {&products::Mifas, &products::Basas, 20, true},
        {&products::Vepan, &products::Resir, 1, false},
    };
}

std::vector<SharedSeries> sharedSeriesTexts() {
    // Each catalog part adds the groups its lines share.
    return {
        {{{&products::Sovik, 1}, {&products::Tazir, 1}, {&products::Laror, 1}}},
        {{{&products::Futes, 1}, {&products::Zibuk, 1}}},
        {{{&products::Futes, 2}, {&products::Fenin, 3}, {&products::Zibuk, 2}}},
        {{{&products::Falon, 1}, {&products::Vitis, 2}}},
        {{{&products::Vepan, 1}, {&products::Resir, 3}}},
        {{{&products::Dudul, 1}, {&products::Mifas, 1}, {&products::Basas, 1}, {&products::Pitun, 1}}},
        {{{&products::Fotek, 1}, {&products::Ropur, 1}}},
        {{{&products::Nakol, 1}, {&products::Bofan, 1}}},
        {{{&products::Nakol, 3}, {&products::Bofan, 2}}},
        {{{&products::Kodas, 1}, {&products::Tugul, 1}, {&products::Letus, 1}}},
        {{{&products::Funir, 1}, {&products::Fiven, 1}}},
        {{{&products::Funir, 2}, {&products::Fiven, 2}}},
        {{{&products::Gukes, 1}, {&products::Zomal, 1}, {&products::Bifon, 1}}},
    };
}

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
