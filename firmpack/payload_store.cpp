/*
 * Finds a firmware image by key and copies it into a caller's buffer. The table gives each image's
 * offset and size within one block of bytes linked into the module, so lookups return pointers
 * into that block and allocate nothing for the image.
 */
#include "payload_store.h"

#include <cstring>

extern "C" {
// Laid down by payloads.S from the generated payloads.bin.
__attribute__((visibility("hidden"))) extern const uint8_t firmpack_payload_bytes[];
}

namespace firmpack {

namespace {

const PayloadEntry entries[] = {
#include "payload_table.inc"
};

}  // namespace

const PayloadEntry* payloadEntries() { return entries; }

std::size_t payloadEntryCount() { return sizeof(entries) / sizeof(entries[0]); }

const uint8_t* payloadBytes(const PayloadEntry& entry) { return firmpack_payload_bytes + entry.offset; }

const uint8_t* findFirmwarePayload(const std::string& key, int32_t& size) {
    for (const PayloadEntry& entry : entries) {
        if (key == entry.key) {
            size = entry.size;
            return payloadBytes(entry);
        }
    }
    return nullptr;
}

morv::core::Status copyFirmwarePayload(const uint8_t* image, int32_t size, uint8_t* buffer, uint32_t* bufferSize) {
    const uint32_t capacity = *bufferSize;
    const uint32_t needed = size > 0 ? static_cast<uint32_t>(size) : 0;
    *bufferSize = needed;
    // The needed size is already stored at this point, so a caller can ask for it with capacity 0
    // and no buffer: a 256,000-byte image reports 256000 and a buffer that is too small.
    if (capacity < needed) {
        return morv::core::status::providedBufferNotLargeEnough();
    }
    if (buffer == nullptr) {
        return morv::core::status::invalidArguments();
    }
    if (needed > 0 && image != nullptr) {
        std::memcpy(buffer, image, needed);
    }
    return morv::core::status::completedSuccessfully();
}

}  // namespace firmpack
