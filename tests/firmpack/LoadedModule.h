#pragma once

// The built module loaded the way the tool loads it (by path, entry points by
// name), for tests that drive its exported functions.
#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "morv/core/PropertyMap.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlConverter.h"

namespace firmpack_test {

inline const std::string& modulePath() {
    static const std::string path = FERROW_BIN_DIR "/FirmPacks/libfirmpack.so";
    return path;
}

using DocumentFunction = int (*)(const char*, uint32_t, char*, size_t*);
using BinaryFunction = int (*)(const char*, uint32_t, void*, uint32_t*);

// The module stays loaded for the whole run, as it does in the tool; null
// when it cannot be loaded (dlerror() tells why).
inline void* module() {
    static void* handle = dlopen(modulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle;
}

template <typename F>
F entry(const char* name) {
    return reinterpret_cast<F>(dlsym(module(), name));
}

// An attribute-list document of the properties, as the tool hands them over.
inline std::string documentOf(const morv::core::PropertyMap& properties) {
    return morv::core::xml::toXmlText(*morv::core::xml::propertiesToXmlObject(properties));
}

// The properties of an attribute-list document; empty when it is unreadable.
inline morv::core::PropertyMap readDocument(const std::string& text) {
    const auto root = morv::core::xml::XmlConverter::toXml(text);
    if (!root) {
        return morv::core::PropertyMap();
    }
    return *morv::core::xml::xmlObjectToProperties(root.get());
}

}  // namespace firmpack_test
