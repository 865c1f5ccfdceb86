#pragma once

#include <cstddef>
#include <memory>

#include "morv/core/Clonable.h"
#include "morv/core/Device.h"
#include "morv/core/ProductIdentifier.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/Catalog.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/DetectorList.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {

// Decides whether a device is a Vaxel drive and which product line it is, and
// adds the capability flags and drive facts that the features read. Holds no
// state: every instance behaves the same.
class ProductIdentifier : public core::Clonable<ProductIdentifier, core::ProductIdentifier> {
public:
    ProductIdentifier();
    ~ProductIdentifier() override;

    // The catalog, then (for drives it did not name) the client drive and
    // serial-number decoders, then the post-detection rules. Always succeeds;
    // everything it learns goes into the device's attributes.
    core::Status identify(core::Device& device) override;

    // Client NVMe drives that the catalog does not know by model: one
    // vendor-unique read, a signature check and a product code built from the
    // reply and the capacity. Writes nothing unless every step holds.
    static void detectClientSSDs(core::Device& device);
    // Older SATA lines known by the layout of an 18-character serial number.
    static void detectSerialNumber(core::Device& device);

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
