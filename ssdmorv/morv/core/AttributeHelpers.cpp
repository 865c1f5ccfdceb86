/*
 * Stores string and boolean attributes by building a property from a definition and a value, and
 * reads flags back by the definition's key.
 */
#include "morv/core/AttributeHelpers.h"

namespace morv {
namespace features {
namespace product_identifiers {

void setStringProperty(core::Device& device, const core::Property& definition, const std::string& value) {
    core::setProperty(device.getProperties(), core::Property(definition, value));
}

bool getBoolProperty(const core::PropertyMap& map, const core::Property& definition) {
    const auto entry = core::findProperty(map, definition.getKey());
    if (entry == map.end()) {
        return false;
    }
    const core::Payload& value = entry->second.getValue();
    // The size is tested first because an empty value has no first byte; a byte of 2 reads as
    // false.
    return value.getSize() > 0 && value.getData()[0] == 1;
}

void setBoolProperty(core::PropertyMap& map, const core::Property& definition, bool value) {
    core::setProperty(map, core::Property(definition, value));
}

}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
