/*
 * Renders a submission entry as labelled text, one line per field with hexadecimal and decimal
 * values. The admin dump walks the entry in dword order, breaks Dword 0 into its parts, and shows
 * the 64-bit fields both whole and by halves. It reads the entry alone, with no knowledge of the
 * command's flags or type.
 */
#include "morv/commands/nvme/CommandDump.h"

#include <cstdint>

#include "morv/core/Strings.h"

namespace morv {
namespace commands {
namespace nvme {

namespace {

// One dump line: a 23-character label ending in "0x", the value in at least
// eight hexadecimal digits, then the value in decimal.
std::string line(const char* label, uint64_t value) {
    // Eight digits is a minimum, so a 64-bit value above FFFFFFFFh prints longer and pushes the
    // decimal part to the right.
    return std::string(label) + core::strings::toHexString(value, 8) + " (" +
           core::strings::toString(value) + ")\n";
}

// A 64-bit field shown whole, then as its low and high dwords.
std::string wideField(const SubmissionEntry& entry, unsigned lowDword, const char* label,
                      const char* lowLabel, const char* highLabel) {
    // A pair holding 123456000h prints that value, then 23456000h as the low dword and 1h as the
    // high one.
    const uint64_t value = readDwordPair(entry, lowDword);
    return line(label, value) + line(lowLabel, value & 0xFFFFFFFFu) + line(highLabel, value >> 32);
}

}  // namespace

std::string dumpNvmeCommandDword0(const SubmissionEntry& entry) {
    // The identifier is stored low byte first: bytes 34h and 12h give 1234h.
    const uint16_t commandId = static_cast<uint16_t>(entry[2] | entry[3] << 8);
    // Byte 1 is split in two: 41h shows FUSE as 1 and the upper six bits, shifted down, as 10h.
    return line("    OPC:             0x", entry[0]) +
           line("    FUSE:            0x", entry[1] & 0x03u) +
           line("    Reserved:        0x", entry[1] >> 2) +
           line("    CID:             0x", commandId);
}

std::string dumpNvmeAdminCommand(const SubmissionEntry& entry) {
    std::string text = "NVMe Admin Command:\n";
    text += line("  DWord 0:           0x", readDword(entry, 0));
    text += dumpNvmeCommandDword0(entry);
    text += line("  DWord 1 (NSID):    0x", readDword(entry, 1));
    // Dwords 2 to 9 are printed in pairs, so the index steps by two and each call names the lower
    // dword.
    text += wideField(entry, 2, "  Reserved:          0x", "    DWord 2 (RSVD):  0x",
                      "    DWord 3 (RSVD):  0x");
    text += wideField(entry, 4, "  Metadata Pointer:  0x", "    DWord 4 (MPTR):  0x",
                      "    DWord 5 (MPTR):  0x");
    text += wideField(entry, 6, "  PRP Entry 1:       0x", "    DWord 6 (PRP1):  0x",
                      "    DWord 7 (PRP1):  0x");
    text += wideField(entry, 8, "  PRP Entry 2:       0x", "    DWord 8 (PRP2):  0x",
                      "    DWord 9 (PRP2):  0x");
    text += line("  DWord 10 (NDP):    0x", readDword(entry, 10));
    text += line("  DWord 11 (NDM):    0x", readDword(entry, 11));
    text += line("  DWord 12:          0x", readDword(entry, 12));
    text += line("  DWord 13:          0x", readDword(entry, 13));
    text += line("  DWord 14:          0x", readDword(entry, 14));
    text += line("  DWord 15:          0x", readDword(entry, 15));
    return text;
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
