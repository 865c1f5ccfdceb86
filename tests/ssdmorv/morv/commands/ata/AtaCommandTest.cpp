/*
 * Checks the base ATA command: how the setter shapes spread one value over the current and
 * previous task files, transferBlocks and lba, and how that state comes out as text, XML, a clone
 * or an assigned copy. The shape tests reach the protected setters through ShapeProbe and compare
 * whole register sets built by makeTaskFile. The output and copy tests mainly use IdentifyDevice
 * as the 28-bit example and ReadLogExtended as the 48-bit one. Each test builds its own commands,
 * so the tests do not depend on running order.
 */
#include "morv/commands/ata/Command.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>

#include "morv/commands/ata/IdentifyDevice.h"
#include "morv/commands/ata/ReadLogExtended.h"
#include "morv/commands/ata/TaskFile.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace ata_command_test {

using morv::commands::ata::Command;
using morv::commands::ata::TaskFile;

// Opens the protected setter shapes so that each can be checked on its own.
class ShapeProbe : public Command {
public:
    // The name is only a starting value. Assigning another command through the base class replaces
    // it, which CopyFromOverwritesEveryField relies on.
    ShapeProbe() : Command("ShapeProbe") {}
    using Command::shapeBit;
    using Command::shapeCount16;
    using Command::shapeCount16T;
    using Command::shapeCount16T64K;
    using Command::shapeCount8;
    using Command::shapeCount8T;
    using Command::shapeCount8T256;
    using Command::shapeFeatureCount16T64K;
    using Command::shapeField;
    using Command::shapeLba28;
    using Command::shapeLba48;
    using Command::shapeWide16;
    using Command::shapeWide16T;
};

// Arguments follow the register order of the text dump and of the XML hex string. They all share
// one type, so two swapped arguments still compile and only show up as a failed comparison.
TaskFile makeTaskFile(uint8_t feature, uint8_t count, uint8_t lbaLow, uint8_t lbaMid,
                      uint8_t lbaHigh, uint8_t device, uint8_t command, uint8_t unused = 0) {
    TaskFile t;
    t.feature = feature;
    t.count = count;
    t.lbaLow = lbaLow;
    t.lbaMid = lbaMid;
    t.lbaHigh = lbaHigh;
    t.device = device;
    t.command = command;
    t.unused = unused;
    return t;
}

// Attributes are joined in container order, so two elements with equal attributes in a different
// order give different strings.
std::string attributesOf(const morv::core::xml::XmlElement& element) {
    std::string text;
    for (const auto& attribute : element.attributes) {
        text += attribute.first + "=" + attribute.second + ";";
    }
    return text;
}

// Flattens the object to one line for itself and one for each property, so that two XML results
// can be compared with a single string check and a mismatch prints readably. It goes one level
// deep and reads nothing but attributes.
std::string describeXml(const morv::core::xml::XmlObject& object) {
    std::string text = attributesOf(object) + "\n";
    for (const auto& property : object.properties) {
        text += attributesOf(*property) + "\n";
    }
    return text;
}

TEST(AtaCommand, NewCommandHasLbaModeDeviceAndClearPriorStickyAbort) {
    Command command("Anything");
    EXPECT_EQ(command.getCommandSet(), "ATA");
    EXPECT_EQ(command.getName(), "Anything");
    // Device starts at 0x40, which is bit 6, the LBA mode bit. The previous task file has no such
    // default, so its device register stays 0.
    EXPECT_EQ(command.getCurrentTaskFile(), makeTaskFile(0, 0, 0, 0, 0, 0x40, 0));
    EXPECT_EQ(command.getPreviousTaskFile(), TaskFile());
    const auto& flags = command.getFlags();
    // A flag that is set counts as 1, so one sum of 0 covers seven flags. On failure it tells how
    // many are set, not which ones.
    EXPECT_EQ(flags.dataIn + flags.dataOut + flags.dataNone + flags.deviceDiagnostic + flags.dma +
                  flags.extended + flags.ignoreDriverLimitations,
              0);
    EXPECT_EQ(flags.clearPriorStickyAbort, 1);
    EXPECT_EQ(command.getTransferBlocks(), 0u);
    EXPECT_EQ(command.getLba(), 0u);
}

// The shape puts bits 7:0, 15:8 and 23:16 into lbaLow, lbaMid and lbaHigh, and bits 27:24 into the
// low nibble of device. For 0x1234567 that gives 0x67, 0x45, 0x23 and 0x40 | 0x1 = 0x41.
TEST(AtaCommand, Lba28SplitsIntoRegistersAndKeepsDeviceHighNibble) {
    struct Case {
        uint32_t value;
        uint8_t deviceBefore;
        TaskFile expected;
    };
    // The old low nibble of device has to be cleared before the new one goes in: 0xEF with value 0
    // must become 0xE0, and a plain OR would leave 0xEF. The high nibble is kept even when it is
    // 0, as in 0x00 becoming 0x0A.
    const Case cases[] = {
        {0x1234567, 0x40, makeTaskFile(0, 0, 0x67, 0x45, 0x23, 0x41, 0)},
        // Bits 31:28 reach no register but stay in lba.
        {0xF1234567, 0x40, makeTaskFile(0, 0, 0x67, 0x45, 0x23, 0x41, 0)},
        {0x0FFFFFFF, 0x4A, makeTaskFile(0, 0, 0xFF, 0xFF, 0xFF, 0x4F, 0)},
        {0x0A000000, 0x00, makeTaskFile(0, 0, 0, 0, 0, 0x0A, 0)},
        {0, 0xEF, makeTaskFile(0, 0, 0, 0, 0, 0xE0, 0)},
    };
    for (const Case& c : cases) {
        ShapeProbe probe;
        // This has to come before the shape runs, because the shape merges its four bits into
        // whatever device already holds.
        probe.getMutableCurrentTaskFile().device = c.deviceBefore;
        probe.shapeLba28(c.value);
        EXPECT_EQ(probe.getCurrentTaskFile(), c.expected) << std::hex << c.value;
        EXPECT_EQ(probe.getPreviousTaskFile(), TaskFile());
        // lba records the argument as given, not the 28 bits that fit the registers.
        EXPECT_EQ(probe.getLba(), c.value);
        EXPECT_EQ(probe.getTransferBlocks(), 0u);
    }
}

TEST(AtaCommand, Lba48SplitsBetweenTheTwoTaskFiles) {
    ShapeProbe probe;
    // The low three bytes BC, 9A, 78 go to lbaLow, lbaMid, lbaHigh of the current task file and
    // the next three, 56, 34, 12, to the same registers of the previous one. The top 16 bits reach
    // no register but stay in lba. Unlike the 28-bit shape, device is not touched.
    probe.shapeLba48(0xFFFF123456789ABCull);
    EXPECT_EQ(probe.getCurrentTaskFile(), makeTaskFile(0, 0, 0xBC, 0x9A, 0x78, 0x40, 0));
    EXPECT_EQ(probe.getPreviousTaskFile(), makeTaskFile(0, 0, 0x56, 0x34, 0x12, 0, 0));
    EXPECT_EQ(probe.getLba(), 0xFFFF123456789ABCull);
}

TEST(AtaCommand, CountShapesSetCountRegistersAndTransferBlocks) {
    struct Case {
        const char* shape;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer. The 8-bit shapes narrow the value themselves, which lets all rows share one
        // signature.
        void (*apply)(ShapeProbe&, uint16_t);
        uint16_t value;
        uint8_t count;
        uint8_t previousCount;
        uint8_t feature;
        uint8_t previousFeature;
        // Needs more than 16 bits, since a count of 0 can stand for 65536 blocks.
        uint32_t transferBlocks;
    };
    // The suffix in the label tells what happens to transferBlocks. Without T it keeps the 7 set
    // beforehand, with T it takes the count unchanged, and with T256 or T64K a count of 0 becomes
    // 256 or 65536 while other values are copied. The FCOUNT16 rows write the feature registers
    // instead and leave both count registers at 0.
    const Case cases[] = {
        {"COUNT8", [](ShapeProbe& p, uint16_t v) { p.shapeCount8(uint8_t(v)); }, 0x12, 0x12, 0, 0, 0, 7},
        {"COUNT8-T", [](ShapeProbe& p, uint16_t v) { p.shapeCount8T(uint8_t(v)); }, 0x12, 0x12, 0, 0, 0, 0x12},
        {"COUNT8-T 0", [](ShapeProbe& p, uint16_t v) { p.shapeCount8T(uint8_t(v)); }, 0, 0, 0, 0, 0, 0},
        {"COUNT8-T256", [](ShapeProbe& p, uint16_t v) { p.shapeCount8T256(uint8_t(v)); }, 0, 0, 0, 0, 0, 256},
        {"COUNT8-T256 FF", [](ShapeProbe& p, uint16_t v) { p.shapeCount8T256(uint8_t(v)); }, 0xFF, 0xFF, 0, 0, 0, 255},
        {"COUNT16", [](ShapeProbe& p, uint16_t v) { p.shapeCount16(v); }, 0x0102, 0x02, 0x01, 0, 0, 7},
        {"COUNT16-T", [](ShapeProbe& p, uint16_t v) { p.shapeCount16T(v); }, 0x0102, 0x02, 0x01, 0, 0, 0x102},
        {"COUNT16-T 0", [](ShapeProbe& p, uint16_t v) { p.shapeCount16T(v); }, 0, 0, 0, 0, 0, 0},
        {"COUNT16-T64K", [](ShapeProbe& p, uint16_t v) { p.shapeCount16T64K(v); }, 0, 0, 0, 0, 0, 65536},
        {"COUNT16-T64K FFFF", [](ShapeProbe& p, uint16_t v) { p.shapeCount16T64K(v); }, 0xFFFF, 0xFF, 0xFF, 0, 0, 65535},
        {"FCOUNT16-T64K", [](ShapeProbe& p, uint16_t v) { p.shapeFeatureCount16T64K(v); }, 0x0100, 0, 0, 0x00, 0x01, 256},
        {"FCOUNT16-T64K 0", [](ShapeProbe& p, uint16_t v) { p.shapeFeatureCount16T64K(v); }, 0, 0, 0, 0, 0, 65536},
        {"WIDE16-T", [](ShapeProbe& p, uint16_t v) { p.shapeWide16T(v); }, 0x0304, 0x04, 0, 0, 0, 0x304},
    };
    for (const Case& c : cases) {
        ShapeProbe probe;
        // The shapes that do not touch transferBlocks must leave it alone.
        probe.setTransferBlocks(7);
        c.apply(probe, c.value);
        EXPECT_EQ(probe.getCurrentTaskFile().count, c.count) << c.shape;
        EXPECT_EQ(probe.getPreviousTaskFile().count, c.previousCount) << c.shape;
        EXPECT_EQ(probe.getCurrentTaskFile().feature, c.feature) << c.shape;
        EXPECT_EQ(probe.getPreviousTaskFile().feature, c.previousFeature) << c.shape;
        EXPECT_EQ(probe.getTransferBlocks(), c.transferBlocks) << c.shape;
        EXPECT_EQ(probe.getLba(), 0u) << c.shape;
    }
    // The table has no lbaLow column, so the high byte of the wide shape is checked here: 0x0304
    // puts 0x04 into count and 0x03 into lbaLow, both in the current task file.
    ShapeProbe wide;
    wide.shapeWide16T(0x0304);
    EXPECT_EQ(wide.getCurrentTaskFile().lbaLow, 0x03);
}

// The steps form a chain, each starting from the count left by the one before, so inserting or
// reordering one changes the later expected values. The numbers passed to shapeField are the
// shift, the width and the value.
TEST(AtaCommand, BitAndFieldShapesKeepTheOtherBits) {
    TaskFile t;
    t.count = 0xA5;
    // 0xA5 has low bits 101. The field becomes 31 << 3 = 0xF8, and with the kept 0x05 the result
    // is 0xFD.
    ShapeProbe::shapeField(t, &TaskFile::count, 3, 5, 31);  // tag field 7:3
    EXPECT_EQ(t.count, 0xFD);
    // 0x21 is cut to five bits, leaving 1, so the register becomes (1 << 3) | 0x05 = 0x0D. Without
    // the mask the extra bit would be shifted out of the field.
    ShapeProbe::shapeField(t, &TaskFile::count, 3, 5, 0x21);  // bit 5 does not fit
    EXPECT_EQ(t.count, 0x0D);
    ShapeProbe::shapeField(t, &TaskFile::count, 6, 2, 2);
    EXPECT_EQ(t.count, 0x8D);
    ShapeProbe::shapeBit(t, &TaskFile::count, 0, false);
    EXPECT_EQ(t.count, 0x8C);
    ShapeProbe::shapeBit(t, &TaskFile::count, 7, false);
    EXPECT_EQ(t.count, 0x0C);
    ShapeProbe::shapeBit(t, &TaskFile::device, 7, true);
    EXPECT_EQ(t.device, 0x80);
    // The registers are promoted to int before adding, so the sum cannot wrap round to 0 and hide
    // a stray write.
    EXPECT_EQ(t.feature + t.lbaLow + t.lbaMid + t.lbaHigh + t.command + t.unused, 0);

    TaskFile low;
    TaskFile high;
    // The low byte goes to the first task file and member, the high byte to the second pair.
    // Passing the same member of two task files gives the 48-bit split; two members of one task
    // file would work the same way.
    ShapeProbe::shapeWide16(low, &TaskFile::lbaMid, high, &TaskFile::lbaMid, 0x0102);
    EXPECT_EQ(low, makeTaskFile(0, 0, 0, 0x02, 0, 0, 0));
    EXPECT_EQ(high, makeTaskFile(0, 0, 0, 0x01, 0, 0, 0));
}

// All eight values differ, so a swapped row is noticed, and 0x01 checks that hex is padded to two
// digits while the decimal is not.
TEST(AtaCommand, TaskFileDumpPrintsEveryRegister) {
    EXPECT_EQ(morv::commands::ata::taskFileToString(
                  makeTaskFile(0x00, 0xFF, 0x01, 0x10, 0x7F, 0x40, 0xEC, 0x80)),
              "  Feature / Error  : 0x00 (0)\n"
              "  Sector Count     : 0xFF (255)\n"
              "  LBA Low          : 0x01 (1)\n"
              "  LBA Mid          : 0x10 (16)\n"
              "  LBA High         : 0x7F (127)\n"
              "  Device           : 0x40 (64)\n"
              "  Command / Status : 0xEC (236)\n"
              "  Unused           : 0x80 (128)\n");
}

TEST(AtaCommand, IdentifyDeviceTextShowsCurrentTaskFileAndFlags) {
    morv::commands::ata::IdentifyDevice identify;
    // The whole text is compared, so this also shows that a command without the extended flag
    // prints no section for the previous task file.
    EXPECT_EQ(identify.toString(),
              "IdentifyDevice\n"
              "Current Task File:\n"
              "  Feature / Error  : 0x00 (0)\n"
              "  Sector Count     : 0x01 (1)\n"
              "  LBA Low          : 0x00 (0)\n"
              "  LBA Mid          : 0x00 (0)\n"
              "  LBA High         : 0x00 (0)\n"
              "  Device           : 0x40 (64)\n"
              "  Command / Status : 0xEC (236)\n"
              "  Unused           : 0x00 (0)\n"
              "\n"
              "Flags:\n"
              "  Data In   (From Drive)    : True\n"
              "  Data Out    (To Drive)    : False\n"
              "  Data None                 : False\n"
              "  Device Diagnostic         : False\n"
              "  DMA                       : False\n"
              "  Extended                  : False\n"
              "  Ignore Driver Limitations : False\n"
              "  Clear Prior Sticky Abort  : True\n");
}

TEST(AtaCommand, ExtendedCommandTextShowsBothTaskFiles) {
    morv::commands::ata::ReadLogExtended log;
    log.setLogAddress(0x07);
    log.setPageNumber(0x0102);
    log.setPageCount(1);
    const std::string text = log.toString();
    // The leading std::string makes + a string concatenation; the literals after it are already
    // joined by the compiler. LBA Mid shows 0x01, the high byte of page number 0x0102.
    const std::string previous = std::string("Previous Task File:\n") +
                                 "  Feature / Error  : 0x00 (0)\n"
                                 "  Sector Count     : 0x00 (0)\n"
                                 "  LBA Low          : 0x00 (0)\n"
                                 "  LBA Mid          : 0x01 (1)\n"
                                 "  LBA High         : 0x00 (0)\n"
                                 "  Device           : 0x00 (0)\n"
                                 "  Command / Status : 0x00 (0)\n"
                                 "  Unused           : 0x00 (0)\n"
                                 "\nFlags:\n";
    // The search starts with the last two rows of the current task file, so it also pins the order
    // of the sections and the blank line between them.
    EXPECT_NE(text.find("  Command / Status : 0x2F (47)\n  Unused           : 0x00 (0)\n\n" +
                        previous),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  Extended                  : True\n"), std::string::npos);
}

TEST(AtaCommand, XmlHoldsBothTaskFilesAndTransferBlocks) {
    morv::commands::ata::IdentifyDevice identify;
    std::unique_ptr<morv::core::xml::XmlObject> xml = identify.toXml();
    ASSERT_TRUE(xml);
    EXPECT_EQ(xml->getAttribute("category"), "command");
    EXPECT_EQ(xml->getAttribute("name"), "IdentifyDevice");
    EXPECT_EQ(xml->getAttribute("type"), "ATA");
    // Has to be an ASSERT, because the code below indexes the properties and must not run when
    // there are fewer.
    ASSERT_EQ(xml->properties.size(), 3u);
    const auto& current = *xml->properties[0];
    EXPECT_EQ(current.getAttribute("name"), "currentTaskFile");
    EXPECT_EQ(current.getAttribute("displayName"), "payload");
    EXPECT_EQ(current.getAttribute("category"), "payload");
    EXPECT_EQ(current.getAttribute("type"), "bytepointer");
    // Two hex digits per register, from feature to unused: count 01, device 40 and command EC,
    // with 00 for the rest.
    EXPECT_EQ(current.getAttribute("value"), "000100000040EC00");
    EXPECT_EQ(current.getAttribute("size"), "8");
    const auto& previous = *xml->properties[1];
    EXPECT_EQ(previous.getAttribute("name"), "previousTaskFile");
    EXPECT_EQ(previous.getAttribute("value"), "0000000000000000");
    EXPECT_EQ(previous.getAttribute("size"), "8");
    // The third and last property. lba is not written to the XML.
    const auto& blocks = *xml->properties[2];
    EXPECT_EQ(blocks.getAttribute("name"), "transferBlocks");
    EXPECT_EQ(blocks.getAttribute("displayName"), "transferBlocks");
    EXPECT_EQ(blocks.getAttribute("category"), "attribute");
    EXPECT_EQ(blocks.getAttribute("type"), "uint32");
    EXPECT_EQ(blocks.getAttribute("value"), "1");
    EXPECT_EQ(blocks.getAttribute("size"), "4");
}

TEST(AtaCommand, CloneIsABaseCommandWithEveryField) {
    morv::commands::ata::ReadLogExtended log;
    log.setLogAddress(0x30);
    log.setPageNumber(0xABCD);
    log.setPageCount(3);
    // These two are set directly to non-default values so that a clone that misses them cannot
    // pass.
    log.getMutableCurrentTaskFile().unused = 0x80;
    log.getMutableFlags().ignoreDriverLimitations = 1;

    std::unique_ptr<morv::core::Command> clone(log.clone());
    ASSERT_TRUE(clone);
    // typeid compares the dynamic type exactly. The clone keeps the data of ReadLogExtended but
    // not its class, so the setters of that class are not available on it.
    EXPECT_EQ(typeid(*clone), typeid(Command));
    const auto& copy = dynamic_cast<const Command&>(*clone);
    EXPECT_EQ(copy.getName(), "ReadLogExtended");
    EXPECT_EQ(copy.getCommandSet(), "ATA");
    EXPECT_EQ(copy.getCurrentTaskFile(), log.getCurrentTaskFile());
    EXPECT_EQ(copy.getPreviousTaskFile(), log.getPreviousTaskFile());
    // Compares the flags as raw bytes, so a flag added to the structure later is covered without
    // changing this line.
    EXPECT_EQ(0, std::memcmp(&copy.getFlags(), &log.getFlags(), sizeof(log.getFlags())));
    EXPECT_EQ(copy.getTransferBlocks(), 3u);
    EXPECT_EQ(copy.toString(), log.toString());
    EXPECT_EQ(describeXml(*copy.toXml()), describeXml(*log.toXml()));

    // lba is absent from the XML, so a clone that lost it could still match there. It gets a check
    // of its own with a value wider than 32 bits.
    ShapeProbe withLba;
    withLba.shapeLba48(0x123456789ABCull);
    std::unique_ptr<morv::core::Command> lbaClone = withLba.clone();
    EXPECT_EQ(dynamic_cast<const Command&>(*lbaClone).getLba(), 0x123456789ABCull);
}

TEST(AtaCommand, CopyFromOverwritesEveryField) {
    morv::commands::ata::ReadLogExtended source;
    source.setPageCount(5);
    source.setFeature(0x0203);
    // The target is filled with values unlike the source's first: lba and the LBA registers, 256
    // transfer blocks, the unused byte and two flags. Anything the assignment skips then remains
    // visible.
    ShapeProbe target;
    target.shapeLba28(0x0FFFFFFF);
    target.shapeCount8T256(0);
    target.getMutableCurrentTaskFile().unused = 1;
    target.getMutableFlags().dma = 1;
    target.getMutableFlags().clearPriorStickyAbort = 0;

    // The cast selects the assignment of Command. The one generated for ShapeProbe hides it and
    // does not accept a ReadLogExtended.
    static_cast<Command&>(target) = source;
    EXPECT_EQ(target.getName(), "ReadLogExtended");
    EXPECT_EQ(target.getCurrentTaskFile(), source.getCurrentTaskFile());
    EXPECT_EQ(target.getPreviousTaskFile(), source.getPreviousTaskFile());
    EXPECT_EQ(0, std::memcmp(&target.getFlags(), &source.getFlags(), sizeof(source.getFlags())));
    EXPECT_EQ(target.getTransferBlocks(), 5u);
    // The source never had an lba set, so 0 here proves that the target's old 0x0FFFFFFF was
    // overwritten rather than kept.
    EXPECT_EQ(target.getLba(), 0u);
}

}  // namespace ata_command_test
