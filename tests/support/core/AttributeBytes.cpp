/*
 * Converts payloads, numbers and texts to one byte vector type, so that expected and stored
 * attribute values compare directly.
 */
#include "support/core/AttributeBytes.h"

namespace morv {
namespace test {

Bytes bytesOf(const core::Payload& payload) {
    if (payload.getData() == nullptr) {
        return Bytes();
    }
    return Bytes(payload.getData(), payload.getData() + payload.getSize());
}

// For example, 0x1234 with width 4 gives 34 12 00 00. Width must not exceed 8, as a shift by 64
// bits or more is undefined.
Bytes littleEndian(uint64_t value, unsigned width) {
    Bytes bytes;
    for (unsigned i = 0; i < width; ++i) {
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    return bytes;
}

// Empty text still yields one zero byte.
Bytes textBytes(const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

std::optional<Bytes> attributeBytes(const core::PropertyMap& map, const std::string& key) {
    auto found = core::findProperty(map, key);
    if (found == map.end()) {
        return std::nullopt;
    }
    // An entry without data returns an empty vector, which stays distinct from nullopt for an
    // absent key.
    return bytesOf(found->second.getValue());
}

std::map<std::string, Bytes> allAttributeBytes(const core::PropertyMap& map) {
    std::map<std::string, Bytes> all;
    for (const auto& entry : map) {
        all[entry.first] = bytesOf(entry.second.getValue());
    }
    return all;
}

}  // namespace test
}  // namespace morv
