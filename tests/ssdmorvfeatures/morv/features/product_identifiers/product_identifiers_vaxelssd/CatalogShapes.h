#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogLint.h"

// The expected shape of the catalog data, one row per detector that has data,
// as the product-line descriptions give it. Each test file of the catalog fills its own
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

// Entry groups of the rows: exact model strings, model prefixes and serial
// prefixes of a length or a length range.
inline EntryShape exact(int count, int length) { return {TestKind::modelEquals, count, length, length}; }
inline EntryShape exact(int count, int minLength, int maxLength) {
    return {TestKind::modelEquals, count, minLength, maxLength};
}
inline EntryShape prefix(int count, int length) { return {TestKind::modelPrefix, count, length, length}; }
inline EntryShape serial(int count, int length) { return {TestKind::serialPrefix, count, length, length}; }
// The same group, counting only entries without the maker's word.
inline EntryShape bare(EntryShape group) {
    group.makerWord = MakerWord::absent;
    return group;
}

// Records: generic family (0) or series N, the OEM (null: none), and the
// optional ConfigID, LSI mark and form factor.
inline BlockShape plain(std::vector<EntryShape> entries, int series, const std::string* oem) {
    return {std::move(entries), false, series, oem, false, Flag::none, nullptr};
}
inline BlockShape withLsi(std::vector<EntryShape> entries, int series, const std::string* oem,
                          bool configId = false) {
    return {std::move(entries), false, series, oem, configId, Flag::lsi, nullptr};
}
inline BlockShape withFormFactor(std::vector<EntryShape> entries, int series, const std::string* oem, bool configId,
                                 const std::string* formFactor) {
    return {std::move(entries), false, series, oem, configId, Flag::none, formFactor};
}

std::vector<DetectorShape> shapesFirstAndSmallLines();
std::vector<DetectorShape> shapesZomalToNakol();
std::vector<DetectorShape> shapesSikurToNiton();
std::vector<DetectorShape> shapesZegulToRetal();
std::vector<DetectorShape> shapesZososToPosos();

// All parts together.
std::vector<DetectorShape> catalogShapes();

// The exact model strings that two detectors may both test.
std::vector<SharedModels> sharedExactModels();

// Series texts that several detectors write as one text.
std::vector<SharedSeries> sharedSeriesTexts();

// Catalog-wide integrity: model strings two lines share and where, series
// texts they share, blocks that write the generic family text, blocks built
// on another line's entries, and series texts the serial-number decoder also
// writes.
std::vector<Overlap> catalogOverlaps();
std::vector<SeriesOverlap> seriesOverlaps();
std::vector<GenericFamilyBlock> genericFamilyBlocks();
std::vector<BuiltOnEntries> builtOnEntries();
std::vector<DecodedSeries> decodedSeries();

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
