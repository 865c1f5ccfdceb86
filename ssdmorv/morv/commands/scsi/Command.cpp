/*
 * Keeps the CDB and transfer data of a SCSI command and renders them as text and XML. A leaf first
 * creates its CDB, then fills it through the shape helpers, which write into bytes that must
 * already exist. For text, the CDB length selects tables of FieldLine entries, and appendLines
 * decodes each entry from the raw bytes. XML instead reports the recorded LBA and transfer lengths
 * next to the raw CDB, so a leaf setter has to record those values as well as shape the bytes.
 */
#include "morv/commands/scsi/Command.h"

#include <cstdint>
#include <vector>

#include "morv/core/Property.h"
#include "morv/core/Strings.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlElement.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace commands {
namespace scsi {

const std::string commandSetName = "SCSI";

namespace {

// One line of the CDB breakdown: a raw byte, or a field taken from `count`
// bytes starting at `first` (read big-endian), shifted right by `shift` and
// cut to `bits` bits, shown with `digits` hexadecimal digits.
struct FieldLine {
    std::string name;
    bool raw;
    uint32_t first;
    uint32_t count;
    unsigned shift;
    unsigned bits;
    int digits;
};

// An empty role leaves the bare "CDB n" as the name. The fixed values describe one whole byte: no
// shift, 8 bits, 2 digits.
FieldLine byteLine(uint32_t index, const std::string& role) {
    std::string name = "CDB " + std::to_string(index);
    if (!role.empty()) {
        name += " (" + role + ")";
    }
    return {name, true, index, 1, 0, 8, 2};
}

// Nothing checks the range here: first + count must stay within the CDB length that the table is
// used for.
FieldLine fieldLine(const std::string& name, uint32_t first, uint32_t count, unsigned shift,
                    unsigned bits, int digits) {
    return {name, false, first, count, shift, bits, digits};
}

// Splits the operation code into its low 5 and high 3 bits: 28h shows as command code 08h in group
// 1. Like the other tables, it is built on first use and then reused.
const std::vector<FieldLine>& commonLines() {
    static const std::vector<FieldLine> lines = {
        byteLine(0, "Op Code"),
        fieldLine("Command Code", 0, 1, 0, 5, 2),
        fieldLine("Group Code", 0, 1, 5, 3, 1),
    };
    return lines;
}

// The address is read from bytes 1 to 3 and cut to 21 bits, which drops the top three bits of byte
// 1: E1h 02h 03h shows as 010203h.
const std::vector<FieldLine>& sixByteLines() {
    static const std::vector<FieldLine> lines = {
        byteLine(1, "Misc/LBA"),
        fieldLine("Misc CDB Info", 1, 1, 5, 3, 1),
        byteLine(2, "LBA"),
        byteLine(3, "LBA"),
        fieldLine("Log Block Addr", 1, 3, 0, 21, 6),
        byteLine(4, "Alloc Len"),
        byteLine(5, "Control"),
    };
    return lines;
}

// Bytes 1 to 5 are laid out alike in the 10-byte and 12-byte formats; from byte 6 on they differ,
// so each has its own tail.
const std::vector<FieldLine>& tenAndTwelveByteHead() {
    static const std::vector<FieldLine> lines = {
        byteLine(1, "Misc/SerAct"),
        fieldLine("Misc CDB Info", 1, 1, 5, 3, 1),
        fieldLine("Serv Action", 1, 1, 0, 5, 2),
        byteLine(2, "LBA"),
        byteLine(3, "LBA"),
        byteLine(4, "LBA"),
        byteLine(5, "LBA"),
        fieldLine("Log Block Addr", 2, 4, 0, 32, 8),
    };
    return lines;
}

// The 16-bit length starts at byte 7, after the miscellaneous byte.
const std::vector<FieldLine>& tenByteTail() {
    static const std::vector<FieldLine> lines = {
        byteLine(6, "Misc Info"),
        byteLine(7, "Alloc Len"),
        byteLine(8, "Alloc Len"),
        fieldLine("Alloc Length", 7, 2, 0, 16, 4),
        byteLine(9, "Control"),
    };
    return lines;
}

// Here the length is 32 bits wide and starts at byte 6, which moves the miscellaneous byte behind
// it.
const std::vector<FieldLine>& twelveByteTail() {
    static const std::vector<FieldLine> lines = {
        byteLine(6, "Alloc Len"),
        byteLine(7, "Alloc Len"),
        byteLine(8, "Alloc Len"),
        byteLine(9, "Alloc Len"),
        fieldLine("Alloc Length", 6, 4, 0, 32, 8),
        byteLine(10, "Misc Info"),
        byteLine(11, "Control"),
    };
    return lines;
}

const std::vector<FieldLine>& sixteenByteLines() {
    // The lambda lets loops fill the table while it still is a constant that is initialised once.
    static const std::vector<FieldLine> lines = [] {
        std::vector<FieldLine> l = {
            byteLine(1, "Misc/SerAct"),
            // The whole byte: the 16-byte formats have no service action here.
            fieldLine("Misc CDB Info", 1, 1, 0, 8, 2),
        };
        for (uint32_t i = 2; i <= 9; ++i) {
            l.push_back(byteLine(i, "LBA"));
        }
        l.push_back(fieldLine("Log Block Addr", 2, 8, 0, 64, 16));
        for (uint32_t i = 10; i <= 13; ++i) {
            l.push_back(byteLine(i, "Alloc Len"));
        }
        l.push_back(fieldLine("Alloc Length", 10, 4, 0, 32, 8));
        l.push_back(byteLine(14, "Misc Info"));
        l.push_back(byteLine(15, "Control"));
        return l;
    }();
    return lines;
}

// The variable-length format, read as READ (32) lays it out.
const std::vector<FieldLine>& thirtyTwoByteLines() {
    static const std::vector<FieldLine> lines = [] {
        std::vector<FieldLine> l = {byteLine(1, "Control")};
        for (uint32_t i = 2; i <= 6; ++i) {
            l.push_back(byteLine(i, "CDB Info"));
        }
        l.push_back(byteLine(7, "Add CDB Len"));
        l.push_back(byteLine(8, "Serv Action"));
        l.push_back(byteLine(9, "Serv Action"));
        l.push_back(fieldLine("Service Action", 8, 2, 0, 16, 4));
        // No role is given because the four field lines that follow take this byte apart: 18h
        // shows both single-bit fields as 1 and the low and high parts as 0.
        l.push_back(byteLine(10, ""));
        l.push_back(fieldLine("Misc Info (Low)", 10, 1, 0, 3, 1));
        l.push_back(fieldLine("Forced Unit Acc", 10, 1, 3, 1, 1));
        l.push_back(fieldLine("Disable Page Out", 10, 1, 4, 1, 1));
        l.push_back(fieldLine("Misc Info (high)", 10, 1, 5, 3, 1));
        l.push_back(byteLine(11, "Misc Info"));
        for (uint32_t i = 12; i <= 19; ++i) {
            l.push_back(byteLine(i, "LBA"));
        }
        l.push_back(fieldLine("Log Block Addr", 12, 8, 0, 64, 16));
        for (uint32_t i = 20; i <= 27; ++i) {
            l.push_back(byteLine(i, "Misc Info"));
        }
        l.push_back(fieldLine("Misc CDB Info", 20, 8, 0, 64, 16));
        for (uint32_t i = 28; i <= 31; ++i) {
            l.push_back(byteLine(i, "Alloc Len"));
        }
        l.push_back(fieldLine("Alloc Length", 28, 4, 0, 32, 8));
        return l;
    }();
    return lines;
}

// The fallback for lengths without a layout of their own.
const std::vector<FieldLine>& otherLengthLines() {
    static const std::vector<FieldLine> lines = {byteLine(1, "Misc/SerAct")};
    return lines;
}

// Every label is 25 characters: the name indented (two blanks for a raw
// byte, four for a field), padded to 23, then "0x".
std::string labelOf(const FieldLine& line) {
    std::string label = (line.raw ? "  " : "    ") + line.name + ":";
    // Padding never shortens a label, so the columns stay aligned as long as a raw name has at
    // most 20 characters and a field name at most 18.
    if (label.size() < 23) {
        label.append(23 - label.size(), ' ');
    }
    return label + "0x";
}

// Joins the bytes of each entry big-endian, shifts the field down, then masks it; the mask counts
// from bit 0, so it must come after the shift. There is no bounds check: the caller must pass a
// table that fits the CDB length.
void appendLines(std::string& text, const core::Payload& cdb,
                 const std::vector<FieldLine>& lines) {
    const uint8_t* bytes = cdb.getData();
    for (const FieldLine& line : lines) {
        uint64_t value = 0;
        for (uint32_t i = 0; i < line.count; ++i) {
            value = (value << 8) | bytes[line.first + i];
        }
        value >>= line.shift;
        // Shifting a 64-bit 1 by 64 is undefined in C++, so a full-width field skips the mask it
        // does not need.
        if (line.bits < 64) {
            value &= (uint64_t(1) << line.bits) - 1;
        }
        text += labelOf(line);
        text += core::strings::toHexString(value, line.digits);
        text += " (";
        text += core::strings::toString(value);
        text += ")\n";
    }
}

// The type name selects the setter: uint32 narrows the value to 32 bits, and any other type is
// stored as 64 bits.
std::unique_ptr<core::xml::XmlProperty> numberProperty(const std::string& name,
                                                       const std::string& type, uint64_t value) {
    core::Property property(name, name, type);
    if (type == core::property_types::uint32()) {
        property.setUint32(static_cast<uint32_t>(value));
    } else {
        property.setUint64(value);
    }
    return core::xml::propertyToXmlProperty(property);
}

}  // namespace

Command::Command(const std::string& name)
    : Clonable(commandSetName, name), transferBlocks(0), transferBytes(0), lba(0) {}

Command::~Command() = default;

std::string Command::toString() const {
    const uint32_t length = cdb.getSize();
    std::string text = getName() + "\n";
    text += core::strings::hexDump(cdb, 8) + "\n";
    text += "\nSCSI Command Descriptor Block (Typical " + core::strings::toString(length) +
            "-byte CDB):\n";
    // The tables read fixed offsets, so a shorter or empty CDB gets no breakdown; its hex dump and
    // the flags are still printed.
    if (length >= 6) {
        appendLines(text, cdb, commonLines());
        switch (length) {
        case 6:
            appendLines(text, cdb, sixByteLines());
            break;
        case 10:
            appendLines(text, cdb, tenAndTwelveByteHead());
            appendLines(text, cdb, tenByteTail());
            break;
        case 12:
            appendLines(text, cdb, tenAndTwelveByteHead());
            appendLines(text, cdb, twelveByteTail());
            break;
        case 16:
            appendLines(text, cdb, sixteenByteLines());
            break;
        case 32:
            appendLines(text, cdb, thirtyTwoByteLines());
            break;
        // A 20-byte CDB, for example, has bytes 0 and 1 explained; the rest shows in the hex dump
        // alone.
        default:
            appendLines(text, cdb, otherLengthLines());
            break;
        }
    }
    text += "\nFlags:\n";
    text += "  Data In   (From Drive)    : " + core::strings::boolToString(flags.dataIn != 0) + "\n";
    text += "  Data Out    (To Drive)    : " + core::strings::boolToString(flags.dataOut != 0) + "\n";
    text += "  Data None                 : " + core::strings::boolToString(flags.dataNone != 0) + "\n";
    return text;
}

// The direction flags are not written. The LBA and lengths come from the members, not from
// decoding the CDB, so they are 0 until something records them.
std::unique_ptr<core::xml::XmlObject> Command::toXml() const {
    auto object = std::make_unique<core::xml::XmlObject>();
    object->attributes[core::xml::tags::Category] = core::xml::categories::Command;
    object->attributes[core::xml::tags::Name] = getName();
    object->attributes[core::xml::tags::Type] = getCommandSet();

    std::unique_ptr<core::xml::XmlProperty> cdbProperty = core::xml::payloadToXmlProperty(cdb);
    cdbProperty->attributes[core::xml::tags::Name] = "cdb";
    object->properties.push_back(std::move(cdbProperty));
    object->properties.push_back(numberProperty("lba", core::property_types::uint64(), lba));
    object->properties.push_back(
        numberProperty("transferBlocks", core::property_types::uint32(), transferBlocks));
    object->properties.push_back(
        numberProperty("transferBytes", core::property_types::uint64(), transferBytes));
    return object;
}

// Must come before any shape call, and calling it again drops the fields already written.
void Command::createCdb(uint32_t length) {
    cdb = core::Payload(length);
}

void Command::shapeBit(uint32_t index, unsigned bit, bool b) {
    shapeField(index, bit, 1, b ? 1 : 0);
}

// Replaces width bits from lowBit up and keeps the rest of the byte. With lowBit 5 and width 3 the
// mask is E0h, so writing 2 into FFh gives 5Fh. A value of 9 does not fit three bits and is stored
// as 1. The field must lie within one byte.
void Command::shapeField(uint32_t index, unsigned lowBit, unsigned width, uint8_t v) {
    const unsigned mask = ((1u << width) - 1u) << lowBit;
    uint8_t& byte = cdb[index];
    byte = static_cast<uint8_t>((byte & ~mask) | ((static_cast<unsigned>(v) << lowBit) & mask));
}

void Command::shapeByte(uint32_t index, uint8_t v) {
    cdb[index] = v;
}

// The first byte gets the highest shift: 1234h over two bytes uses shifts 8 and 0 and stores 12h,
// 34h. The caller makes sure that index + byteCount stays inside the CDB.
void Command::shapeBigEndian(uint32_t index, uint32_t byteCount, uint64_t v) {
    for (uint32_t i = 0; i < byteCount; ++i) {
        cdb[index + i] = static_cast<uint8_t>(v >> (8 * (byteCount - 1 - i)));
    }
}

void Command::shapeBe16(uint32_t index, uint16_t v) {
    shapeBigEndian(index, 2, v);
}

// The top byte of v is lost: 01020304h is stored as 02h 03h 04h.
void Command::shapeBe24(uint32_t index, uint32_t v) {
    shapeBigEndian(index, 3, v);
}

void Command::shapeBe32(uint32_t index, uint32_t v) {
    shapeBigEndian(index, 4, v);
}

void Command::shapeBe64(uint32_t index, uint64_t v) {
    shapeBigEndian(index, 8, v);
}

// For 123456h, 12h goes into the low bits of byte 1, then 34h and 56h follow. Going through
// shapeField preserves bits 7:5 of byte 1, which belong to another field. The lba member is not
// touched; that takes a recordLba call.
void Command::shapeLba21(uint32_t v) {
    shapeField(1, 0, 5, static_cast<uint8_t>(v >> 16));
    cdb[2] = static_cast<uint8_t>(v >> 8);
    cdb[3] = static_cast<uint8_t>(v);
}

// Reads INC_512 from the CDB, so that bit has to be set before the length. If it changes later,
// the length must be shaped again, or the field keeps its old unit. With the bit set, 1000 bytes
// become 2 units and transferBytes becomes 1024; with it clear, both hold 1000.
void Command::shapeSecurityProtocolLength(uint32_t index, uint32_t bytes) {
    constexpr uint32_t inc512Index = 4;
    constexpr uint8_t inc512Bit = 0x80;
    if ((cdb[inc512Index] & inc512Bit) == 0) {
        shapeBe32(index, bytes);
        transferBytes = bytes;
        return;
    }
    // In 64 bits: a count near 4 GiB rounds up to 2^32 bytes, which a 32-bit
    // product would turn into an empty data phase.
    const uint64_t units = (uint64_t(bytes) + 511) / 512;
    shapeBe32(index, static_cast<uint32_t>(units));
    transferBytes = units * 512;
}

// The clamp loses nothing in 512-byte units: 2^32 bytes comes back as FFFFFFFFh, which rounds up
// to the same 800000h units when shaped again.
uint32_t Command::lengthInBytes() const {
    return transferBytes > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(transferBytes);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
