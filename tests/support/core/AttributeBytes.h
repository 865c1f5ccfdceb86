// Attribute values as plain byte vectors, so that tests can state the exact
// bytes (and width) an identifier stored and compare whole attribute maps.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "morv/core/Payload.h"
#include "morv/core/PropertyMap.h"

namespace morv {
namespace test {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(const core::Payload& payload);
// `width` bytes of the value, least significant first.
Bytes littleEndian(uint64_t value, unsigned width);
// A text as a string attribute stores it: its bytes and one NUL.
Bytes textBytes(const std::string& text);
// The value of the entry found for the key (case ignored); nothing when absent.
std::optional<Bytes> attributeBytes(const core::PropertyMap& map, const std::string& key);
// Every entry by its exact key.
std::map<std::string, Bytes> allAttributeBytes(const core::PropertyMap& map);

}  // namespace test
}  // namespace morv
