#pragma once

#include <string>

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstantList.h"

// The texts that the product catalog writes into a drive's attributes and that
// the identifier, the firmware update and the firmware module compare with.
// They are built before main and never change; compare them as texts.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {

#define MORV_VAXEL_DECLARE_CONSTANT(name) extern const std::string name;

namespace products {
MORV_VAXEL_PRODUCT_LIST(MORV_VAXEL_DECLARE_CONSTANT)
}

namespace oems {
MORV_VAXEL_OEM_LIST(MORV_VAXEL_DECLARE_CONSTANT)
}

namespace protocols {
MORV_VAXEL_PROTOCOL_LIST(MORV_VAXEL_DECLARE_CONSTANT)
}

namespace form_factor {
MORV_VAXEL_FORM_FACTOR_LIST(MORV_VAXEL_DECLARE_CONSTANT)
}

#undef MORV_VAXEL_DECLARE_CONSTANT

}  // namespace vaxel_ssd

namespace client_ssd {
namespace products {
// The client drive decoder's own name for the line; same value as
// vaxel_ssd::products::Lovul.
extern const std::string Lovul;
}  // namespace products
}  // namespace client_ssd

}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
