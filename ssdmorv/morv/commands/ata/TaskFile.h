#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace morv {
namespace core {
namespace xml {
class XmlProperty;
}
}  // namespace core

namespace commands {
namespace ata {

// The eight-byte ATA register image, in wire order. The drive returns its
// registers in the same layout, so byte 0 is also the Error register and
// byte 6 the Status register. Byte 7 is no register: it travels with the
// task file and becomes the CONTROL byte of an ATA PASS-THROUGH CDB.
struct TaskFile {
    uint8_t feature = 0;
    uint8_t count = 0;
    uint8_t lbaLow = 0;
    uint8_t lbaMid = 0;
    uint8_t lbaHigh = 0;
    uint8_t device = 0;
    uint8_t command = 0;
    uint8_t unused = 0;

    static constexpr uint32_t size = 8;

    uint8_t getError() const { return feature; }
    uint8_t getStatus() const { return command; }

    // The registers as bytes 0 to 7, and back.
    void toBytes(uint8_t (&bytes)[size]) const;
    static TaskFile fromBytes(const uint8_t* bytes);

    bool operator==(const TaskFile& other) const;
    bool operator!=(const TaskFile& other) const { return !(*this == other); }
};

// A register of a task file, for the setters that name the register they write.
using Register = uint8_t TaskFile::*;

// Eight lines, one per register: a 23-character label, the value as two
// hexadecimal digits and its decimal value in parentheses.
std::string taskFileToString(const TaskFile& taskFile);

// The eight bytes as a payload property of the XML forms, named by name.
std::unique_ptr<core::xml::XmlProperty> taskFileToXmlProperty(const TaskFile& taskFile,
                                                              const std::string& name);

}  // namespace ata
}  // namespace commands
}  // namespace morv
