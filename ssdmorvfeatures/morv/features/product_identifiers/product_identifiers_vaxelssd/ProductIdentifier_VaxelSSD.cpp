#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/DetectorEngine.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {

#define MORV_VAXEL_DEFINE_DETECT(position, line)                     \
    void ProductIdentifier::detect##line(core::Device& device) {     \
        catalog::runDetector(catalog::detector##line, device);       \
    }
MORV_VAXEL_DETECTOR_LIST(MORV_VAXEL_DEFINE_DETECT)
#undef MORV_VAXEL_DEFINE_DETECT

namespace {

#define MORV_VAXEL_CATALOG_CALL(position, line) \
    {position, "detect" #line, &ProductIdentifier::detect##line, &catalog::detector##line},
const ProductIdentifier::CatalogCall catalogCalls[] = {MORV_VAXEL_DETECTOR_LIST(MORV_VAXEL_CATALOG_CALL)};
#undef MORV_VAXEL_CATALOG_CALL

}  // namespace

catalog::List<ProductIdentifier::CatalogCall> ProductIdentifier::catalogOrder() { return catalog::list(catalogCalls); }

void ProductIdentifier::detectFromCatalog(core::Device& device) {
    for (const CatalogCall& call : catalogOrder()) {
        call.detect(device);
    }
}

}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
