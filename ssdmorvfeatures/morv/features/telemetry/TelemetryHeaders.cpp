/*
 * Turns fixed-layout little-endian records of a telemetry log into structs, and those structs into
 * text or XML. Each fromBytes picks its fields at fixed offsets, byte by byte, so the result
 * depends neither on the host's byte order nor on struct padding. The readers take a bare pointer
 * without a length, so the caller must supply enough bytes for the whole record. The toString
 * functions print every field that was read, whereas toXml covers the reason identifier alone and
 * leaves some fields out unless asked to be verbose.
 */
#include "morv/features/telemetry/TelemetryHeaders.h"

#include <algorithm>

#include "morv/core/XmlObject.h"

namespace morv {
namespace features {
namespace telemetry {

namespace {

// The low byte comes first: 34 12 gives 0x1234, or 4,660.
uint16_t little16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

uint32_t little32(const uint8_t* bytes) {
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

template <std::size_t N>
void copyText(const uint8_t* bytes, std::array<uint8_t, N>& text) {
    std::copy(bytes, bytes + N, text.begin());
}

// Keeps all N bytes, padding and zero bytes included, so the string can go on past an embedded
// NUL.
template <std::size_t N>
std::string rawText(const std::array<uint8_t, N>& text) {
    return std::string(text.begin(), text.end());
}

std::string versionLines(uint16_t major, uint16_t minor) {
    return "versionMajor: " + std::to_string(major) + "\nversionMinor: " + std::to_string(minor) + "\n";
}

// std::to_string promotes the bytes to int, so version 2 prints as the digit 2 and not as a
// control character.
std::string versionLines(uint8_t major, uint8_t minor) {
    return "versionMajor: " + std::to_string(major) + "\nversionMinor: " + std::to_string(minor) + "\n";
}

}  // namespace

// Reads up to byte 52 plus the length of serialNumber. The offsets leave 20 bytes for driveStatus
// and 12 each for firmwareVersion and bootloaderVersion; a longer array would take in bytes of the
// next field.
ReasonIdentifier ReasonIdentifier::fromBytes(const uint8_t* bytes) {
    ReasonIdentifier reason;
    reason.versionMajor = little16(bytes);
    reason.versionMinor = little16(bytes + 2);
    reason.reasonCode = little32(bytes + 4);
    copyText(bytes + 8, reason.driveStatus);
    copyText(bytes + 28, reason.firmwareVersion);
    copyText(bytes + 40, reason.bootloaderVersion);
    copyText(bytes + 52, reason.serialNumber);
    return reason;
}

// Needs 8 bytes. The versions are single bytes here, unlike the 16-bit ones of ReasonIdentifier
// and ObjectHeader.
DataAreaHeader DataAreaHeader::fromBytes(const uint8_t* bytes) {
    DataAreaHeader header;
    header.versionMajor = bytes[0];
    header.versionMinor = bytes[1];
    header.tableOfContentsCount = little16(bytes + 2);
    header.dataAreaSize = little32(bytes + 4);
    return header;
}

TableOfContentsEntry TableOfContentsEntry::fromBytes(const uint8_t* bytes) {
    TableOfContentsEntry entry;
    entry.offsetBytes = little32(bytes);
    entry.contentSizeBytes = little32(bytes + 4);
    return entry;
}

// Needs 9 bytes, the last being the core id at offset 8.
ObjectHeader ObjectHeader::fromBytes(const uint8_t* bytes) {
    ObjectHeader header;
    header.versionMajor = little16(bytes);
    header.versionMinor = little16(bytes + 2);
    header.token = little32(bytes + 4);
    header.coreId = bytes[8];
    return header;
}

std::string toString(const ReasonIdentifier& reason) {
    return versionLines(reason.versionMajor, reason.versionMinor) +
           "reasonCode: " + std::to_string(reason.reasonCode) + "\n" +
           "DriveStatus: " + rawText(reason.driveStatus) + "\n" +
           "FirmwareVersion: " + rawText(reason.firmwareVersion) + "\n" +
           "BootloaderVersion: " + rawText(reason.bootloaderVersion) + "\n" +
           "SerialNumber: " + rawText(reason.serialNumber) + "\n";
}

std::string toString(const DataAreaHeader& header) {
    return versionLines(header.versionMajor, header.versionMinor) +
           "TableOfContentsCount: " + std::to_string(header.tableOfContentsCount) + "\n" +
           "DataAreaSize: " + std::to_string(header.dataAreaSize) + "\n";
}

std::string toString(const TableOfContentsEntry& entry) {
    return "OffsetBytes: " + std::to_string(entry.offsetBytes) + "\n" +
           "ContentSizeBytes: " + std::to_string(entry.contentSizeBytes) + "\n";
}

std::string toString(const ObjectHeader& header) {
    return versionLines(header.versionMajor, header.versionMinor) +
           "Token: " + std::to_string(header.token) + "\n" +
           "CoreId: " + std::to_string(header.coreId) + "\n";
}

std::unique_ptr<core::xml::XmlObject> toXml(const ReasonIdentifier& reason, bool verbose) {
    auto object = std::make_unique<core::xml::XmlObject>();
    // These four properties go in ahead of the others and appear only in verbose output; the three
    // after them are added either way.
    if (verbose) {
        object->addProperty("VersionMajor", std::to_string(reason.versionMajor));
        object->addProperty("VersionMinor", std::to_string(reason.versionMinor));
        object->addProperty("ReasonCode", std::to_string(reason.reasonCode));
        object->addProperty("FirmwareVersion", rawText(reason.firmwareVersion));
    }
    object->addProperty("DriveStatus", rawText(reason.driveStatus));
    object->addProperty("BootloaderVersion", rawText(reason.bootloaderVersion));
    object->addProperty("SerialNumber", rawText(reason.serialNumber));
    return object;
}

}  // namespace telemetry
}  // namespace features
}  // namespace morv
