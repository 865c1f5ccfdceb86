#pragma once

// The synthetic images the firmware module carries. They are test data,
// never firmware: every image starts with "NOT FIRMWARE". The build's
// generator and the tests share this one byte function, so any image can be
// recomputed from its key and index.

#include <cstdint>
#include <string>
#include <vector>

namespace firmpack {

constexpr int32_t payloadBaseSize = 256000;
constexpr int32_t payloadSizeStep = 512;
constexpr std::size_t payloadHeaderSize = 512;
constexpr char payloadMarker[] = "NOT FIRMWARE";

// The size of the image at this position of the store: 256,000 + 512 * index.
int32_t payloadImageSize(int index);

// The bytes of the image stored under key at position index: the marker,
// then key, index and size in ASCII, zero-padded to byte 512, then a
// pseudo-random stream seeded from the key.
std::vector<uint8_t> payloadImage(const std::string& key, int index);

}  // namespace firmpack
