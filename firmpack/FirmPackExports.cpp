// Entry points of the firmware module. The mapping rules and the image store
// are not in this build yet, so every request is refused as invalid.
#include <cstddef>
#include <cstdint>

#include "morv/core/Status.h"

#define FIRMPACK_EXPORT extern "C" __attribute__((visibility("default")))

FIRMPACK_EXPORT int GetFirmwareConfigurationAttributes(const char*, uint32_t, char*, size_t*) {
    return morv::core::status::invalidArguments().getCode();
}

FIRMPACK_EXPORT int GetTargetFirmwareMappingAttributes(const char*, uint32_t, char*, size_t*) {
    return morv::core::status::invalidArguments().getCode();
}

FIRMPACK_EXPORT int GetTargetFirmwareBinary(const char*, uint32_t, uint8_t*, uint32_t*) {
    return morv::core::status::invalidArguments().getCode();
}
