#pragma once

#include <string>

#include "morv/core/Device.h"
#include "morv/core/PropertyMap.h"

// Short helpers with which device finders, protocol identifiers, the product
// catalog and the features store and read string and boolean attributes.
namespace morv {
namespace features {
namespace product_identifiers {

// Stores the definition with the string value in the device's attribute map.
void setStringProperty(core::Device& device, const core::Property& definition, const std::string& value);

// True only when an entry is found for the definition's key (case ignored)
// and its first byte is 1, whatever its type name.
bool getBoolProperty(const core::PropertyMap& map, const core::Property& definition);

// Stores the definition with the flag (one byte, 1 or 0).
void setBoolProperty(core::PropertyMap& map, const core::Property& definition, bool value);

}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
