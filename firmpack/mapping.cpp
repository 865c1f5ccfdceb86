#include "mapping.h"

#include <string>
#include <vector>

#include "morv/core/Property.h"
#include "morv/features/FeatureAttributes.h"

namespace firmpack {

namespace attributes = morv::features::attributes::firmware_update;

// No rule table yet: every drive gets the starting values of a decision, no
// source or target, an empty package and status 64 ("current firmware").
morv::core::PropertyMap mapTargetFirmware(const morv::core::PropertyMap&) {
    const std::string source;
    const std::string destination;
    const std::vector<std::string> package;
    const uint64_t status = 64;

    morv::core::PropertyMap mapping;
    morv::core::setProperty(mapping, morv::core::Property(attributes::Source(), source));
    morv::core::setProperty(mapping, morv::core::Property(attributes::Destination(), destination));
    morv::core::setProperty(mapping, morv::core::Property(attributes::Package(), package));
    morv::core::setProperty(mapping, morv::core::Property(attributes::Status(), status));
    return mapping;
}

}  // namespace firmpack
