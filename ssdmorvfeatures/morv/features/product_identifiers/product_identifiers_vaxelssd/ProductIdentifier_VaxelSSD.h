#pragma once

#include <cstddef>

#include "morv/core/Device.h"
#include "morv/core/ProductIdentifier.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/Catalog.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/DetectorList.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {

// Decides whether a device is a Vaxel drive and which product line it is.
class ProductIdentifier : public core::ProductIdentifier {
public:
    // One place of the catalog order.
    struct CatalogCall {
        int position;
        const char* name;
        void (*detect)(core::Device& device);
        const catalog::Detector* detector;
    };

    // The catalog order that detectFromCatalog walks, first call first.
    static catalog::List<CatalogCall> catalogOrder();

    // Runs every catalog detector once on the device, in catalog order; each
    // writes its line's product record when it matches, over what earlier ones
    // wrote.
    static void detectFromCatalog(core::Device& device);

#define MORV_VAXEL_DECLARE_DETECT(position, line) static void detect##line(core::Device& device);
    MORV_VAXEL_DETECTOR_LIST(MORV_VAXEL_DECLARE_DETECT)
#undef MORV_VAXEL_DECLARE_DETECT
};

}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
