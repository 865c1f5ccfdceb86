/*
 * Pins the printed and XML forms of a command, down to the spacing. The text is built from the
 * command name, a hex dump of the entry, the decoded dwords and the flags, and
 * dumpNvmeAdminCommand can produce the decoded part on its own. The XML form carries the same
 * entry as one hex string, followed by the transfer sizes and the queue identifier. One test
 * compares a complete text; the others look for single lines, using values whose digits reveal
 * where they came from.
 */
#include <gtest/gtest.h>

#include <string>

#include "morv/commands/nvme/AdminCommand.h"
#include "morv/commands/nvme/CommandDump.h"
#include "morv/commands/nvme/Identify.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace command_text_test {

using namespace morv::commands::nvme;

// The complete text of an untouched AdminCommand, so changing a label, a column width or a blank
// line means editing this constant. The 64 bytes fill eight lines, and their offsets are
// hexadecimal, ending at 0038 for byte 56. Zero in the 64-bit fields is printed with eight digits;
// longer values widen the column.
const char* const newAdminCommandText =
    "AdminCommand\n"
    "0000: 00 00 00 00 00 00 00 00  ........\n"
    "0008: 00 00 00 00 00 00 00 00  ........\n"
    "0010: 00 00 00 00 00 00 00 00  ........\n"
    "0018: 00 00 00 00 00 00 00 00  ........\n"
    "0020: 00 00 00 00 00 00 00 00  ........\n"
    "0028: 00 00 00 00 00 00 00 00  ........\n"
    "0030: 00 00 00 00 00 00 00 00  ........\n"
    "0038: 00 00 00 00 00 00 00 00  ........\n"
    "\n"
    "NVMe Admin Command:\n"
    "  DWord 0:           0x00000000 (0)\n"
    "    OPC:             0x00000000 (0)\n"
    "    FUSE:            0x00000000 (0)\n"
    "    Reserved:        0x00000000 (0)\n"
    "    CID:             0x00000000 (0)\n"
    "  DWord 1 (NSID):    0x00000000 (0)\n"
    "  Reserved:          0x00000000 (0)\n"
    "    DWord 2 (RSVD):  0x00000000 (0)\n"
    "    DWord 3 (RSVD):  0x00000000 (0)\n"
    "  Metadata Pointer:  0x00000000 (0)\n"
    "    DWord 4 (MPTR):  0x00000000 (0)\n"
    "    DWord 5 (MPTR):  0x00000000 (0)\n"
    "  PRP Entry 1:       0x00000000 (0)\n"
    "    DWord 6 (PRP1):  0x00000000 (0)\n"
    "    DWord 7 (PRP1):  0x00000000 (0)\n"
    "  PRP Entry 2:       0x00000000 (0)\n"
    "    DWord 8 (PRP2):  0x00000000 (0)\n"
    "    DWord 9 (PRP2):  0x00000000 (0)\n"
    "  DWord 10 (NDP):    0x00000000 (0)\n"
    "  DWord 11 (NDM):    0x00000000 (0)\n"
    "  DWord 12:          0x00000000 (0)\n"
    "  DWord 13:          0x00000000 (0)\n"
    "  DWord 14:          0x00000000 (0)\n"
    "  DWord 15:          0x00000000 (0)\n"
    "\n"
    "Flags:\n"
    "  Data In   (From Drive)    : False\n"
    "  Data Out    (To Drive)    : False\n"
    "  Data None                 : True\n"
    "  Data Bi   (In and Out)    : False\n"
    "  Admin                     : True\n"
    "  Asynchronous              : False\n";

// Newlines on both sides force a whole-line match, so extra text before or after is not accepted.
// The very first line of a text has no newline before it and can never be found this way.
bool hasLine(const std::string& text, const std::string& line) {
    return text.find("\n" + line + "\n") != std::string::npos;
}

TEST(NvmeCommandText, NewAdminCommandShowsZerosAndItsTwoFlags) {
    EXPECT_EQ(AdminCommand().toString(), newAdminCommandText);
}

// Byte 1 is 0xC3, binary 11000011: its low two bits give FUSE 3 and the upper six give 0x30, or
// 48. Bytes 2 and 3 form the little-endian CID 0x1234. The bytes are written straight into the
// entry to fill all four sub-fields.
TEST(NvmeCommandText, DwordZeroSubLinesSplitTheFirstBytes) {
    AdminCommand command;
    command.setOpcode(0x06);
    command.getMutableNvmeCmd()[1] = 0xC3;
    command.getMutableNvmeCmd()[2] = 0x34;
    command.getMutableNvmeCmd()[3] = 0x12;
    const std::string dump = dumpNvmeAdminCommand(command.getNvmeCmd());
    EXPECT_TRUE(hasLine(dump, "  DWord 0:           0x1234C306 (305447686)")) << dump;
    EXPECT_TRUE(hasLine(dump, "    OPC:             0x00000006 (6)")) << dump;
    EXPECT_TRUE(hasLine(dump, "    FUSE:            0x00000003 (3)")) << dump;
    EXPECT_TRUE(hasLine(dump, "    Reserved:        0x00000030 (48)")) << dump;
    EXPECT_TRUE(hasLine(dump, "    CID:             0x00001234 (4660)")) << dump;
}

// A 64-bit value appears once with 16 digits and then as two dwords, low half first. The all-ones
// values check that decimals are printed unsigned and not as -1.
TEST(NvmeCommandText, WideFieldsShowAllDigitsThenBothHalves) {
    AdminCommand command;
    command.setPrpEntry1(0x123456789ABCDEF0ull);
    command.setMetadataPointer(0xFFFFFFFFFFFFFFFFull);
    command.setDword11(0xFFFFFFFF);
    const std::string text = command.toString();
    EXPECT_TRUE(hasLine(text, "  PRP Entry 1:       0x123456789ABCDEF0 (1311768467463790320)"));
    EXPECT_TRUE(hasLine(text, "    DWord 6 (PRP1):  0x9ABCDEF0 (2596069104)"));
    EXPECT_TRUE(hasLine(text, "    DWord 7 (PRP1):  0x12345678 (305419896)"));
    EXPECT_TRUE(hasLine(text, "  Metadata Pointer:  0xFFFFFFFFFFFFFFFF (18446744073709551615)"));
    EXPECT_TRUE(hasLine(text, "  DWord 11 (NDM):    0xFFFFFFFF (4294967295)"));
}

TEST(NvmeCommandText, HexDumpShowsTheEntryEightBytesALine) {
    Identify identify;
    identify.setNamespaceId(0x41424344);
    const std::string text = identify.toString();
    // Searching backwards from position 0 can match only at the very start, which hasLine cannot
    // check. The namespace identifier is stored low byte first, so 0x41424344 reads 44 43 42 41,
    // or DCBA in ASCII, and unprintable bytes appear as dots.
    EXPECT_EQ(text.rfind("Identify\n0000: 06 00 00 00 44 43 42 41  ....DCBA\n", 0), 0u) << text;
    EXPECT_TRUE(hasLine(text, "  DWord 1 (NSID):    0x41424344 (1094861636)"));
    EXPECT_TRUE(hasLine(text, "  Data In   (From Drive)    : True"));
}

TEST(NvmeCommandXml, FourPropertiesWithTheEntryFirst) {
    Identify identify;
    identify.setCns(1);
    std::unique_ptr<morv::core::xml::XmlObject> xml = identify.toXml();
    EXPECT_EQ(xml->getAttribute("category"), "command");
    EXPECT_EQ(xml->getAttribute("name"), "Identify");
    EXPECT_EQ(xml->getAttribute("type"), "NVME");
    // This has to stop the test on failure, because the code below indexes properties 0 to 3.
    ASSERT_EQ(xml->properties.size(), 4u);

    const morv::core::xml::XmlProperty& entry = *xml->properties[0];
    EXPECT_EQ(entry.getAttribute("name"), "nvmeCmd");
    EXPECT_EQ(entry.getAttribute("category"), "payload");
    EXPECT_EQ(entry.getAttribute("type"), "bytepointer");
    EXPECT_EQ(entry.getAttribute("size"), "64");
    // Two digits per byte make 2 + 78 + 2 + 46 = 128 digits for 64 bytes. The 01 follows 80
    // digits, which puts it at byte 40, the start of dword 10, where setCns writes.
    EXPECT_EQ(entry.getAttribute("value"),
              "06" + std::string(78, '0') + "01" + std::string(46, '0'));

    struct Expected {
        const char* name;
        const char* type;
        const char* value;
        const char* size;
    };
    const Expected numbers[] = {
        {"transferBlocks", "uint32", "0", "4"},
        {"transferBytes", "uint64", "4096", "8"},
        {"submissionQueueId", "uint16", "0", "2"},
    };
    // Index i + 1 skips the entry property, so the order of the expected rows has to follow the
    // order of the properties.
    for (size_t i = 0; i < 3; ++i) {
        const morv::core::xml::XmlProperty& property = *xml->properties[i + 1];
        EXPECT_EQ(property.getAttribute("name"), numbers[i].name);
        EXPECT_EQ(property.getAttribute("displayName"), numbers[i].name);
        EXPECT_EQ(property.getAttribute("category"), "attribute");
        EXPECT_EQ(property.getAttribute("type"), numbers[i].type);
        EXPECT_EQ(property.getAttribute("value"), numbers[i].value);
        EXPECT_EQ(property.getAttribute("size"), numbers[i].size);
    }
}

}  // namespace command_text_test
