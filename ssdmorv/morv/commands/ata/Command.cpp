/*
 * Holds the registers, flags, block count and LBA of an ATA command and renders them as text or
 * XML. Leaf constructors fix the opcode and flags through the mutable getters, and leaf setters
 * call the shape helpers, which split wide values over registers of one or both task files. The
 * helpers with a T in their suffix also set transferBlocks, so that the count registers and the
 * data-phase length change together.
 */
#include "morv/commands/ata/Command.h"

#include "morv/core/Property.h"
#include "morv/core/Strings.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlElement.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace commands {
namespace ata {

const std::string commandSetName = "ATA";

namespace {

// The LBA-mode bit.
constexpr uint8_t defaultDevice = 0x40;

// Pairs a Flags member with its printed label, so that toString can walk the flags in a loop.
struct FlagLine {
    uint8_t Flags::*flag;
    const char* label;
};

// A new member of Flags shows up in toString only once it has a row here; rows print in this
// order.
const FlagLine flagLines[] = {
    {&Flags::dataIn, "  Data In   (From Drive)    : "},
    {&Flags::dataOut, "  Data Out    (To Drive)    : "},
    {&Flags::dataNone, "  Data None                 : "},
    {&Flags::deviceDiagnostic, "  Device Diagnostic         : "},
    {&Flags::dma, "  DMA                       : "},
    {&Flags::extended, "  Extended                  : "},
    {&Flags::ignoreDriverLimitations, "  Ignore Driver Limitations : "},
    {&Flags::clearPriorStickyAbort, "  Clear Prior Sticky Abort  : "},
};

}  // namespace

// The class gives transferBlocks and lba no default initializers, so they must be zeroed here.
Command::Command(const std::string& name)
    : Clonable(commandSetName, name), transferBlocks(0), lba(0) {
    currentTaskFile.device = defaultDevice;
}

Command::~Command() = default;

std::string Command::toString() const {
    std::string text = getName() + "\n";
    text += "Current Task File:\n" + taskFileToString(currentTaskFile) + "\n";
    // The high-order registers matter only to 48-bit commands, so the text omits them otherwise;
    // toXml writes them regardless.
    if (flags.extended) {
        text += "Previous Task File:\n" + taskFileToString(previousTaskFile) + "\n";
    }
    text += "Flags:\n";
    for (const FlagLine& line : flagLines) {
        text += line.label;
        text += core::strings::boolToString(flags.*line.flag != 0);
        text += "\n";
    }
    return text;
}

std::unique_ptr<core::xml::XmlObject> Command::toXml() const {
    auto object = std::make_unique<core::xml::XmlObject>();
    object->attributes[core::xml::tags::Category] = core::xml::categories::Command;
    object->attributes[core::xml::tags::Name] = getName();
    object->attributes[core::xml::tags::Type] = getCommandSet();

    object->properties.push_back(taskFileToXmlProperty(currentTaskFile, "currentTaskFile"));
    object->properties.push_back(taskFileToXmlProperty(previousTaskFile, "previousTaskFile"));

    core::Property blocks("transferBlocks", "transferBlocks", core::property_types::uint32());
    blocks.setUint32(transferBlocks);
    object->properties.push_back(core::xml::propertyToXmlProperty(blocks));
    return object;
}

// For v = 0x0A123456, LBA Low, Mid and High get 56h, 34h and 12h, and a Device of 40h becomes 4Ah,
// keeping its LBA-mode bit.
void Command::shapeLba28(uint32_t v) {
    currentTaskFile.lbaLow = static_cast<uint8_t>(v);
    currentTaskFile.lbaMid = static_cast<uint8_t>(v >> 8);
    currentTaskFile.lbaHigh = static_cast<uint8_t>(v >> 16);
    shapeField(currentTaskFile, &TaskFile::device, 0, 4, static_cast<uint8_t>(v >> 24));
    lba = v;
}

// For v = 0x060504030201 the current registers get 01h, 02h, 03h and the previous ones 04h, 05h,
// 06h.
void Command::shapeLba48Registers(uint64_t v) {
    currentTaskFile.lbaLow = static_cast<uint8_t>(v);
    currentTaskFile.lbaMid = static_cast<uint8_t>(v >> 8);
    currentTaskFile.lbaHigh = static_cast<uint8_t>(v >> 16);
    previousTaskFile.lbaLow = static_cast<uint8_t>(v >> 24);
    previousTaskFile.lbaMid = static_cast<uint8_t>(v >> 32);
    previousTaskFile.lbaHigh = static_cast<uint8_t>(v >> 40);
}

void Command::shapeLba48(uint64_t v) {
    shapeLba48Registers(v);
    lba = v;
}

void Command::shapeCount8(uint8_t n) {
    currentTaskFile.count = n;
}

void Command::shapeCount8T(uint8_t n) {
    currentTaskFile.count = n;
    transferBlocks = n;
}

// The register still receives 0; only transferBlocks is widened to 256, which a byte cannot hold.
void Command::shapeCount8T256(uint8_t n) {
    currentTaskFile.count = n;
    transferBlocks = n == 0 ? 256u : n;
}

void Command::shapeCount16(uint16_t n) {
    shapeWide16(currentTaskFile, &TaskFile::count, previousTaskFile, &TaskFile::count, n);
}

// Here 0 means no data blocks, unlike in shapeCount16T64K.
void Command::shapeCount16T(uint16_t n) {
    shapeCount16(n);
    transferBlocks = n;
}

void Command::shapeCount16T64K(uint16_t n) {
    shapeCount16(n);
    transferBlocks = n == 0 ? 65536u : n;
}

void Command::shapeFeatureCount16T64K(uint16_t n) {
    shapeWide16(currentTaskFile, &TaskFile::feature, previousTaskFile, &TaskFile::feature, n);
    transferBlocks = n == 0 ? 65536u : n;
}

void Command::shapeWide16(TaskFile& lowFile, Register low, TaskFile& highFile, Register high,
                          uint16_t v) {
    lowFile.*low = static_cast<uint8_t>(v);
    highFile.*high = static_cast<uint8_t>(v >> 8);
}

// Both bytes stay in the current task file: n = 0x0123 puts 23h in Count and 01h in LBA Low.
void Command::shapeWide16T(uint16_t n) {
    shapeWide16(currentTaskFile, &TaskFile::count, currentTaskFile, &TaskFile::lbaLow, n);
    transferBlocks = n;
}

void Command::shapeBit(TaskFile& taskFile, Register reg, unsigned bit, bool b) {
    shapeField(taskFile, reg, bit, 1, b ? 1 : 0);
}

// With lowBit 0, width 4 and v = 0Ah on a register of 40h, mask is 0Fh, kept is 40h and the result
// 4Ah. Masking the shifted v keeps an oversized value from spilling into neighbouring bits.
void Command::shapeField(TaskFile& taskFile, Register reg, unsigned lowBit, unsigned width,
                         uint8_t v) {
    const unsigned mask = ((1u << width) - 1u) << lowBit;
    const unsigned kept = taskFile.*reg & ~mask;
    taskFile.*reg = static_cast<uint8_t>(kept | ((static_cast<unsigned>(v) << lowBit) & mask));
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
