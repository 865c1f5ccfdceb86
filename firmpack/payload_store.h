#pragma once

// The module's store of firmware images, looked up by key.

#include <cstddef>
#include <cstdint>
#include <string>

#include "morv/core/Status.h"

namespace firmpack {

struct PayloadEntry {
    const char* key;
    uint32_t offset;
    int32_t size;
};

// The store's table in its fixed order.
const PayloadEntry* payloadEntries();
std::size_t payloadEntryCount();
// The first byte of the image at a table position.
const uint8_t* payloadBytes(const PayloadEntry& entry);

// The image whose key equals key exactly (whole text, case matters), with
// size set to its size; none, with size unchanged, for any other key.
const uint8_t* findFirmwarePayload(const std::string& key, int32_t& size);

// Copies an image out to a caller's buffer. bufferSize is in and out: the
// capacity in, the image size out. 37 when the capacity is below the size,
// else 36 without a buffer, else 0 with the bytes copied (bytes past the image
// are left as they were). An absent image is one of size 0.
morv::core::Status copyFirmwarePayload(const uint8_t* image, int32_t size, uint8_t* buffer, uint32_t* bufferSize);

}  // namespace firmpack
