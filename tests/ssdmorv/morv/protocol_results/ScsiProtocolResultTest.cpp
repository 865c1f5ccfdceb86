/*
 * Checks how SCSI sense bytes are decoded, printed as text, written as XML and carried over to
 * clones. The SenseData tests build a buffer, often 32 bytes long through sense32, and compare the
 * getters and toString with fixed expectations; the response code in byte 0 decides which offsets
 * the getters read. The ScsiProtocolResult tests put such a buffer into a result and check the
 * text and XML wrapped around it. The dumps are compared character by character, so a change of
 * spacing, digit width or line feeds in the printing code fails here.
 */
#include "morv/protocol_results/protocol_result_scsi/ProtocolResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"
#include "morv/protocol_results/protocol_result_scsi/Constants.h"
#include "morv/protocol_results/protocol_result_scsi/SenseData.h"

namespace scsi_protocol_result_test {

using morv::core::Payload;
using morv::protocol_results::scsi::ProtocolResult;
using morv::protocol_results::scsi::SenseData;

// A 32-byte sense buffer starting with the given bytes, as the paths hand it over.
Payload sense32(std::vector<uint8_t> head) {
    // The bytes after the given ones become zero, so a test lists only those it cares about. A
    // head longer than 32 bytes would be cut.
    head.resize(32, 0);
    return Payload(head.data(), 32);
}

// Counts line feeds rather than lines: text after the last line feed would add nothing.
size_t countLines(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Both layouts keep the additional length in byte 7. Descriptor sense has key, code and qualifier
// in bytes 1, 2 and 3; fixed sense has them in bytes 2, 12 and 13.
TEST(SenseData, ResponseCodeChoosesTheFormat) {
    struct Case {
        std::vector<uint8_t> head;
        uint8_t responseCode, senseKey, asc, ascq, length;
        bool descriptor;
    };
    // The top bit of byte 0 is not part of the response code, so 0xF0 gives 0x70 and 0xF3 gives
    // 0x73. The key is the low nibble of its byte: 0xF6 gives 6. Among these rows 0x72 and 0x73
    // select the descriptor layout, while 0x00 and 0x7F fall to the fixed one. The 0x55 and 0x66
    // in bytes 12 and 13 of a 0x73 row would surface if the fixed offsets were used there.
    const Case cases[] = {
        {{0x70, 0x00, 0x05, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x24, 0x00}, 0x70, 5, 0x24, 0, 0x0A, false},
        {{0xF0, 0x00, 0x05, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x24, 0x00}, 0x70, 5, 0x24, 0, 0x0A, false},
        {{0x72, 0x0B, 0x00, 0x00, 0, 0, 0, 0x0E, 0x09, 0x0C}, 0x72, 0x0B, 0, 0, 0x0E, true},
        {{0x73, 0xF6, 0x29, 0x01, 0, 0, 0, 0x00, 0, 0, 0, 0, 0x55, 0x66}, 0x73, 6, 0x29, 0x01, 0, true},
        {{0xF3, 0x01, 0x29, 0x01}, 0x73, 1, 0x29, 0x01, 0, true},
        {{0x71, 0x00, 0xF3, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x29, 0x02}, 0x71, 3, 0x29, 0x02, 0x0A, false},
        {{0x00, 0x00, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x01}, 0x00, 2, 0x04, 0x01, 0, false},
        {{0x7F, 0x00, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x44, 0x00}, 0x7F, 0x0B, 0x44, 0, 0, false},
    };
    for (const Case& c : cases) {
        SenseData sense(sense32(c.head));
        // The raw first byte tells rows apart in a failure message even where two share a response
        // code, as 0x70 and 0xF0 do.
        SCOPED_TRACE(int(c.head[0]));
        EXPECT_EQ(sense.getResponseCode(), c.responseCode);
        EXPECT_EQ(sense.getSenseKey(), c.senseKey);
        EXPECT_EQ(sense.getAdditionalSenseCode(), c.asc);
        EXPECT_EQ(sense.getAdditionalSenseCodeQualifier(), c.ascq);
        EXPECT_EQ(sense.getAdditionalLength(), c.length);
        EXPECT_EQ(sense.isDescriptorFormat(), c.descriptor);
        const std::string text = sense.toString();
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the text begins with the title.
        EXPECT_EQ(text.rfind(c.descriptor ? "Descriptor Format Sense Data:\n"
                                          : "Fixed Format Sense Data:\n",
                             0),
                  0u);
    }
}

TEST(SenseData, FixedFormatDumpShowsEveryField) {
    // Byte 0 splits into the valid bit and 0x70. Byte 2 is 0xF5, binary 1111 0101: the upper four
    // bits print as four flags and the low nibble as key 5. Bytes 3 to 6 and 8 to 11 are read most
    // significant byte first, so 00 00 12 34 prints as 0x00001234.
    Payload bytes = sense32({0xF0, 0x11, 0xF5, 0x00, 0x00, 0x12, 0x34, 0x0A, 0xDE, 0xAD, 0xBE,
                             0xEF, 0x24, 0x01, 0x02, 0x80, 0x12, 0x34});
    const std::string text = SenseData(bytes).toString();
    const std::string dump = std::string("Fixed Format Sense Data:\n") +
                             "  Response Code:                   0x70 (112)\n"
                             "  Valid:                           0x1 (1)\n"
                             "  Obsolete:                        0x11 (17)\n"
                             "  Sense Key:                       0x5 (5)\n"
                             "  Reserved (Byte 2, Bit 4):        0x1 (1)\n"
                             "  Incorrect Length Indicator:      0x1 (1)\n"
                             "  End-of-Medium Bit:               0x1 (1)\n"
                             "  Filemark:                        0x1 (1)\n"
                             "  Information                      0x00001234 (4660)\n"
                             "  Additional Sense Length:         0x0A (10)\n"
                             "  Command Specific Information     0xDEADBEEF (3735928559)\n"
                             "  Additional Sense Code:           0x24 (36)\n"
                             "  Additional Sense Code Qualifier: 0x01 (1)\n"
                             "  Field Replaceable Unit Code:     0x02 (2)\n"
                             "  Sense Key Specific 1 (Byte 15):  0x80 (128)\n"
                             "  Sense Key Specific 2 (Byte 16):  0x12 (18)\n"
                             "  Sense Key Specific 3 (Byte 17):  0x34 (52)\n"
                             "\nRaw:\n";
    // An assertion that stops the test, because the raw part below is cut off by the length of
    // this dump and would start at the wrong place if the two differed.
    ASSERT_EQ(text.substr(0, dump.size()), dump);
    // All 32 bytes on one dump line, then the closing line feed.
    const std::string raw = text.substr(dump.size());
    EXPECT_EQ(raw.rfind("0000: F0 11 F5 00 00 12 34 0A  DE AD BE EF 24 01 02 80  12 34 00", 0), 0u);
    EXPECT_EQ(countLines(raw), 1u);
    EXPECT_EQ(raw.back(), '\n');
}

TEST(SenseData, DescriptorFormatDumpStopsAtByteSeven) {
    // Bytes 8 and 9 lie beyond the last printed field, so 0x09 and 0x0C are expected in the raw
    // dump alone.
    Payload bytes = sense32({0x72, 0x0B, 0x00, 0x00, 0, 0, 0, 0x0E, 0x09, 0x0C});
    const std::string text = SenseData(bytes).toString();
    const std::string dump = std::string("Descriptor Format Sense Data:\n") +
                             "  Response Code:                   0x72 (114)\n"
                             "  Reserved (Byte 0, 7th Bit):      0x0 (0)\n"
                             "  Sense Key:                       0xB (11)\n"
                             "  Reserved (Byte 2, 2nd Nibble):   0x0 (0)\n"
                             "  Additional Sense Code:           0x00 (0)\n"
                             "  Additional Sense Code Qualifier: 0x00 (0)\n"
                             "  Reserved (Byte 4):               0x00 (0)\n"
                             "  Reserved (Byte 5):               0x00 (0)\n"
                             "  Reserved (Byte 6):               0x00 (0)\n"
                             "  Additional Sense Length:         0x0E (14)\n"
                             "\nRaw:\n";
    ASSERT_EQ(text.substr(0, dump.size()), dump);
    EXPECT_NE(text.find("0000: 72 0B 00 00 00 00 00 0E  09 0C 00"), std::string::npos);
    // One title, ten fields, two line feeds for the blank line and the Raw heading, and one raw
    // line make 14. An added field line would change the count.
    EXPECT_EQ(countLines(text), 1u + 10u + 2u + 1u);
}

TEST(SenseData, ShortBuffersReadMissingBytesAsZero) {
    // Eight bytes: enough for a dump, which then shows zeros for the rest.
    const uint8_t eight[8] = {0x70, 0x00, 0x03, 0, 0, 0, 0, 0x0A};
    // Fixed sense keeps code and qualifier in bytes 12 and 13, past the end of this buffer, so
    // both read as 0 instead of failing.
    SenseData fixed(Payload(eight, 8));
    EXPECT_EQ(fixed.getSenseKey(), 3);
    EXPECT_EQ(fixed.getAdditionalSenseCode(), 0);
    EXPECT_EQ(fixed.getAdditionalSenseCodeQualifier(), 0);
    EXPECT_NE(fixed.toString().find("  Sense Key Specific 3 (Byte 17):  0x00 (0)\n"),
              std::string::npos);

    // Seven bytes or fewer: no field dump.
    const uint8_t three[3] = {0x72, 0x05, 0x20};
    // Key and code come from bytes 1 and 2, but byte 7 is absent and the length reads as 0. In the
    // character column 0x72 is the letter r, while 0x05 and the space 0x20 both show as a dot.
    SenseData descriptor(Payload(three, 3));
    EXPECT_EQ(descriptor.getSenseKey(), 5);
    EXPECT_EQ(descriptor.getAdditionalSenseCode(), 0x20);
    EXPECT_EQ(descriptor.getAdditionalLength(), 0);
    EXPECT_EQ(descriptor.toString(), "\nRaw:\n0000: 72 05 20  r..\n");

    // The braces matter: with round brackets this line would declare a function.
    SenseData empty{Payload()};
    EXPECT_EQ(empty.getResponseCode(), 0);
    EXPECT_EQ(empty.toString(), "\nRaw:\n\n");
}

TEST(ScsiProtocolResult, TextAndXmlOfTheSenseBuffer) {
    ProtocolResult fresh;
    EXPECT_EQ(fresh.getProtocolName(), "SCSI");
    EXPECT_EQ(fresh.getSenseBuffer().getSize(), 0u);
    // Empty sense text already ends in two line feeds and the result adds one of its own, hence
    // three at the end.
    EXPECT_EQ(fresh.toString(), "Sense Data\n\nRaw:\n\n\n");

    ProtocolResult result;
    result.setSenseBuffer(sense32({0x70, 0x00, 0x05, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x24, 0x00}));
    const std::string text = result.toString();
    EXPECT_EQ(text.rfind("Sense Data\nFixed Format Sense Data:\n", 0), 0u);
    EXPECT_NE(text.find("  Response Code:                   0x70 (112)\n"), std::string::npos);
    // The raw dump line ends with the last byte's character, then two line feeds.
    EXPECT_EQ(text.substr(text.size() - 3), ".\n\n");

    std::unique_ptr<morv::core::xml::XmlObject> xml = result.toXml();
    EXPECT_EQ(xml->getAttribute("category"), "protocolResult");
    EXPECT_EQ(xml->getAttribute("name"), "SCSI");
    ASSERT_EQ(xml->properties.size(), 1u);
    const auto& sense = *xml->properties[0];
    EXPECT_EQ(sense.getAttribute("name"), "sense");
    EXPECT_EQ(sense.getAttribute("category"), "payload");
    EXPECT_EQ(sense.getAttribute("size"), "32");
    // The value is upper-case hex without separators, so 32 bytes give 64 digits, 16 in each row
    // here. The size above is the decimal byte count.
    EXPECT_EQ(sense.getAttribute("value"),
              "700005000000000A"
              "0000000024000000"
              "0000000000000000"
              "0000000000000000");
}

TEST(ScsiProtocolResult, CloneSharesTheSenseBytes) {
    ProtocolResult result;
    Payload bytes = sense32({0x72, 0x0B});
    result.setSenseBuffer(bytes);
    std::unique_ptr<morv::core::ProtocolResult> clone(result.clone());
    EXPECT_EQ(typeid(*clone), typeid(ProtocolResult));
    // A reference cast throws on a wrong type, so the checks below cannot run on some other result
    // class.
    auto& copy = dynamic_cast<ProtocolResult&>(*clone);
    EXPECT_EQ(copy.getProtocolName(), "SCSI");
    EXPECT_EQ(copy.toString(), result.toString());
    EXPECT_EQ(copy.toXml()->properties[0]->getAttribute("value"),
              result.toXml()->properties[0]->getAttribute("value"));
    // Written through the test's own Payload after cloning: the clone must see 0x42, where a deep
    // copy would still hold 0.
    bytes[13] = 0x42;
    EXPECT_EQ(copy.getSenseBuffer()[13], 0x42);
}

// The numbers are spelled out so that a changed constant fails here. 0x09 and 0x0C are also bytes
// 8 and 9 of the descriptor samples above.
TEST(ScsiProtocolResult, ConstantsHoldTheSenseValues) {
    namespace constants = morv::protocol_results::scsi::constants;
    EXPECT_EQ(constants::SenseKey_NoSense, 0x00);
    EXPECT_EQ(constants::SenseKey_RecoveredError, 0x01);
    EXPECT_EQ(constants::SenseKey_AbortedCommand, 0x0B);
    EXPECT_EQ(constants::ResponseCode_CheckCondition, 0x70);
    EXPECT_EQ(constants::ResponseCode_CheckConditionError, 0x72);
    EXPECT_EQ(constants::ATA_DescriptorCode, 0x09);
    EXPECT_EQ(constants::ATA_AdditionalDescriptorLength, 0x0C);
    EXPECT_EQ(constants::AdditionalSenseCode_NoAdditionalSenseInformation, 0x00);
}

}  // namespace scsi_protocol_result_test
