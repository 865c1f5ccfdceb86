#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/Catalog.h"
#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogRecords.h"

// Helpers of the catalog data tests on top of catalog_records: entries picked
// from the tables and the check that every entry of some detectors gives its
// block's record through the whole catalog.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog_test {

using catalog_records::absent;
using catalog_records::blockOf;
using catalog_records::blockRecord;
using catalog_records::catalogRecord;
using catalog_records::deviceWith;
using catalog_records::identityFor;
using catalog_records::lower;
using catalog_records::record;
using catalog_records::setText;
using catalog_records::text;

// No field written.
extern const std::vector<std::string> nothing;

// The text of entry `index` of block `block` (both counted from 0).
std::string entryOf(const catalog::Detector& detector, std::size_t block, std::size_t index);

// Runs the identity of every entry of the detectors at these catalog
// positions through the whole catalog and expects its block's record. An
// exact model that a later detector also lists is left to that detector's
// tests. Returns the number of detectors and of entries checked.
std::pair<std::size_t, std::size_t> expectEveryEntryGivesItsBlock(const std::set<int>& positions);

}  // namespace catalog_test
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
