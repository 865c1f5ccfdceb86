/*
 * Checks the NVMe protocol result, which holds the raw completion queue entry and derives status,
 * text and XML from it. A full 16-byte entry prints a field breakdown followed by the raw bytes; a
 * shorter one prints the raw bytes alone and reports the general problem status. The expected
 * texts are compared literally, so they fix the column layout as well as the values. Entries are
 * built with entryOf, or as a Payload of a given size where zero bytes are wanted.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"
#include "morv/protocol_results/protocol_result_nvme/ProtocolResult.h"

namespace protocol_result_test {

using morv::core::Payload;
using morv::protocol_results::nvme::ProtocolResult;

// The payload is exactly as long as the list, which lets a test build an entry that is too short.
Payload entryOf(std::initializer_list<uint8_t> bytes) {
    Payload payload(static_cast<uint32_t>(bytes.size()));
    uint32_t i = 0;
    for (uint8_t byte : bytes) {
        payload[i++] = byte;
    }
    return payload;
}

// Text for the entry 01 00 00 00 00 00 00 00 05 00 00 00 12 00 17 02. Its status field is 0x0217:
// phase tag 1, code 0x0B, type 1. The status message starts one column to the left of the other
// values. In the raw line all 16 bytes are unprintable and show as dots.
const char* const firmwareResetEntryText =
    "Completion Queue\n"
    "Completion Queue Breakdown:\n"
    "  DWord 0:             0x00000001 (1)\n"
    "  DWord 1:             0x00000000 (0)\n"
    "  SQ Head Pointer:     0x0005     (5)\n"
    "  SQ Identifier:       0x0000     (0)\n"
    "  Command Identifier:  0x0012     (18)\n"
    "  Phase Tag:           0x1        (1)\n"
    "  Status Code:         0x0B       (11)\n"
    "  Status Code Type:    0x1        (1)\n"
    "  Status Message:     Firmware Activation Requires Conventional Reset.\n"
    "  Command Retry Delay: 0x0        (0)\n"
    "  More:                0x0        (0)\n"
    "  Do Not Retry:        0x0        (0)\n"
    "\n"
    "Raw:\n"
    "0000: 01 00 00 00 00 00 00 00  05 00 00 00 12 00 17 02  ................\n";

TEST(NvmeProtocolResult, NewResultIsEmpty) {
    ProtocolResult result;
    EXPECT_EQ(result.getProtocolName(), "NVME");
    EXPECT_EQ(result.getCompletionQueueEntry().getSize(), 0u);
    // Without an entry the breakdown and its heading are left out, and the raw dump is a single
    // empty line.
    EXPECT_EQ(result.toString(), "Completion Queue\n\nRaw:\n\n");

    std::unique_ptr<morv::core::xml::XmlObject> xml = result.toXml();
    EXPECT_EQ(xml->getAttribute("category"), "protocolResult");
    EXPECT_EQ(xml->getAttribute("name"), "NVME");
    EXPECT_EQ(xml->getAttribute("type"), "");
    ASSERT_EQ(xml->properties.size(), 1u);
    EXPECT_EQ(xml->properties[0]->getAttribute("name"), "completionQueue");
    EXPECT_EQ(xml->properties[0]->getAttribute("category"), "payload");
    EXPECT_EQ(xml->properties[0]->getAttribute("value"), "");
    EXPECT_EQ(xml->properties[0]->getAttribute("size"), "0");
}

TEST(NvmeProtocolResult, ShortEntryHasNoStatusToReport) {
    // A result that no command path filled must not read as success.
    ProtocolResult empty;
    EXPECT_EQ(empty.getStatus(), morv::core::status::nvmeCommandReportedProblem());

    ProtocolResult shortEntry;
    // All zero bytes would mean success in a full entry, but 15 of them lack the upper half of the
    // status field, so the result must be the problem status.
    shortEntry.setCompletionQueueEntry(Payload(15));
    EXPECT_EQ(shortEntry.getStatus(), morv::core::status::nvmeCommandReportedProblem());
}

TEST(NvmeProtocolResult, BreakdownOfACommandSpecificStatus) {
    ProtocolResult result;
    result.setCompletionQueueEntry(
        entryOf({0x01, 0, 0, 0, 0, 0, 0, 0, 0x05, 0, 0, 0, 0x12, 0x00, 0x17, 0x02}));
    EXPECT_EQ(result.toString(), firmwareResetEntryText);
    const morv::core::Status status = result.getStatus();
    // Type 1 maps to category 22, and code 0x0B is 11.
    EXPECT_EQ(status.getCategory(), 22);
    EXPECT_EQ(status.getCode(), 11);
}

TEST(NvmeProtocolResult, BreakdownShowsEveryFieldAtItsWidth) {
    ProtocolResult result;
    // The fields are stored lowest byte first: EF BE AD DE prints as 0xDEADBEEF. The last two
    // bytes set the whole status field, so each part shows its largest value: code 0xFF, type 7,
    // retry delay 3 and the flags 1.
    result.setCompletionQueueEntry(entryOf({0xEF, 0xBE, 0xAD, 0xDE, 0x78, 0x56, 0x34, 0x12, 0xFF,
                                            0xFF, 0x34, 0x12, 0xCD, 0xAB, 0xFF, 0xFF}));
    const std::string text = result.toString();
    // Hex digits follow the field size, eight for a dword, four for a word, two for the code and
    // one for the small parts; padding keeps the decimal column aligned for the narrower fields.
    // Each line is searched for on its own, so their order is not checked here.
    for (const char* line : {
             "  DWord 0:             0xDEADBEEF (3735928559)\n",
             "  DWord 1:             0x12345678 (305419896)\n",
             "  SQ Head Pointer:     0xFFFF     (65535)\n",
             "  SQ Identifier:       0x1234     (4660)\n",
             "  Command Identifier:  0xABCD     (43981)\n",
             "  Phase Tag:           0x1        (1)\n",
             "  Status Code:         0xFF       (255)\n",
             "  Status Code Type:    0x7        (7)\n",
             "  Status Message:     NVMe command reported a problem.\n",
             "  Command Retry Delay: 0x3        (3)\n",
             "  More:                0x1        (1)\n",
             "  Do Not Retry:        0x1        (1)\n",
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST(NvmeProtocolResult, SuccessHasNoStatusMessage) {
    ProtocolResult zero;
    // Relies on a payload made from a size alone holding zeros.
    zero.setCompletionQueueEntry(Payload(16));
    EXPECT_EQ(zero.getStatus(), morv::core::status::completedSuccessfully());
    EXPECT_EQ(zero.toString().find("Status Message"), std::string::npos);

    // Phase tag, retry delay, more and do not retry around a zero status.
    ProtocolResult flagged;
    // The status field is 0xF001: do not retry, more, retry delay 3 and the phase tag are set, but
    // code and type are 0, which still counts as success and prints no message line.
    flagged.setCompletionQueueEntry(
        entryOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0xF0}));
    EXPECT_EQ(flagged.getStatus(), morv::core::status::completedSuccessfully());
    EXPECT_EQ(flagged.toString().find("Status Message"), std::string::npos);
}

TEST(NvmeProtocolResult, ShortEntryPrintsOnlyItsRawBytes) {
    ProtocolResult result;
    // Twelve bytes, with a printable letter at each end to show that the character column follows
    // the bytes. The wider gap in the hex part comes after the eighth byte.
    result.setCompletionQueueEntry(entryOf({0x41, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x42}));
    EXPECT_EQ(
        result.toString(),
        "Completion Queue\n\nRaw:\n0000: 41 00 00 00 00 00 00 00  00 00 00 42  A..........B\n");
}

TEST(NvmeProtocolResult, CloneSharesTheEntryAndRendersTheSame) {
    ProtocolResult result;
    result.setCompletionQueueEntry(
        entryOf({0x01, 0, 0, 0, 0, 0, 0, 0, 0x05, 0, 0, 0, 0x12, 0x00, 0x17, 0x02}));
    std::unique_ptr<morv::core::ProtocolResult> clone = result.clone();
    // The static_cast below is valid only for this exact class, so a mismatch has to end the test.
    ASSERT_EQ(typeid(*clone), typeid(ProtocolResult));
    const ProtocolResult& copy = static_cast<const ProtocolResult&>(*clone);
    EXPECT_EQ(copy.getProtocolName(), "NVME");
    EXPECT_EQ(copy.toString(), result.toString());
    // Compares addresses, not contents: clone and original must point at the same bytes, so a
    // change made through one would show in the other.
    EXPECT_EQ(copy.getCompletionQueueEntry().getData(), result.getCompletionQueueEntry().getData());
    EXPECT_EQ(copy.toXml()->properties[0]->getAttribute("value"),
              "0100000000000000050000001200"
              "1702");
}

}  // namespace protocol_result_test
