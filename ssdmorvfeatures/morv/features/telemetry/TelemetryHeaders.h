// The fixed structures of a telemetry log: the reason identifier in the log's
// first block, and the data area header, table of contents entries and object
// headers inside its data areas. Every number is little-endian in the log;
// the text fields are fixed-width byte runs, kept whole (trailing NULs and
// blanks included).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace morv {
namespace core {
namespace xml {
class XmlObject;
}
}  // namespace core

namespace features {
namespace telemetry {

struct ReasonIdentifier {
    static constexpr uint32_t SIZE = 72;

    uint16_t versionMajor = 0;
    uint16_t versionMinor = 0;
    uint32_t reasonCode = 0;
    std::array<uint8_t, 20> driveStatus{};
    std::array<uint8_t, 12> firmwareVersion{};
    std::array<uint8_t, 12> bootloaderVersion{};
    std::array<uint8_t, 20> serialNumber{};

    // Decodes SIZE bytes.
    static ReasonIdentifier fromBytes(const uint8_t* bytes);
};

struct DataAreaHeader {
    static constexpr uint32_t SIZE = 8;

    uint8_t versionMajor = 0;
    uint8_t versionMinor = 0;
    uint16_t tableOfContentsCount = 0;
    uint32_t dataAreaSize = 0;

    static DataAreaHeader fromBytes(const uint8_t* bytes);
};

struct TableOfContentsEntry {
    static constexpr uint32_t SIZE = 8;

    uint32_t offsetBytes = 0;
    uint32_t contentSizeBytes = 0;

    static TableOfContentsEntry fromBytes(const uint8_t* bytes);
};

struct ObjectHeader {
    static constexpr uint32_t SIZE = 12;

    uint16_t versionMajor = 0;
    uint16_t versionMinor = 0;
    uint32_t token = 0;
    uint8_t coreId = 0;
    // Bytes 9 to 11 are reserved.

    static ObjectHeader fromBytes(const uint8_t* bytes);
};

// One "label: value" line per field, numbers in decimal, texts as raw bytes.
std::string toString(const ReasonIdentifier& reason);
std::string toString(const DataAreaHeader& header);
std::string toString(const TableOfContentsEntry& entry);
std::string toString(const ObjectHeader& header);

// DriveStatus, BootloaderVersion and SerialNumber; with `verbose`, first
// VersionMajor, VersionMinor, ReasonCode and FirmwareVersion as well.
std::unique_ptr<core::xml::XmlObject> toXml(const ReasonIdentifier& reason, bool verbose);

}  // namespace telemetry
}  // namespace features
}  // namespace morv
