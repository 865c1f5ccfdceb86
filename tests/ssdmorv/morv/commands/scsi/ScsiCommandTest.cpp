/*
 * Checks the behaviour that SCSI commands share through their base class: copying, big-endian CDB
 * writes, bounds errors, the text dump and the XML form. Concrete commands such as WriteBuffer and
 * Inquiry show that setters update the CDB and the transfer counts together, while a probe
 * subclass drives the protected write helpers directly. The text tests mostly put raw bytes into a
 * plain Command, because the layout is chosen by CDB length. Copies made by clone() share one CDB
 * with their source, so a later write through either object reaches both.
 */
#include "morv/commands/scsi/Command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "morv/commands/scsi/GenericCommand.h"
#include "morv/commands/scsi/Inquiry.h"
#include "morv/commands/scsi/NonDataCommand.h"
#include "morv/commands/scsi/ReadCommand.h"
#include "morv/commands/scsi/WriteBuffer.h"
#include "morv/core/Payload.h"
#include "morv/core/Status.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"
#include "support/core/AttributeBytes.h"

namespace scsi_command_test {

using morv::test::bytesOf;

namespace scsi = morv::commands::scsi;
using morv::core::Payload;

// Opens the protected setter shapes so that each can be checked on its own.
class ShapeProbe : public scsi::Command {
public:
    // Allocates a zeroed CDB of the given length, so a test can compare the whole array after
    // writing just a few bytes.
    explicit ShapeProbe(uint32_t length) : Command("ShapeProbe") { createCdb(length); }
    using Command::shapeBe16;
    using Command::shapeBe24;
    using Command::shapeBe32;
    using Command::shapeBe64;
    using Command::shapeBit;
    using Command::shapeByte;
    using Command::shapeField;
    using Command::shapeLba21;
};

// Builds a payload from literal bytes so that a test can replace a CDB outright, without going
// through setters. An empty vector yields a payload of size 0, which the zero-length text case
// relies on.
Payload payloadOf(const std::vector<uint8_t>& bytes) {
    return Payload(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

// A generic command has no CDB, no direction and zero counts until a caller fills it in. Adding
// the three direction flags and expecting 0 checks them together. NonDataCommand differs in that
// it takes its name from the caller and starts with dataNone set.
TEST(ScsiCommand, GenericCommandStartsEmpty) {
    scsi::GenericCommand generic;
    EXPECT_EQ(generic.getName(), "GenericCommand");
    EXPECT_EQ(generic.getCommandSet(), "SCSI");
    EXPECT_EQ(generic.getCdb().getSize(), 0u);
    EXPECT_EQ(generic.getFlags().dataIn + generic.getFlags().dataOut + generic.getFlags().dataNone, 0);
    EXPECT_EQ(generic.getTransferBlocks(), 0u);
    EXPECT_EQ(generic.getTransferBytes(), 0u);
    EXPECT_EQ(generic.getLba(), 0u);

    scsi::NonDataCommand nonData("Anything");
    EXPECT_EQ(nonData.getName(), "Anything");
    EXPECT_EQ(nonData.getFlags().dataNone, 1);
    EXPECT_EQ(nonData.getFlags().dataIn + nonData.getFlags().dataOut, 0);
    EXPECT_EQ(nonData.getTransferBlocks(), 0u);
    EXPECT_EQ(nonData.getTransferBytes(), 0u);
}

// clone() does not preserve the concrete type: cloning an Inquiry gives an object whose exact type
// is scsi::Command, so Inquiry's own setters are not available on the result. Name, flags, counts
// and text still match the source.
TEST(ScsiCommand, CloneIsABaseCommandSharingTheCdb) {
    scsi::Inquiry inquiry;
    inquiry.setAllocationLength(128);
    std::unique_ptr<morv::core::Command> held = inquiry.clone();
    EXPECT_EQ(typeid(*held), typeid(scsi::Command));
    // clone() returns a pointer to the core command type, so the cast is needed to reach SCSI
    // members such as the CDB. The ASSERT stops the test before a null pointer could be used.
    auto* clone = dynamic_cast<scsi::Command*>(held.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->getName(), "Inquiry");
    EXPECT_EQ(clone->getCommandSet(), "SCSI");
    EXPECT_EQ(bytesOf(clone->getCdb()), bytesOf(inquiry.getCdb()));
    EXPECT_EQ(clone->getFlags().dataIn, 1);
    EXPECT_EQ(clone->getTransferBytes(), 128u);
    EXPECT_EQ(clone->toString(), inquiry.toString());

    // One CDB, two holders: a write through either is seen by the other.
    inquiry.setPageCode(0x80);
    EXPECT_EQ(clone->getCdb()[2], 0x80);
    clone->getMutableCdb()[5] = 0x11;
    EXPECT_EQ(inquiry.getCdb()[5], 0x11);
}

// Assignment must replace state, not merge it. The target therefore starts out different on
// purpose: 16 bytes instead of 10, bytes 2 to 9 filled with 0xFF, and dataIn set where the source
// has dataOut. Any leftover would fail one of the checks.
TEST(ScsiCommand, CopyFromReplacesTheWholeCdbAndEveryField) {
    scsi::WriteBuffer source;
    source.setParameterListLength(0x8000);
    source.setTransferBlocks(4);
    ShapeProbe target(16);
    target.shapeBe64(2, ~0ull);
    target.getMutableFlags().dataIn = 1;

    // The cast selects the assignment of the base class, since a WriteBuffer cannot be assigned to
    // a ShapeProbe directly. The probe keeps its own C++ type and takes over the name, CDB, flags
    // and counts.
    static_cast<scsi::Command&>(target) = source;
    EXPECT_EQ(target.getName(), "WriteBuffer");
    EXPECT_EQ(target.getCdb().getSize(), 10u);
    EXPECT_EQ(bytesOf(target.getCdb()), bytesOf(source.getCdb()));
    EXPECT_EQ(target.getFlags().dataIn, 0);
    EXPECT_EQ(target.getFlags().dataOut, 1);
    EXPECT_EQ(target.getTransferBlocks(), 4u);
    EXPECT_EQ(target.getTransferBytes(), 0x8000u);
    EXPECT_EQ(target.getLba(), 0u);
}

// The first argument of each shape is the byte index, and bits above the field's width are
// dropped.
TEST(ScsiCommand, ShapesWriteBigEndianAndCutToTheirWidth) {
    ShapeProbe probe(16);
    probe.shapeBe16(0, 0x1234);
    // 0x1234567 needs 25 bits, so the leading 0x01 is lost and 23 45 67 is stored in bytes 2 to 4.
    probe.shapeBe24(2, 0x1234567);
    probe.shapeBe32(5, 0x89ABCDEF);
    // The order of these calls matters: the 32-bit write covers bytes 5 to 8, and this one starts
    // at byte 8, so it replaces the 0xEF written there with 0x01.
    probe.shapeBe64(8, 0x0102030405060708ull);
    EXPECT_EQ(bytesOf(probe.getCdb()),
              (std::vector<uint8_t>{0x12, 0x34, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0x01, 0x02, 0x03,
                                    0x04, 0x05, 0x06, 0x07, 0x08}));

    ShapeProbe six(6);
    six.shapeByte(1, 0xE0);
    six.shapeLba21(0x3FFFFF);  // bit 21 does not fit
    EXPECT_EQ(bytesOf(six.getCdb()), (std::vector<uint8_t>{0, 0xFF, 0xFF, 0xFF, 0, 0}));
    six.shapeLba21(0);
    EXPECT_EQ(six.getCdb()[1], 0xE0);  // bits 7:5 kept

    ShapeProbe bits(2);
    // The arguments are byte index, lowest bit, width and value. 0xFF cut to three bits is 7, and
    // 7 shifted by 5 is 0xE0.
    bits.shapeField(1, 5, 3, 0xFF);
    EXPECT_EQ(bits.getCdb()[1], 0xE0);
    // Setting bit 0 turns 0xE0 into 0xE1, and clearing bit 6 (0x40) then leaves 0xA1, so both
    // calls touch just one bit.
    bits.shapeBit(1, 0, true);
    bits.shapeBit(1, 6, false);
    EXPECT_EQ(bits.getCdb()[1], 0xA1);
    // Field and bit writes change the CDB alone; counts and LBA are kept beside it and need their
    // own updates.
    EXPECT_EQ(bits.getTransferBlocks() + bits.getTransferBytes() + bits.getLba(), 0u);
}

// A setter's index is checked against the current size of the CDB, not the ten bytes the
// constructor made. Since getMutableCdb() lets callers swap in a shorter payload, the write has to
// throw a Status instead of landing outside the buffer.
TEST(ScsiCommand, SetterPastAShortenedCdbThrowsOutOfBounds) {
    scsi::WriteBuffer buffer;
    buffer.getMutableCdb() = Payload(4);
    try {
        buffer.setControl(1);
        FAIL() << "no exception";
    } catch (const morv::core::Status& status) {
        EXPECT_EQ(status, morv::core::status::requestOutBounds());
    }
}

// The closing block of the text when dataIn alone is set. It begins with the blank line that
// separates it from the last CDB line.
const char* const flagsInOnly =
    "\nFlags:\n"
    "  Data In   (From Drive)    : True\n"
    "  Data Out    (To Drive)    : False\n"
    "  Data None                 : False\n";

// Shows the full text for a command built from raw bytes. The operation code is split into a
// command code (low five bits) and a group code (top three), so 0x12 gives 0x12 and 0. In the
// dump, 0x24 prints as '$' and the bytes without a printable form as dots.
TEST(ScsiCommand, InquiryTextBreaksDownTheSixByteCdb) {
    scsi::Command inquiry("Inquiry");
    inquiry.getMutableCdb() = payloadOf({0x12, 0x00, 0x00, 0x00, 0x24, 0x00});
    inquiry.getMutableFlags().dataIn = 1;
    EXPECT_EQ(inquiry.toString(),
              std::string("Inquiry\n"
                          "0000: 12 00 00 00 24 00  ....$.\n"
                          "\n"
                          "SCSI Command Descriptor Block (Typical 6-byte CDB):\n"
                          "  CDB 0 (Op Code):     0x12 (18)\n"
                          "    Command Code:      0x12 (18)\n"
                          "    Group Code:        0x0 (0)\n"
                          "  CDB 1 (Misc/LBA):    0x00 (0)\n"
                          "    Misc CDB Info:     0x0 (0)\n"
                          "  CDB 2 (LBA):         0x00 (0)\n"
                          "  CDB 3 (LBA):         0x00 (0)\n"
                          "    Log Block Addr:    0x000000 (0)\n"
                          "  CDB 4 (Alloc Len):   0x24 (36)\n"
                          "  CDB 5 (Control):     0x00 (0)\n") +
                  flagsInOnly);
}

// Byte 1 is shared: for 0xFF the top three bits print as 7, and the low five, 0x1F, become the
// highest LBA bits. With 0x12 and 0x34 below them the address is 0x1F1234.
TEST(ScsiCommand, SixByteLbaTakesByteOneLowBits) {
    scsi::Command command("Six");
    command.getMutableCdb() = payloadOf({0x08, 0xFF, 0x12, 0x34, 0x00, 0x00});
    const std::string text = command.toString();
    EXPECT_NE(text.find("  CDB 1 (Misc/LBA):    0xFF (255)\n    Misc CDB Info:     0x7 (7)\n"),
              std::string::npos);
    EXPECT_NE(text.find("    Log Block Addr:    0x1F1234 (2036276)\n"), std::string::npos);
}

// Operation code 0x28 splits into group 1 and command code 8. Byte 1 also splits, into misc bits
// and a five-bit service action. The dump starts a new row after eight bytes. All flags print
// False although 0x28 is a read, because the text reports the flags as set and does not derive
// them from the operation code.
TEST(ScsiCommand, TenByteTextShowsServiceActionAndAllocationLength) {
    scsi::Command read("Read10");
    read.getMutableCdb() = payloadOf({0x28, 0, 0, 0, 0x10, 0, 0, 0, 0x08, 0});
    EXPECT_EQ(read.toString(),
              std::string("Read10\n"
                          "0000: 28 00 00 00 10 00 00 00  (.......\n"
                          "0008: 08 00  ..\n"
                          "\n"
                          "SCSI Command Descriptor Block (Typical 10-byte CDB):\n"
                          "  CDB 0 (Op Code):     0x28 (40)\n"
                          "    Command Code:      0x08 (8)\n"
                          "    Group Code:        0x1 (1)\n"
                          "  CDB 1 (Misc/SerAct): 0x00 (0)\n"
                          "    Misc CDB Info:     0x0 (0)\n"
                          "    Serv Action:       0x00 (0)\n"
                          "  CDB 2 (LBA):         0x00 (0)\n"
                          "  CDB 3 (LBA):         0x00 (0)\n"
                          "  CDB 4 (LBA):         0x10 (16)\n"
                          "  CDB 5 (LBA):         0x00 (0)\n"
                          "    Log Block Addr:    0x00001000 (4096)\n"
                          "  CDB 6 (Misc Info):   0x00 (0)\n"
                          "  CDB 7 (Alloc Len):   0x00 (0)\n"
                          "  CDB 8 (Alloc Len):   0x08 (8)\n"
                          "    Alloc Length:      0x0008 (8)\n"
                          "  CDB 9 (Control):     0x00 (0)\n"
                          "\nFlags:\n"
                          "  Data In   (From Drive)    : False\n"
                          "  Data Out    (To Drive)    : False\n"
                          "  Data None                 : False\n"));
}

// Cuts out the lines between the CDB header and the flags block, whatever length the header names.
// The text must contain both markers. The last field line keeps its own newline, so counting
// newlines in the result counts lines, and a text without field lines gives an empty result.
std::string fieldLines(const std::string& text) {
    const std::string header = "-byte CDB):\n";
    const size_t start = text.find(header);
    const size_t end = text.find("\nFlags:\n");
    return text.substr(start + header.size(), end - start - header.size());
}

// Compared with the ten-byte layout, the allocation length grows from two bytes to four, bytes 6
// to 9, and the misc byte moves behind it to byte 10. 0xBF in byte 1 splits into 5 and 0x1F. The
// length bytes all differ, so a wrong order would change 0x12345678.
TEST(ScsiCommand, TwelveByteTailHasAThirtyTwoBitLength) {
    scsi::Command command("Twelve");
    command.getMutableCdb() =
        payloadOf({0xA8, 0xBF, 1, 2, 3, 4, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC});
    EXPECT_EQ(fieldLines(command.toString()),
              "  CDB 0 (Op Code):     0xA8 (168)\n"
              "    Command Code:      0x08 (8)\n"
              "    Group Code:        0x5 (5)\n"
              "  CDB 1 (Misc/SerAct): 0xBF (191)\n"
              "    Misc CDB Info:     0x5 (5)\n"
              "    Serv Action:       0x1F (31)\n"
              "  CDB 2 (LBA):         0x01 (1)\n"
              "  CDB 3 (LBA):         0x02 (2)\n"
              "  CDB 4 (LBA):         0x03 (3)\n"
              "  CDB 5 (LBA):         0x04 (4)\n"
              "    Log Block Addr:    0x01020304 (16909060)\n"
              "  CDB 6 (Alloc Len):   0x12 (18)\n"
              "  CDB 7 (Alloc Len):   0x34 (52)\n"
              "  CDB 8 (Alloc Len):   0x56 (86)\n"
              "  CDB 9 (Alloc Len):   0x78 (120)\n"
              "    Alloc Length:      0x12345678 (305419896)\n"
              "  CDB 10 (Misc Info):  0x9A (154)\n"
              "  CDB 11 (Control):    0xBC (188)\n");
}

// Unlike the 10-byte and 12-byte layouts, byte 1 is repeated whole as misc info (0xBF) and no
// service action line follows. The LBA spans bytes 2 to 9, so 0x10 and 0x01 in the last two give
// 0x1001.
TEST(ScsiCommand, SixteenByteTextShowsByteOneWhole) {
    scsi::Command command("Sixteen");
    command.getMutableCdb() = payloadOf(
        {0x88, 0xBF, 0, 0, 0, 0, 0, 0, 0x10, 0x01, 0, 0, 0, 0x08, 0x0E, 0x0F});
    EXPECT_EQ(fieldLines(command.toString()),
              "  CDB 0 (Op Code):     0x88 (136)\n"
              "    Command Code:      0x08 (8)\n"
              "    Group Code:        0x4 (4)\n"
              "  CDB 1 (Misc/SerAct): 0xBF (191)\n"
              "    Misc CDB Info:     0xBF (191)\n"
              "  CDB 2 (LBA):         0x00 (0)\n"
              "  CDB 3 (LBA):         0x00 (0)\n"
              "  CDB 4 (LBA):         0x00 (0)\n"
              "  CDB 5 (LBA):         0x00 (0)\n"
              "  CDB 6 (LBA):         0x00 (0)\n"
              "  CDB 7 (LBA):         0x00 (0)\n"
              "  CDB 8 (LBA):         0x10 (16)\n"
              "  CDB 9 (LBA):         0x01 (1)\n"
              "    Log Block Addr:    0x0000000000001001 (4097)\n"
              "  CDB 10 (Alloc Len):  0x00 (0)\n"
              "  CDB 11 (Alloc Len):  0x00 (0)\n"
              "  CDB 12 (Alloc Len):  0x00 (0)\n"
              "  CDB 13 (Alloc Len):  0x08 (8)\n"
              "    Alloc Length:      0x00000008 (8)\n"
              "  CDB 14 (Misc Info):  0x0E (14)\n"
              "  CDB 15 (Control):    0x0F (15)\n");
}

TEST(ScsiCommand, ThirtyTwoByteTextFollowsTheVariableLengthFormat) {
    std::vector<uint8_t> cdb(32, 0);
    cdb[0] = 0x7F;
    cdb[1] = 0xC1;
    cdb[7] = 0x18;
    cdb[9] = 0x09;
    cdb[10] = 0xB9;  // bits 7..5 = 5, bit 4 = 1, bit 3 = 1, bits 2..0 = 1
    // Bytes 19, 27 and 31 are the last ones of the LBA (12 to 19), the misc block (20 to 27) and
    // the allocation length (28 to 31). A small value in each shows where the field ends.
    cdb[19] = 0x20;
    cdb[27] = 0x03;
    cdb[31] = 0x04;
    scsi::Command command("Read32");
    command.getMutableCdb() = payloadOf(cdb);
    const std::string lines = fieldLines(command.toString());
    // Byte 1 is the control byte in this layout, so the label used for the shorter CDBs must not
    // appear.
    EXPECT_EQ(lines.find("  CDB 1 (Misc/SerAct)"), std::string::npos);
    // Each entry spans neighbouring lines, which pins their order around a field boundary. Bytes
    // not quoted here are covered by the line count below: 32 byte lines plus 10 lines for derived
    // values make 42.
    const char* const expected[] = {
        "  CDB 0 (Op Code):     0x7F (127)\n    Command Code:      0x1F (31)\n"
        "    Group Code:        0x3 (3)\n  CDB 1 (Control):     0xC1 (193)\n"
        "  CDB 2 (CDB Info):    0x00 (0)\n",
        "  CDB 6 (CDB Info):    0x00 (0)\n  CDB 7 (Add CDB Len): 0x18 (24)\n"
        "  CDB 8 (Serv Action): 0x00 (0)\n  CDB 9 (Serv Action): 0x09 (9)\n"
        "    Service Action:    0x0009 (9)\n",
        "  CDB 10:              0xB9 (185)\n    Misc Info (Low):   0x1 (1)\n"
        "    Forced Unit Acc:   0x1 (1)\n    Disable Page Out:  0x1 (1)\n"
        "    Misc Info (high):  0x5 (5)\n  CDB 11 (Misc Info):  0x00 (0)\n"
        "  CDB 12 (LBA):        0x00 (0)\n",
        "  CDB 19 (LBA):        0x20 (32)\n    Log Block Addr:    0x0000000000000020 (32)\n"
        "  CDB 20 (Misc Info):  0x00 (0)\n",
        "  CDB 27 (Misc Info):  0x03 (3)\n    Misc CDB Info:     0x0000000000000003 (3)\n"
        "  CDB 28 (Alloc Len):  0x00 (0)\n",
        "  CDB 31 (Alloc Len):  0x04 (4)\n    Alloc Length:      0x00000004 (4)\n",
    };
    for (const char* part : expected) {
        EXPECT_NE(lines.find(part), std::string::npos) << part;
    }
    // 3 common lines + 39 of the layout.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 42);
}

// Lengths without a layout of their own fall into two groups. Below six bytes no field line is
// printed. From six up there are four: three for the operation code and one for byte 1. The case
// of 33 shows that a CDB longer than 32 bytes is not printed with the 32-byte layout.
TEST(ScsiCommand, OtherLengthsPrintTheirTrueLengthAndAFallbackLine) {
    struct Case {
        uint32_t length;
        size_t fieldLineCount;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {5, 0}, {7, 4}, {8, 4}, {11, 4}, {20, 4}, {33, 4}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(c.length, 0xAA);
        scsi::Command command("Odd");
        command.getMutableCdb() = payloadOf(bytes);
        const std::string text = command.toString();
        const std::string header = "\nSCSI Command Descriptor Block (Typical " +
                                   std::to_string(c.length) + "-byte CDB):\n";
        EXPECT_NE(text.find(header), std::string::npos) << c.length;
        const std::string lines = fieldLines(text);
        EXPECT_EQ(size_t(std::count(lines.begin(), lines.end(), '\n')), c.fieldLineCount)
            << c.length;
        if (c.fieldLineCount) {
            EXPECT_NE(lines.find("  CDB 1 (Misc/SerAct): 0xAA (170)\n"), std::string::npos);
        }
        EXPECT_NE(text.find("\nFlags:\n"), std::string::npos);
    }
    // With no bytes the dump is empty but its line break remains, which is why three newlines
    // follow the name.
    scsi::GenericCommand empty;
    EXPECT_EQ(empty.toString(),
              "GenericCommand\n\n\nSCSI Command Descriptor Block (Typical 0-byte CDB):\n"
              "\nFlags:\n"
              "  Data In   (From Drive)    : False\n"
              "  Data Out    (To Drive)    : False\n"
              "  Data None                 : False\n");
}

// The length 0x1000000 does not fit the 24-bit CDB field, so the cdb value shows zeros after 3B
// while transferBytes reports 16777216. The XML takes its counts from the stored numbers, not from
// the CDB.
TEST(ScsiCommand, XmlHoldsCdbLbaAndSizes) {
    scsi::WriteBuffer buffer;
    buffer.setParameterListLength(0x1000000);
    buffer.setTransferBlocks(3);
    std::unique_ptr<morv::core::xml::XmlObject> xml = buffer.toXml();
    EXPECT_EQ(xml->getAttribute("category"), "command");
    EXPECT_EQ(xml->getAttribute("name"), "WriteBuffer");
    EXPECT_EQ(xml->getAttribute("type"), "SCSI");
    // The checks below index this list, so its size is asserted first. The order is fixed: cdb,
    // lba, transferBlocks, transferBytes.
    ASSERT_EQ(xml->properties.size(), 4u);
    const auto& cdb = *xml->properties[0];
    EXPECT_EQ(cdb.getAttribute("name"), "cdb");
    EXPECT_EQ(cdb.getAttribute("displayName"), "payload");
    EXPECT_EQ(cdb.getAttribute("category"), "payload");
    EXPECT_EQ(cdb.getAttribute("value"), "3B000000000000000000");
    EXPECT_EQ(cdb.getAttribute("size"), "10");
    const char* const names[] = {"lba", "transferBlocks", "transferBytes"};
    const char* const types[] = {"uint64", "uint32", "uint64"};
    const char* const values[] = {"0", "3", "16777216"};
    const char* const sizes[] = {"8", "4", "8"};
    for (int i = 0; i < 3; ++i) {
        // Index 0 is the cdb property, which has different attributes, hence the offset of one.
        const auto& property = *xml->properties[i + 1];
        EXPECT_EQ(property.getAttribute("name"), names[i]);
        EXPECT_EQ(property.getAttribute("displayName"), names[i]);
        EXPECT_EQ(property.getAttribute("category"), "attribute");
        EXPECT_EQ(property.getAttribute("type"), types[i]);
        EXPECT_EQ(property.getAttribute("value"), values[i]);
        EXPECT_EQ(property.getAttribute("size"), sizes[i]);
    }

    // The command is a temporary that is gone after this statement, so the XML is read after its
    // source has been destroyed. An empty CDB still gets its property, with size 0.
    auto empty = scsi::GenericCommand().toXml();
    ASSERT_EQ(empty->properties.size(), 4u);
    EXPECT_EQ(empty->properties[0]->getAttribute("value"), "");
    EXPECT_EQ(empty->properties[0]->getAttribute("size"), "0");
}

}  // namespace scsi_command_test
