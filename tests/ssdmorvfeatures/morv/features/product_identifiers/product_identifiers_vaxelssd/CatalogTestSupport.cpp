/*
 * Supplies the shared steps of the catalog data tests. expectEveryEntryGivesItsBlock walks the
 * catalog in call order, builds a device identity from the entries of the chosen detectors and
 * compares the whole catalog's record with the one the entry's block promises. Because a later
 * call can overwrite an earlier one, listedLater first rules out exact models that a later
 * detector would claim.
 */
#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogTestSupport.h"

#include <gtest/gtest.h>

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog_test {

using catalog::Block;
using catalog::Detector;
using catalog::Entry;
using catalog::TestKind;

const std::vector<std::string> nothing = catalog_records::nothing();

// Indexes without a range check, so both numbers must exist in the table.
std::string entryOf(const Detector& detector, std::size_t block, std::size_t index) {
    return blockOf(detector, block).entries.begin()[index].text;
}

namespace {

// Whether a detector after `position` lists the text as an exact model.
bool listedLater(int position, const std::string& model) {
    for (const auto& call : ProductIdentifier::catalogOrder()) {
        if (call.position <= position) {
            continue;
        }
        for (const Block& block : call.detector->blocks) {
            for (const Entry& entry : block.entries) {
                if (entry.kind == TestKind::modelEquals && model == entry.text) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

std::pair<std::size_t, std::size_t> expectEveryEntryGivesItsBlock(const std::set<int>& positions) {
    std::size_t detectors = 0;
    std::size_t entries = 0;
    for (const auto& call : ProductIdentifier::catalogOrder()) {
        // A position missing from the catalog is passed over silently; callers notice it by
        // comparing the returned detector count with the size of their set.
        if (!positions.count(call.position)) {
            continue;
        }
        ++detectors;
        for (const Block& block : call.detector->blocks) {
            for (const Entry& entry : block.entries) {
                if (entry.kind == TestKind::modelEquals && listedLater(call.position, entry.text)) {
                    continue;
                }
                // Counted only after the skip, so the total can be lower than the table size.
                ++entries;
                const auto identity = identityFor(entry);
                EXPECT_EQ(blockRecord(*call.detector, block), catalogRecord(identity.first, identity.second))
                    << call.name << " " << entry.text;
            }
        }
    }
    return {detectors, entries};
}

}  // namespace catalog_test
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
