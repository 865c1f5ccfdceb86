/*
 * Decodes a SCSI sense buffer and formats it as text. The response code is read first because it
 * selects the layout, and with it the offsets of the sense key and the additional sense codes.
 * Field reads go through byteAt, so a short buffer yields zeros. The getters return values stored
 * at construction, while the text dump reads the bytes again.
 */
#include "morv/protocol_results/protocol_result_scsi/SenseData.h"

#include "morv/core/Strings.h"

namespace morv {
namespace protocol_results {
namespace scsi {

namespace {

// A dump line: the 37-character label, the value with `digits` hexadecimal
// digits, and its decimal value.
std::string line(const char* label, uint32_t value, int digits) {
    return std::string(label) + core::strings::toHexString(value, digits) + " (" +
           core::strings::toString(value) + ")\n";
}

}  // namespace

// byteAt reads the member sense, not the parameter of the same name, so the member has to be set
// in the initializer list before the body runs.
SenseData::SenseData(const core::Payload& sense) : sense(sense) {
    // Bit 7 is not part of the response code, so 0x70 and 0xF0 both give 0x70. This must be
    // assigned before isDescriptorFormat, which tests it.
    responseCode = byteAt(0) & 0x7F;
    if (isDescriptorFormat()) {
        // Bytes 72 05 24 00 give sense key 5, additional sense code 0x24 and qualifier 0.
        senseKey = byteAt(1) & 0x0F;
        additionalSenseCode = byteAt(2);
        additionalSenseCodeQualifier = byteAt(3);
    } else {
        // The upper bits of byte 2 are flags and are masked off: 0x25 is sense key 5 with the
        // incorrect length bit set. A buffer that ends before byte 12 gives 0 for both additional
        // codes.
        senseKey = byteAt(2) & 0x0F;
        additionalSenseCode = byteAt(12);
        additionalSenseCodeQualifier = byteAt(13);
    }
    // Both formats keep the additional length in byte 7, so it needs no branch.
    additionalLength = byteAt(7);
}

bool SenseData::isDescriptorFormat() const {
    // An empty buffer has response code 0 and therefore counts as fixed format.
    return responseCode == 0x72 || responseCode == 0x73;
}

uint8_t SenseData::byteAt(uint32_t index) const {
    // Never read past the end of a short buffer: what it lacks reads as 0.
    return index < sense.getSize() ? sense.getData()[index] : 0;
}

uint32_t SenseData::bigEndian32At(uint32_t index) const {
    // The casts come before the shifts because a byte would otherwise be promoted to signed int,
    // where 0x80 << 24 does not fit. Bytes 00 01 02 03 give 0x00010203, decimal 66051.
    return (uint32_t(byteAt(index)) << 24) | (uint32_t(byteAt(index + 1)) << 16) |
           (uint32_t(byteAt(index + 2)) << 8) | byteAt(index + 3);
}

std::string SenseData::fixedFormatText() const {
    std::string text = "Fixed Format Sense Data:\n";
    text += line("  Response Code:                   0x", byteAt(0) & 0x7F, 2);
    text += line("  Valid:                           0x", byteAt(0) >> 7, 1);
    text += line("  Obsolete:                        0x", byteAt(1), 2);
    text += line("  Sense Key:                       0x", byteAt(2) & 0x0F, 1);
    // Byte 2 is taken apart bit by bit: 0xA5 prints filemark 1, end-of-medium 0, incorrect length
    // 1, reserved 0 and sense key 5.
    text += line("  Reserved (Byte 2, Bit 4):        0x", (byteAt(2) >> 4) & 1, 1);
    text += line("  Incorrect Length Indicator:      0x", (byteAt(2) >> 5) & 1, 1);
    text += line("  End-of-Medium Bit:               0x", (byteAt(2) >> 6) & 1, 1);
    text += line("  Filemark:                        0x", byteAt(2) >> 7, 1);
    // Information covers bytes 3 to 6 and the command specific field bytes 8 to 11, with the
    // length byte 7 between them.
    text += line("  Information                      0x", bigEndian32At(3), 8);
    text += line("  Additional Sense Length:         0x", byteAt(7), 2);
    text += line("  Command Specific Information     0x", bigEndian32At(8), 8);
    text += line("  Additional Sense Code:           0x", byteAt(12), 2);
    text += line("  Additional Sense Code Qualifier: 0x", byteAt(13), 2);
    text += line("  Field Replaceable Unit Code:     0x", byteAt(14), 2);
    text += line("  Sense Key Specific 1 (Byte 15):  0x", byteAt(15), 2);
    text += line("  Sense Key Specific 2 (Byte 16):  0x", byteAt(16), 2);
    text += line("  Sense Key Specific 3 (Byte 17):  0x", byteAt(17), 2);
    return text;
}

std::string SenseData::descriptorFormatText() const {
    // The descriptors after byte 7 are shown only in the raw dump.
    std::string text = "Descriptor Format Sense Data:\n";
    text += line("  Response Code:                   0x", byteAt(0) & 0x7F, 2);
    text += line("  Reserved (Byte 0, 7th Bit):      0x", byteAt(0) >> 7, 1);
    text += line("  Sense Key:                       0x", byteAt(1) & 0x0F, 1);
    text += line("  Reserved (Byte 2, 2nd Nibble):   0x", byteAt(1) >> 4, 1);
    text += line("  Additional Sense Code:           0x", byteAt(2), 2);
    text += line("  Additional Sense Code Qualifier: 0x", byteAt(3), 2);
    text += line("  Reserved (Byte 4):               0x", byteAt(4), 2);
    text += line("  Reserved (Byte 5):               0x", byteAt(5), 2);
    text += line("  Reserved (Byte 6):               0x", byteAt(6), 2);
    text += line("  Additional Sense Length:         0x", byteAt(7), 2);
    return text;
}

std::string SenseData::toString() const {
    std::string text;
    // Eight bytes are enough for every descriptor format field shown. The fixed format dump goes
    // up to byte 17, so for a buffer of 8 to 17 bytes the fields beyond its end print as 0.
    if (sense.getSize() > 7) {
        text += isDescriptorFormat() ? descriptorFormatText() : fixedFormatText();
    }
    text += "\n";
    text += "Raw:\n";
    text += core::strings::hexDump(sense, sense.getSize()) + "\n";
    return text;
}

}  // namespace scsi
}  // namespace protocol_results
}  // namespace morv
