/*
 * Builds a property map with one entry or none.
 */
#include "support/core/SectorSizeProperties.h"

#include "morv/core/Property.h"

namespace morv {
namespace test {

core::PropertyMap sectorSize(std::optional<uint32_t> size) {
    core::PropertyMap properties;
    // Tests for presence, not value, so a size of 0 still gets an entry.
    if (size) {
        core::setProperty(properties, core::Property(core::Property("SectorSize", "Sector Size", "uint32"), *size));
    }
    return properties;
}

}  // namespace test
}  // namespace morv
