// Bounded copy, ATA identify-text repair and byte-order helpers for raw
// device data. All of them work on caller-owned memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Copies sourceSize bytes to destination and returns 0. Returns 34 (ERANGE)
// when the source does not fit, with a fatal log record, or 22 (EINVAL) when a
// pointer is missing; a refused copy writes nothing. The regions must not
// overlap.
int memCopy(void* destination, size_t destinationSize, const void* source, size_t sourceSize);

namespace morv {
namespace core {

// ATA identify text arrives with the two bytes of every 16-bit word swapped:
// swap each pair back and turn bytes outside '!'..'z' into spaces. A trailing
// odd byte is left as it is.
void swapIdentifyString(char* text, uint32_t length);
void swapIdentifyString(std::string& text);

void reverseBytes(void* data, size_t length);
uint32_t swapBytes32(uint32_t value);
uint64_t swapBytes64(uint64_t value);

// Readers and writers at byte offsets; the caller keeps them inside the buffer.
uint16_t readLittleEndian16(const uint8_t* data, uint32_t offset);
uint16_t readUint16(const uint8_t* data, uint32_t offset);
uint32_t readLittleEndian32(const uint8_t* data, uint32_t offset);
uint64_t readLittleEndian64(const uint8_t* data, uint32_t offset);
// All 128 bits set when fewer than 16 bytes are given; otherwise the first 16
// bytes, least significant first.
unsigned __int128 bytesToUint128(const void* data, int length);

void writeLittleEndian16(uint16_t value, uint8_t* buffer, uint32_t offset);
void writeLittleEndian32(uint32_t value, uint8_t* buffer, uint32_t offset);
void writeLittleEndian64(uint64_t value, uint8_t* buffer, uint32_t offset);

}  // namespace core
}  // namespace morv
