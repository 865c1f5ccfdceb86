#pragma once

#include <array>
#include <cstdint>

namespace morv {
namespace commands {
namespace nvme {

// The 64-byte NVMe submission queue entry in its wire layout: dword n sits at
// byte 4n, every multi-byte field little-endian. Dwords are addressed by their
// number (0 to 15), as the command formats name them (CDW10 is dword 10).
using SubmissionEntry = std::array<uint8_t, 64>;

uint8_t readOpcode(const SubmissionEntry& entry);
void writeOpcode(SubmissionEntry& entry, uint8_t opcode);

uint32_t readDword(const SubmissionEntry& entry, unsigned dword);
void writeDword(SubmissionEntry& entry, unsigned dword, uint32_t value);

// A 64-bit field over two neighbouring dwords, the low half in `lowDword`.
uint64_t readDwordPair(const SubmissionEntry& entry, unsigned lowDword);
void writeDwordPair(SubmissionEntry& entry, unsigned lowDword, uint64_t value);

// Replaces bits high:low of a dword with the low bits of `value` (excess high
// bits are dropped) and keeps every other bit: the rule every field setter of
// the command classes follows.
void replaceBits(SubmissionEntry& entry, unsigned dword, unsigned high, unsigned low,
                 uint32_t value);
void replaceBit(SubmissionEntry& entry, unsigned dword, unsigned bit, bool value);

}  // namespace nvme
}  // namespace commands
}  // namespace morv
