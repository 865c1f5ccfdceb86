// Entry points of the firmware module. Only caller-owned buffers cross this
// boundary; the module allocates nothing the caller must free and keeps
// nothing between calls.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "morv/core/Status.h"
#include "payload_store.h"

#define FIRMPACK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The text of a (pointer, length) argument, up to its first NUL.
std::string textArgument(const char* characters, uint32_t length) {
    if (characters == nullptr) {
        return std::string();
    }
    return std::string(characters, strnlen(characters, length));
}

}  // namespace

FIRMPACK_EXPORT int GetFirmwareConfigurationAttributes(const char*, uint32_t, char*, size_t*) {
    return morv::core::status::invalidArguments().getCode();
}

FIRMPACK_EXPORT int GetTargetFirmwareMappingAttributes(const char*, uint32_t, char*, size_t*) {
    return morv::core::status::invalidArguments().getCode();
}

FIRMPACK_EXPORT int GetTargetFirmwareBinary(const char* key, uint32_t keyLength, uint8_t* buffer,
                                            uint32_t* bufferSize) {
    if (key == nullptr || bufferSize == nullptr) {
        return morv::core::status::invalidArguments().getCode();
    }
    int32_t size = 0;
    const uint8_t* image = firmpack::findFirmwarePayload(textArgument(key, keyLength), size);
    return firmpack::copyFirmwarePayload(image, size, buffer, bufferSize).getCode();
}
