/*
 * Searches walk the whole map comparing keys with case ignored, because the map's own hash and
 * equality are exact. Insertion alone goes by the exact key. The tests for presence, the size
 * query and the removal share that one search, so on an unchanged map they settle on the same
 * entry.
 */
#include "morv/core/PropertyMap.h"

#include <algorithm>

#include "morv/core/Strings.h"

namespace morv {
namespace core {

namespace {

// Map deduces as const or non-const, so one body serves both iterator kinds.
template <typename Map>
auto findIgnoringCase(Map& map, const std::string& key) {
    return std::find_if(map.begin(), map.end(), [&key](const auto& entry) {
        return strings::equals(entry.first, key, true);
    });
}

}  // namespace

// With "Size" stored, setting "size" adds a second entry.
void setProperty(PropertyMap& map, const Property& property) { map[property.getKey()] = property; }

PropertyMap::iterator findProperty(PropertyMap& map, const std::string& key) {
    return findIgnoringCase(map, key);
}

PropertyMap::const_iterator findProperty(const PropertyMap& map, const std::string& key) {
    return findIgnoringCase(map, key);
}

PropertyMap::iterator findPropertyIgnoreCase(PropertyMap& map, const std::string& key) {
    return findIgnoringCase(map, key);
}

PropertyMap::const_iterator findPropertyIgnoreCase(const PropertyMap& map, const std::string& key) {
    return findIgnoringCase(map, key);
}

bool hasProperty(const PropertyMap& map, const Property& property) {
    return hasProperty(map, property.getKey());
}

bool hasProperty(const PropertyMap& map, const std::string& key) {
    return findProperty(map, key) != map.end();
}

uint32_t propertyValueSize(const PropertyMap& map, const Property& property) {
    const auto entry = findProperty(map, property.getKey());
    return entry == map.end() ? 0 : entry->second.getSize();
}

void erasePropertyIgnoreCase(PropertyMap& map, const Property& property) {
    const auto entry = findPropertyIgnoreCase(map, property.getKey());
    // end() must not reach erase.
    if (entry != map.end()) {
        map.erase(entry);
    }
}

}  // namespace core
}  // namespace morv
