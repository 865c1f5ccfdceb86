/*
 * Reads and patches the raw command entry byte by byte, so the layout does not depend on host byte
 * order or alignment. Pair and bit helpers all go through readDword and writeDword.
 */
#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

uint8_t readOpcode(const SubmissionEntry& entry) { return entry[0]; }

void writeOpcode(SubmissionEntry& entry, uint8_t opcode) { entry[0] = opcode; }

uint32_t readDword(const SubmissionEntry& entry, unsigned dword) {
    const unsigned offset = dword * 4;
    // Bytes are widened before shifting, as a promoted signed int could overflow at 24. Dword 16
    // starts at byte 64, where at() throws.
    return static_cast<uint32_t>(entry.at(offset)) |
           static_cast<uint32_t>(entry.at(offset + 1)) << 8 |
           static_cast<uint32_t>(entry.at(offset + 2)) << 16 |
           static_cast<uint32_t>(entry.at(offset + 3)) << 24;
}

void writeDword(SubmissionEntry& entry, unsigned dword, uint32_t value) {
    const unsigned offset = dword * 4;
    entry.at(offset) = static_cast<uint8_t>(value);
    entry.at(offset + 1) = static_cast<uint8_t>(value >> 8);
    entry.at(offset + 2) = static_cast<uint8_t>(value >> 16);
    entry.at(offset + 3) = static_cast<uint8_t>(value >> 24);
}

uint64_t readDwordPair(const SubmissionEntry& entry, unsigned lowDword) {
    return static_cast<uint64_t>(readDword(entry, lowDword)) |
           static_cast<uint64_t>(readDword(entry, lowDword + 1)) << 32;
}

// lowDword may be at most 14; with 15 the low half is stored before the high half throws.
void writeDwordPair(SubmissionEntry& entry, unsigned lowDword, uint64_t value) {
    writeDword(entry, lowDword, static_cast<uint32_t>(value));
    writeDword(entry, lowDword + 1, static_cast<uint32_t>(value >> 32));
}

void replaceBits(SubmissionEntry& entry, unsigned dword, unsigned high, unsigned low,
                 uint32_t value) {
    const unsigned width = high - low + 1;
    // Shifting a 32-bit value by 32 is undefined, so a full-width field gets its mask directly.
    const uint32_t fieldMask = width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
    const uint32_t mask = fieldMask << low;
    const uint32_t current = readDword(entry, dword);
    // For bits 15:8, value 0x1FF is cut to 0xFF and stored as 0xFF00.
    writeDword(entry, dword, (current & ~mask) | ((value & fieldMask) << low));
}

void replaceBit(SubmissionEntry& entry, unsigned dword, unsigned bit, bool value) {
    replaceBits(entry, dword, bit, bit, value ? 1u : 0u);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
