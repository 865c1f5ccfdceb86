// A firmware module for the module search tests, built once per variant with
// compile definitions that choose what it reports:
//   FTM_NAME             the mapping's Destination, naming the variant
//   FTM_DESTINATION      the mapping's Destination instead of FTM_NAME
//   FTM_DATE             configuration Date (absent when undefined)
//   FTM_MODULE_TYPE      configuration ModuleType; FTM_MODULE_TYPE_EMPTY stores
//                        it without a value; undefined leaves it out
//   FTM_AUDIENCE         configuration Audience (absent when undefined)
//   FTM_STATUS           mapping Status
//   FTM_PACKAGE          mapping Package, keys joined by "~"
//   FTM_PPID, FTM_CUSTOM_MESSAGE   optional mapping entries
//   FTM_MAPPING_SIZE     the mapping answer claims at least this many bytes
//   FTM_MAPPING_ALWAYS_37   the mapping export never answers
//   FTM_NO_MAPPING_EXPORT   the mapping export is missing
// Images: the key "IMG<n>" names an image of n bytes (byte i = (i * 7 + n) mod
// 256), and so does "IMG<n>.<tag>", a key of its own with the same bytes.
// "SHORT<n>" announces that image and writes short: it asks for n bytes,
// then writes only the first 100 of them (all when n is smaller) and still
// reports n. Any other key names an image of 0 bytes. Each call is recorded,
// and FtmCall* export the record.
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Strings.h"
#include "morv/core/XmlConversions.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#define FTM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using morv::core::Property;
using morv::core::PropertyMap;
namespace types = morv::core::property_types;

struct Call {
    uint64_t capacity;
    bool hadBuffer;
};

// 0 configuration, 1 mapping, 2 image.
std::vector<Call> calls[3];

std::string document(const PropertyMap& map) {
    return morv::core::xml::toXmlText(*morv::core::xml::propertiesToXmlObject(map));
}

int copyOut(const std::string& text, uint64_t needed, char* buffer, uint64_t* size) {
    if (buffer == nullptr || size == nullptr) {
        return 36;
    }
    if (*size < needed) {
        *size = needed;
        return 37;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    *size = needed;
    return 0;
}

}  // namespace

FTM_EXPORT int GetFirmwareConfigurationAttributes(const char*, uint32_t, char* buffer, uint64_t* size) {
    calls[0].push_back({size ? *size : 0, buffer != nullptr});
    PropertyMap configuration;
#ifdef FTM_DATE
    morv::core::setProperty(configuration, Property(Property("Date", "Date", types::uint64()), uint64_t(FTM_DATE)));
#endif
#if defined(FTM_MODULE_TYPE)
    morv::core::setProperty(configuration,
                            Property(Property("ModuleType", "Module Type", types::uint8()), uint8_t(FTM_MODULE_TYPE)));
#elif defined(FTM_MODULE_TYPE_EMPTY)
    morv::core::setProperty(configuration, Property("ModuleType", "Module Type", types::uint8()));
#endif
#ifdef FTM_AUDIENCE
    morv::core::setProperty(configuration,
                            Property(Property("Audience", "Audience", types::string()), std::string(FTM_AUDIENCE)));
#endif
    morv::core::setProperty(configuration, Property(Property("Version", "Version", types::string()), "1.0.0"));
    std::string text = document(configuration);
    return copyOut(text, text.size() + 1, buffer, size);
}

#ifndef FTM_NO_MAPPING_EXPORT
FTM_EXPORT int GetTargetFirmwareMappingAttributes(const char* input, uint32_t, char* buffer, uint64_t* size) {
    calls[1].push_back({size ? *size : 0, buffer != nullptr});
    if (input == nullptr) {
        return 36;
    }
    PropertyMap mapping;
    morv::core::setProperty(mapping,
                            Property(Property("Status", "Status", types::uint64()), uint64_t(FTM_STATUS)));
#ifdef FTM_DESTINATION
    const std::string destination = FTM_DESTINATION;
#else
    const std::string destination = FTM_NAME;
#endif
    morv::core::setProperty(mapping, Property(Property("Destination", "Destination", types::string()), destination));
#ifdef FTM_PACKAGE
    morv::core::setProperty(mapping, Property(Property("Package", "Package", types::vectorOfStrings()),
                                              morv::core::strings::split(FTM_PACKAGE, "~")));
#endif
#ifdef FTM_PPID
    morv::core::setProperty(mapping, Property(Property("PPID", "PPID", types::string()), std::string(FTM_PPID)));
#endif
#ifdef FTM_CUSTOM_MESSAGE
    morv::core::setProperty(mapping, Property(Property("CustomMessage", "Custom Message", types::string()),
                                              std::string(FTM_CUSTOM_MESSAGE)));
#endif
    std::string text = document(mapping);
    uint64_t needed = text.size() + 1;
#ifdef FTM_MAPPING_SIZE
    if (needed < uint64_t(FTM_MAPPING_SIZE)) {
        needed = uint64_t(FTM_MAPPING_SIZE);
    }
#endif
#ifdef FTM_MAPPING_ALWAYS_37
    if (size) {
        *size = needed;
    }
    return 37;
#else
    return copyOut(text, needed, buffer, size);
#endif
}
#endif

FTM_EXPORT int GetTargetFirmwareBinary(const char* key, uint32_t keyLength, void* buffer, uint32_t* size) {
    calls[2].push_back({size ? *size : 0, buffer != nullptr});
    if (key == nullptr || size == nullptr) {
        return 36;
    }
    std::string name = morv::core::strings::fromCharArray(key, keyLength);
    uint32_t imageSize = 0;
    uint32_t written = 0;
    if (name.compare(0, 3, "IMG") == 0 && name.size() > 3) {
        imageSize = static_cast<uint32_t>(std::stoul(name.substr(3)));
        written = imageSize;
    } else if (name.compare(0, 5, "SHORT") == 0 && name.size() > 5) {
        imageSize = static_cast<uint32_t>(std::stoul(name.substr(5)));
        written = imageSize < 100 ? imageSize : 100;
    }
    if (*size < imageSize) {
        *size = imageSize;
        return 37;
    }
    if (buffer == nullptr) {
        *size = imageSize;
        return 36;
    }
    auto* bytes = static_cast<uint8_t*>(buffer);
    for (uint32_t index = 0; index < written; ++index) {
        bytes[index] = static_cast<uint8_t>(index * 7 + imageSize);
    }
    *size = imageSize;
    return 0;
}

// The record of calls: export 0 configuration, 1 mapping, 2 image.
FTM_EXPORT uint32_t FtmCallCount(int which) { return static_cast<uint32_t>(calls[which].size()); }
FTM_EXPORT uint64_t FtmCallCapacity(int which, uint32_t call) { return calls[which][call].capacity; }
FTM_EXPORT int FtmCallHadBuffer(int which, uint32_t call) { return calls[which][call].hadBuffer ? 1 : 0; }
