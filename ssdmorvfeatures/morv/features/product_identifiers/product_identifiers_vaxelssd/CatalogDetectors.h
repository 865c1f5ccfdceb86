#pragma once

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/Catalog.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/DetectorList.h"

// The data of every catalog detector, one object per product line (for example
// catalog::detectorKidas), defined in the files of catalog/.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

#define MORV_VAXEL_DECLARE_DETECTOR(position, line) extern const Detector detector##line;
MORV_VAXEL_DETECTOR_LIST(MORV_VAXEL_DECLARE_DETECTOR)
#undef MORV_VAXEL_DECLARE_DETECTOR

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
