/*
 * Defines the catalog's text constants from the same lists that the header declares them from, so
 * a name added to a list gets both.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {

// X(M2) yields a string M2 holding "M2". The header's extern declarations give these const objects
// external linkage; without them each would be local to this source.
#define MORV_VAXEL_DEFINE_CONSTANT(name) const std::string name = #name;

namespace products {
MORV_VAXEL_PRODUCT_LIST(MORV_VAXEL_DEFINE_CONSTANT)
}

namespace oems {
MORV_VAXEL_OEM_LIST(MORV_VAXEL_DEFINE_CONSTANT)
}

namespace protocols {
MORV_VAXEL_PROTOCOL_LIST(MORV_VAXEL_DEFINE_CONSTANT)
}

namespace form_factor {
MORV_VAXEL_FORM_FACTOR_LIST(MORV_VAXEL_DEFINE_CONSTANT)
}

#undef MORV_VAXEL_DEFINE_CONSTANT

}  // namespace vaxel_ssd

namespace client_ssd {
namespace products {
const std::string Lovul = "Lovul";
}
}  // namespace client_ssd

}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
