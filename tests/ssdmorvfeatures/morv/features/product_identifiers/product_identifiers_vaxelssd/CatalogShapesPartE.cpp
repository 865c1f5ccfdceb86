#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogShapes.h"

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace lint {

// Catalog part E.
std::vector<DetectorShape> shapesPartE() {
    return {};
}

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
