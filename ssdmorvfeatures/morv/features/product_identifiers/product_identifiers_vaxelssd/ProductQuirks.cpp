/*
 * Matches a drive's Product and OEM against the rows of the quirk table and joins the quirks of
 * the rows that fit. The look-up by attributes reads both texts and passes them to the look-up by
 * strings, which walks the whole table and leaves each comparison to names(). A drive that fits no
 * row gets the empty set.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductQuirks.h"

#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/Strings.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductVariants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

namespace {

bool names(const std::string& text, const std::string& value, Naming naming) {
    switch (naming) {
        case Naming::exactly:
            return text == value;
        case Naming::ignoringCase:
            return core::strings::equals(text, value, true);
        case Naming::lineOrVariant:
            return isLineOrVariant(text, value);
        case Naming::containing:
            return core::strings::contains(text, value, true);
    }
    return false;
}

}  // namespace

Quirks quirksOf(const std::string& product, const std::string& oem) {
    Quirks quirks;
    for (const QuirkRow& row : quirkTable()) {
        // A row without an OEM fits whatever the drive's OEM is. A later row adds to the earlier
        // ones and never replaces them.
        if (names(product, *row.line, row.naming) && (row.oem == nullptr || names(oem, *row.oem, row.oemNaming))) {
            quirks |= row.quirks;
        }
    }
    return quirks;
}

Quirks quirksOf(const core::PropertyMap& drive) {
    return quirksOf(core::getPropertyString(drive, core::attributes::Product()),
                    core::getPropertyString(drive, core::attributes::OEM()));
}

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
