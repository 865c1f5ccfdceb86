// The firmware module's three exports on any request, length and buffer
// size: nothing is written past the size the caller gives, and the answers
// keep to the buffer protocol (0 done, 37 with the size needed, 36 refused).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "morv/core/XmlConverter.h"

extern "C" {
int GetFirmwareConfigurationAttributes(const char* attributes, uint32_t length, char* buffer, size_t* bufferSize);
int GetTargetFirmwareMappingAttributes(const char* attributes, uint32_t length, char* buffer, size_t* bufferSize);
int GetTargetFirmwareBinary(const char* key, uint32_t keyLength, void* buffer, uint32_t* bufferSize);
}

namespace {

using morv::fuzz::check;

constexpr int done = 0;
constexpr int refused = 36;
constexpr int tooSmall = 37;

// A buffer of exactly the given size on the heap, so that a write past its
// end is caught; none for size 0 when asked.
std::unique_ptr<uint8_t[]> bufferOf(size_t size, bool none) {
    if (none) {
        return nullptr;
    }
    return std::unique_ptr<uint8_t[]>(new uint8_t[size == 0 ? 1 : size]);
}

using DocumentExport = int (*)(const char*, uint32_t, char*, size_t*);

// One document call, then (after 37) the call with the size asked for.
void documentCall(DocumentExport function, const std::string& request, uint32_t length, size_t capacity,
                  bool noBuffer) {
    auto buffer = bufferOf(capacity, noBuffer);
    size_t size = capacity;
    const int result = function(request.data(), length, reinterpret_cast<char*>(buffer.get()), &size);
    check(result == done || result == tooSmall || result == refused, "a document answer is 0, 36 or 37");
    if (result == tooSmall) {
        check(size > capacity, "37 asks for more than was given");
        const size_t needed = size;
        auto second = bufferOf(needed, false);
        size = needed;
        const int again = function(request.data(), length, reinterpret_cast<char*>(second.get()), &size);
        check(again == done, "the size asked for is enough");
        check(size == needed, "the second answer needs the same size");
        buffer = std::move(second);
    }
    if (result == done || result == tooSmall) {
        check(size >= 1, "a document ends with its NUL");
        const char* text = reinterpret_cast<const char*>(buffer.get());
        check(std::strlen(text) + 1 == size, "the size counts the document and its NUL");
        check(morv::core::xml::XmlConverter::toXml(text) != nullptr, "the answer is a document");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    morv::fuzz::FuzzInput input(data, size);
    const uint8_t selector = input.byte();
    const size_t capacity = input.u16() % 16384;
    const bool noBuffer = (selector & 0x80) != 0 && capacity == 0;
    // The length handed over may claim less than the text holds, never more.
    const uint8_t shortBy = input.byte();
    const std::string request = input.restText();
    const uint32_t length = static_cast<uint32_t>(request.size() > shortBy ? request.size() - shortBy : 0);

    switch (selector % 3) {
    case 0:
        documentCall(&GetFirmwareConfigurationAttributes, request, length, capacity, noBuffer);
        break;
    case 1:
        documentCall(&GetTargetFirmwareMappingAttributes, request, length, capacity, noBuffer);
        break;
    default: {
        auto buffer = bufferOf(capacity, noBuffer);
        uint32_t bufferSize = static_cast<uint32_t>(capacity);
        const int result = GetTargetFirmwareBinary(request.data(), length, buffer.get(), &bufferSize);
        check(result == done || result == tooSmall || result == refused, "an image answer is 0, 36 or 37");
        if (result == done) {
            check(bufferSize <= capacity, "a copied image fits the buffer");
        }
        if (result == tooSmall) {
            check(bufferSize > capacity, "37 asks for more than was given");
            std::vector<uint8_t> second(bufferSize);
            uint32_t secondSize = bufferSize;
            check(GetTargetFirmwareBinary(request.data(), length, second.data(), &secondSize) == done,
                  "the size asked for is enough");
        }
        break;
    }
    }
    return 0;
}
