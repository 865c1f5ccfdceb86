#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "morv/core/Property.h"

namespace morv {
namespace core {

// Attributes by key. An entry is stored under the exact text of its key but
// found, tested, measured and removed with case ignored; when two keys differ
// only in case, the case-ignoring operations see whichever comes first in the
// map's iteration order.
using PropertyMap = std::unordered_map<std::string, Property>;

// Creates the entry under the property's exact key, or overwrites all of it.
void setProperty(PropertyMap& map, const Property& property);

// The first entry whose key equals `key` with case ignored, or end(). The
// walk is linear: a map holds the attributes of one device or feature.
PropertyMap::iterator findProperty(PropertyMap& map, const std::string& key);
PropertyMap::const_iterator findProperty(const PropertyMap& map, const std::string& key);
PropertyMap::iterator findPropertyIgnoreCase(PropertyMap& map, const std::string& key);
PropertyMap::const_iterator findPropertyIgnoreCase(const PropertyMap& map, const std::string& key);

bool hasProperty(const PropertyMap& map, const Property& property);
bool hasProperty(const PropertyMap& map, const std::string& key);

// The value size of the entry found for the property's key; 0 when none.
uint32_t propertyValueSize(const PropertyMap& map, const Property& property);

// Removes the one entry found for the property's key, if any.
void erasePropertyIgnoreCase(PropertyMap& map, const Property& property);

}  // namespace core
}  // namespace morv
