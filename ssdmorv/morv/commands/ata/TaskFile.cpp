/*
 * Converts a task file to and from its eight-byte image and renders it as text or as an XML
 * property. One table of registers in wire order drives packing, unpacking, comparison and the
 * text dump, so these agree on the order. The XML form reuses the packed bytes.
 */
#include "morv/commands/ata/TaskFile.h"

#include "morv/core/Strings.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlElement.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace commands {
namespace ata {

namespace {

// Pairs a pointer to a TaskFile member with its dump label, so one loop can reach each register.
struct RegisterLine {
    Register reg;
    const char* label;
};

// The position in this table is the byte offset: lbaMid is entry 3 and so byte 3. Reordering
// entries changes the wire layout, and with fewer than eight the loops bounded by size would read
// past the end.
const RegisterLine registerLines[] = {
    {&TaskFile::feature, "  Feature / Error  : 0x"},
    {&TaskFile::count, "  Sector Count     : 0x"},
    {&TaskFile::lbaLow, "  LBA Low          : 0x"},
    {&TaskFile::lbaMid, "  LBA Mid          : 0x"},
    {&TaskFile::lbaHigh, "  LBA High         : 0x"},
    {&TaskFile::device, "  Device           : 0x"},
    {&TaskFile::command, "  Command / Status : 0x"},
    {&TaskFile::unused, "  Unused           : 0x"},
};

}  // namespace

void TaskFile::toBytes(uint8_t (&bytes)[size]) const {
    for (uint32_t i = 0; i < size; ++i) {
        bytes[i] = this->*registerLines[i].reg;
    }
}

// The pointer carries no length, so the caller must supply at least eight readable bytes.
TaskFile TaskFile::fromBytes(const uint8_t* bytes) {
    TaskFile taskFile;
    for (uint32_t i = 0; i < size; ++i) {
        taskFile.*registerLines[i].reg = bytes[i];
    }
    return taskFile;
}

bool TaskFile::operator==(const TaskFile& other) const {
    // The table includes the unused byte, so two images that differ only there are unequal.
    for (const RegisterLine& line : registerLines) {
        if (this->*line.reg != other.*line.reg) {
            return false;
        }
    }
    return true;
}

std::string taskFileToString(const TaskFile& taskFile) {
    std::string text;
    for (const RegisterLine& line : registerLines) {
        // Device 40h, for example, ends its line as 0x40 (64).
        const uint8_t value = taskFile.*line.reg;
        text += line.label;
        text += core::strings::toHexString(value, 2);
        text += " (";
        text += core::strings::toString(value);
        text += ")\n";
    }
    return text;
}

std::unique_ptr<core::xml::XmlProperty> taskFileToXmlProperty(const TaskFile& taskFile,
                                                              const std::string& name) {
    uint8_t bytes[TaskFile::size];
    taskFile.toBytes(bytes);
    std::unique_ptr<core::xml::XmlProperty> property =
        core::xml::payloadToXmlProperty(bytes, TaskFile::size);
    property->attributes[core::xml::tags::Name] = name;
    return property;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
