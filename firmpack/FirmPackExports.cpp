// Entry points of the firmware module. Only caller-owned buffers cross this
// boundary; the module allocates nothing the caller must free and keeps
// nothing between calls.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "mapping_rules.h"
#include "morv/core/AttributeDocument.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/core/Strings.h"
#include "morv/features/firmware_update/FirmwareUpdate.h"
#include "morv/features/firmware_update/FirmwareUpdateAttributes.h"
#include "payload_store.h"

#define FIRMPACK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

namespace core = morv::core;
namespace configuration = morv::features::firmware_update::attributes;

// The module's date as yyyymmdd, its version and its audience (every OEM).
constexpr uint64_t moduleDate = 20180124;
const char* const moduleVersion = "1.0.0";
const char* const moduleAudience = "";
constexpr uint8_t moduleType = 0;

// Writes a property map as an attribute-list document into the caller's
// buffer: 37 and the size needed when it does not fit, else 0.
int copyOutDocument(const core::PropertyMap& properties, char* buffer, size_t* bufferSize) {
    uint64_t size = *bufferSize;
    const core::Status status =
        core::strings::copyToCharBuffer(core::xml::attributeDocumentText(properties), buffer, size);
    *bufferSize = static_cast<size_t>(size);
    return status.getCode();
}

}  // namespace

FIRMPACK_EXPORT int GetFirmwareConfigurationAttributes(const char*, uint32_t, char* buffer, size_t* bufferSize) {
    if (buffer == nullptr || bufferSize == nullptr) {
        return core::status::invalidArguments().getCode();
    }
    core::PropertyMap properties;
    core::setProperty(properties, core::Property(configuration::Date(), moduleDate));
    core::setProperty(properties, core::Property(configuration::Version(), std::string(moduleVersion)));
    core::setProperty(properties, core::Property(configuration::Audience(), std::string(moduleAudience)));
    core::setProperty(properties, core::Property(configuration::ModuleType(), moduleType));
    return copyOutDocument(properties, buffer, bufferSize);
}

FIRMPACK_EXPORT int GetTargetFirmwareMappingAttributes(const char* attributes, uint32_t length, char* buffer,
                                                       size_t* bufferSize) {
    if (buffer == nullptr || bufferSize == nullptr || attributes == nullptr) {
        return core::status::invalidArguments().getCode();
    }
    core::PropertyMap device;
    if (!core::xml::readAttributeDocument(core::strings::fromCharArray(attributes, length), device)) {
        return core::status::invalidArguments().getCode();
    }
    const core::PropertyMap mapping = firmpack::mapTargetFirmware(device);
    return copyOutDocument(mapping, buffer, bufferSize);
}

// The buffer is untyped, as the tool declares it: a caller calling through
// another function type than the definition's would be undefined behaviour.
FIRMPACK_EXPORT int GetTargetFirmwareBinary(const char* key, uint32_t keyLength, void* buffer, uint32_t* bufferSize) {
    if (key == nullptr || bufferSize == nullptr) {
        return core::status::invalidArguments().getCode();
    }
    int32_t size = 0;
    const uint8_t* image = firmpack::findFirmwarePayload(core::strings::fromCharArray(key, keyLength), size);
    return firmpack::copyFirmwarePayload(image, size, static_cast<uint8_t*>(buffer), bufferSize).getCode();
}

// The tool calls these through its own function types; a definition of
// another type would make every call undefined behaviour.
using Tool = morv::features::firmware_update::FirmwareUpdate;
static_assert(std::is_same<decltype(&GetFirmwareConfigurationAttributes), Tool::AttributeExport>::value,
              "the configuration export has the type the tool calls");
static_assert(std::is_same<decltype(&GetTargetFirmwareMappingAttributes), Tool::AttributeExport>::value,
              "the mapping export has the type the tool calls");
static_assert(std::is_same<decltype(&GetTargetFirmwareBinary), Tool::BinaryExport>::value,
              "the image export has the type the tool calls");
