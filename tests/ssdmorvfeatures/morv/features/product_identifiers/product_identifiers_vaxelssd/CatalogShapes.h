#pragma once

#include <vector>

#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogLint.h"

// The expected shape of the catalog data, one row per detector that has data,
// as the product-line descriptions give it. Each catalog part fills its own
// list; a detector whose data is filled in needs its row here. A row reads,
// for example:
//   {&products::Kokuk,
//    {{{{TestKind::modelEquals, 4, 12, 28}}, false, 0, &oems::Generic, false, Flag::none, &form_factor::U_2_15mm}},
//    0},
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace lint {

std::vector<DetectorShape> shapesPartA();
std::vector<DetectorShape> shapesPartB();
std::vector<DetectorShape> shapesPartC();
std::vector<DetectorShape> shapesPartD();
std::vector<DetectorShape> shapesPartE();

// All parts together.
std::vector<DetectorShape> catalogShapes();

// The exact model strings that two detectors may both test.
std::vector<SharedModels> sharedExactModels();

// Series texts that several detectors write as one text.
std::vector<SharedSeries> sharedSeriesTexts();

// Catalog-wide integrity: model strings two lines share and where, series
// texts they share, blocks that write the generic family text, and blocks
// built on another line's entries.
std::vector<Overlap> catalogOverlaps();
std::vector<SeriesOverlap> seriesOverlaps();
std::vector<GenericFamilyBlock> genericFamilyBlocks();
std::vector<BuiltOnEntries> builtOnEntries();

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
