/*
 * Copies, swaps and converts raw bytes without keeping any state. The little-endian readers and
 * writers work byte by byte, so neither the host's byte order nor alignment affects them. They are
 * given no buffer length: the caller must ensure that the offset plus the width of the value fits.
 */
#include "morv/core/Memory.h"

#include "morv/core/GlobalLogging.h"
#include "morv/core/Payload.h"

#include <cerrno>
#include <cstring>

// Nothing is copied on error. Copying 8 bytes into 4 logs a fatal record and returns ERANGE, or
// EINVAL when a pointer is null as well. The regions must not overlap, because memcpy does the
// work.
int memCopy(void* destination, size_t destinationSize, const void* source, size_t sourceSize) {
    if (sourceSize > destinationSize) {
        MORV_LOG(fatal) << "Invalid call to memCopy: source size (" << sourceSize
                        << ") is greater than destination size (" << destinationSize << ")";
        return (destination == nullptr || source == nullptr) ? EINVAL : ERANGE;
    }
    if (destination == nullptr || source == nullptr) {
        return EINVAL;
    }
    if (sourceSize > 0) {
        std::memcpy(destination, source, sourceSize);
    }
    return 0;
}

namespace morv {
namespace core {

namespace {

// Characters outside '!' to 'z' become spaces, including zero bytes, '{', '~' and those from 0x80
// up.
char identifyCharacter(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (u < '!' || u > 'z') ? ' ' : c;
}

}  // namespace

void swapIdentifyString(char* text, uint32_t length) {
    if (text == nullptr) {
        return;
    }
    // "BADC" becomes "ABCD". With an odd length the last character is neither swapped nor
    // filtered: length 5 handles the pairs at 0 and 2. Writing the test as i + 1 avoids the
    // wrap-around of length - 1 at zero.
    for (uint32_t i = 0; i + 1 < length; i += 2) {
        char first = identifyCharacter(text[i]);
        char second = identifyCharacter(text[i + 1]);
        text[i] = second;
        text[i + 1] = first;
    }
}

void swapIdentifyString(std::string& text) {
    if (text.empty()) {
        return;
    }
    uint32_t length = static_cast<uint32_t>(text.size());
    Payload buffer(text.data(), length);
    // A payload of another size means the copy is not usable, and the text stays as it was.
    if (buffer.getSize() != length) {
        return;
    }
    swapIdentifyString(reinterpret_cast<char*>(buffer.getData()), length);
    text.assign(reinterpret_cast<const char*>(buffer.getData()), length);
}

void reverseBytes(void* data, size_t length) {
    uint8_t* bytes = static_cast<uint8_t*>(data);
    // Swaps from both ends inwards; the middle byte of an odd length stays in place.
    for (size_t i = 0; i < length / 2; ++i) {
        uint8_t held = bytes[i];
        bytes[i] = bytes[length - 1 - i];
        bytes[length - 1 - i] = held;
    }
}

uint32_t swapBytes32(uint32_t value) {
    return __builtin_bswap32(value);
}

uint64_t swapBytes64(uint64_t value) {
    return __builtin_bswap64(value);
}

uint16_t readLittleEndian16(const uint8_t* data, uint32_t offset) {
    return static_cast<uint16_t>(data[offset] | (data[offset + 1] << 8));
}

// Unlike its neighbours, this reads in the host's byte order; memcpy permits an unaligned offset.
uint16_t readUint16(const uint8_t* data, uint32_t offset) {
    uint16_t value;
    std::memcpy(&value, data + offset, sizeof(value));
    return value;
}

uint32_t readLittleEndian32(const uint8_t* data, uint32_t offset) {
    uint32_t value = 0;
    // Starts with the highest byte: 78 56 34 12 gives 0x12345678.
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | data[offset + i];
    }
    return value;
}

uint64_t readLittleEndian64(const uint8_t* data, uint32_t offset) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i) {
        value = (value << 8) | data[offset + i];
    }
    return value;
}

unsigned __int128 bytesToUint128(const void* data, int length) {
    // Too short an input yields all ones, which sixteen 0xFF bytes would give too. Bytes past the
    // sixteenth are ignored.
    if (length < 16) {
        return ~static_cast<unsigned __int128>(0);
    }
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    unsigned __int128 value = 0;
    for (int i = 15; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

void writeLittleEndian16(uint16_t value, uint8_t* buffer, uint32_t offset) {
    buffer[offset] = static_cast<uint8_t>(value);
    buffer[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void writeLittleEndian32(uint32_t value, uint8_t* buffer, uint32_t offset) {
    // The lowest byte goes first, so readLittleEndian32 restores the value: 0x12345678 is stored
    // as 78 56 34 12.
    for (int i = 0; i < 4; ++i) {
        buffer[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

void writeLittleEndian64(uint64_t value, uint8_t* buffer, uint32_t offset) {
    for (int i = 0; i < 8; ++i) {
        buffer[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

}  // namespace core
}  // namespace morv
