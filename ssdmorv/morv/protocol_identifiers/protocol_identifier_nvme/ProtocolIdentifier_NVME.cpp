/*
 * Fills an NVMe device's attributes from two Identify data structures, the controller's and then
 * the namespace's. Two tables say which bytes feed which attribute, and one routine applies a row
 * according to its rule. Rows run from top to bottom, and some read what an earlier row stored or
 * whether the row before wrote anything, so their order is part of the logic. Each structure is
 * parsed only when its payload is long enough, and a failed controller answer does not stop the
 * namespace step.
 */
#include "morv/protocol_identifiers/protocol_identifier_nvme/ProtocolIdentifier_NVME.h"

#include <string>

#include "morv/commands/nvme/Command.h"
#include "morv/commands/nvme/Identify.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Property.h"
#include "morv/core/Strings.h"

namespace morv {
namespace protocol_identifiers {
namespace nvme {

namespace {

using core::Property;
namespace attributes = core::attributes;
using features::product_identifiers::setBoolProperty;

// Both structures are this long, and the size check against it is the only bounds check before the
// tables are applied. A row must therefore stay within 4096 bytes; the raw row, 1024 bytes from
// offset 3072, ends exactly there.
constexpr uint32_t identifySize = 4096;
// The CNS value that asks Identify for the controller data structure.
constexpr uint8_t cnsController = 1;

// How one attribute is taken from an Identify data structure.
enum class Rule {
    raw,            // `sourceBytes` bytes copied unchanged
    text,           // `sourceBytes` bytes of ASCII, cleaned
    vaxelMark,      // true only, when the model number names the maker
    field,          // (little-endian source >> shift) & mask, stored in `storedBytes`
    majorVersion,   // a field; a controller from before version 1.2 reports 0 and means 1
    version1Point2, // true only: major not 0 and minor above 1
    version1Point3, // true only: version1Point2 held and minor above 2
    trueWhenSet,    // true only, when the field is not 0
    fieldWhenHeld,  // a field, only when the row before it was written
    sizeMinusOne,   // NSZE - 1: the last addressable block
    formatIndex,    // the LBA format in use, from FLBAS bits 3:0 and 6:5
    metadataSize,   // MS of the LBA format in use
    sectorDataSize, // 2^LBADS of the LBA format in use
    sectorSize      // data size plus metadata size when metadata is interleaved
};

// Columns a rule does not use are left at 0. The definition is a function, so the property is
// built when the row is applied and not when the table is set up.
struct Row {
    Property (*definition)();
    Rule rule;
    // Counted from the start of the structure, except under the metadataSize rule, where it counts
    // from the descriptor of the LBA format in use.
    uint16_t offset;
    uint16_t sourceBytes;
    uint8_t shift;
    uint32_t mask;
    // At most 8, the size of the buffer in storeNumber.
    uint8_t storedBytes;
};

// Keeps the low 32 bits, which is enough because no row using this mask reads more than 4 bytes.
constexpr uint32_t all = 0xFFFFFFFF;

// Three orders must hold when rows are added or moved: ModelNumber before Vaxel, which reads it
// back; NVMe1Point2OrGreater before NVMe1Point3OrGreater; and RPMBSupported directly before
// RPMBAccessSize. As an example of a flag row, TrimSupported takes byte 520, shifts it right by 2
// and keeps one bit, so 0x04 gives 1 and 0x03 gives 0.
const Row controllerRows[] = {
    {attributes::VendorUniqueIdentifyPayload, Rule::raw, 3072, 1024, 0, 0, 0},
    {attributes::ModelNumber, Rule::text, 24, 40, 0, 0, 0},
    {attributes::Vaxel, Rule::vaxelMark, 0, 0, 0, 0, 1},
    {attributes::Firmware, Rule::text, 64, 8, 0, 0, 0},
    {attributes::SerialNumber, Rule::text, 4, 20, 0, 0, 0},
    {attributes::NVMeControllerID, Rule::field, 78, 2, 0, all, 2},
    {attributes::NumErrorLogPageEntries, Rule::field, 262, 1, 0, all, 2},
    {attributes::TCGSupported, Rule::field, 256, 1, 0, 1, 1},
    {attributes::TrimSupported, Rule::field, 520, 1, 2, 1, 1},
    {attributes::DirectivesSupported, Rule::field, 256, 1, 5, 1, 1},
    {attributes::NamespaceManagementSupported, Rule::field, 256, 1, 3, 1, 1},
    {attributes::SelfTestSupported, Rule::field, 256, 1, 4, 1, 1},
    {attributes::FormatNVMSupported, Rule::field, 256, 1, 1, 1, 1},
    {attributes::FormatNVMCryptoEraseSupported, Rule::field, 524, 1, 2, 1, 1},
    {attributes::SanitizeBlockEraseSupported, Rule::field, 328, 1, 1, 1, 1},
    {attributes::SanitizeCryptoScrambleSupported, Rule::field, 328, 1, 0, 1, 1},
    {attributes::SanitizeOverwriteSupported, Rule::field, 328, 1, 2, 1, 1},
    {attributes::NVMeMajorVersion, Rule::majorVersion, 82, 2, 0, all, 2},
    {attributes::NVMeMinorVersion, Rule::field, 81, 1, 0, all, 1},
    {attributes::NVMeTertiaryVersion, Rule::field, 80, 1, 0, all, 1},
    {attributes::NVMe1Point2OrGreater, Rule::version1Point2, 0, 0, 0, 0, 1},
    {attributes::NVMe1Point3OrGreater, Rule::version1Point3, 0, 0, 0, 0, 1},
    {attributes::RPMBSupported, Rule::trueWhenSet, 312, 1, 0, 0x7, 1},
    {attributes::RPMBAccessSize, Rule::fieldWhenHeld, 315, 1, 0, all, 4},
    {attributes::NumberOfNamespacesSupported, Rule::field, 516, 4, 0, all, 4},
    {attributes::TelemetryLogSupported, Rule::field, 261, 1, 3, 1, 1},
};

// These rows may be moved freely, since the format rules each work from the raw data and not from
// a property written earlier. SectorDataSize and SectorSize share one branch and differ in whether
// interleaved metadata is added.
const Row namespaceRows[] = {
    {attributes::MaximumLBA, Rule::sizeMinusOne, 0, 8, 0, 0, 8},
    {attributes::EndToEndDataProtCapabilities, Rule::field, 28, 1, 0, all, 1},
    {attributes::NumLBAFormats, Rule::field, 25, 1, 0, all, 1},
    {attributes::ProtectionInformation, Rule::field, 29, 1, 0, 0x7, 1},
    {attributes::ProtectionInformationLocation, Rule::field, 29, 1, 3, 1, 1},
    {attributes::MetadataSetting, Rule::field, 26, 1, 4, 1, 1},
    {attributes::LBAFormat, Rule::formatIndex, 26, 1, 0, 0, 2},
    {attributes::MetadataSize, Rule::metadataSize, 0, 2, 0, 0, 2},
    {attributes::SectorDataSize, Rule::sectorDataSize, 2, 1, 0, 0, 4},
    {attributes::SectorSize, Rule::sectorSize, 0, 0, 0, 0, 4},
};

// Byte offset of the first LBA format descriptor. Each takes 4 bytes: the metadata size in bytes 0
// and 1, and the data size exponent in byte 2.
constexpr uint16_t lbaFormatTable = 128;

// Bytes 00 02 read as 0x0200, or 512. Reading stops after 8 bytes, as a further shift would exceed
// the 64-bit result.
uint64_t readLittle(const uint8_t* data, uint32_t offset, uint32_t bytes) {
    uint64_t value = 0;
    for (uint32_t i = 0; i < bytes && i < 8; ++i) {
        value |= static_cast<uint64_t>(data[offset + i]) << (8 * i);
    }
    return value;
}

uint64_t field(const uint8_t* data, const Row& row) {
    return (readLittle(data, row.offset, row.sourceBytes) >> row.shift) & row.mask;
}

// Stores the low bytes of the value, least significant first, whatever the host's byte order.
// Higher bytes that do not fit the width are dropped, so the caller must choose a wide enough one.
void storeNumber(core::Device& device, const Property& definition, uint64_t value, uint8_t width) {
    uint8_t bytes[8] = {};
    for (uint8_t i = 0; i < width; ++i) {
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    }
    device.setProperty(Property(definition, bytes, width));
}

// The state that later rows of one pass look back at.
struct Pass {
    // Set by writeRows after each row to that row's result; the fieldWhenHeld rule reads it.
    bool previousWritten = false;
    // Set by the version1Point2 rule for the version1Point3 rule further down the same table.
    bool version1Point2 = false;
};

// The LBA format in use: FLBAS bits 3:0 hold the low four bits of its
// index, bits 6:5 the upper two (a namespace may offer up to 64 formats).
uint32_t lbaFormatIndex(const uint8_t* data) {
    // FLBAS 0x21 has 1 in its low four bits and 1 in bits 6:5, which gives 1 + 16 = format 17. Bit
    // 4 lies between the two parts and is left out, because it says how metadata is transferred.
    return (data[26] & 0xFu) | ((data[26] >> 5) & 0x3u) << 4;
}

// The offset of the descriptor of the LBA format in use.
uint32_t lbaFormatDescriptor(const uint8_t* data) {
    // Format 17 is at 128 + 4 * 17 = 196. The highest index, 63, gives 380, still well inside the
    // structure.
    return lbaFormatTable + 4u * lbaFormatIndex(data);
}

// Writes one row; returns whether it wrote anything.
bool writeRow(core::Device& device, const uint8_t* data, const Row& row, Pass& pass) {
    const Property definition = row.definition();
    core::PropertyMap& map = device.getProperties();
    switch (row.rule) {
    case Rule::raw:
        device.setProperty(Property(definition, data + row.offset, row.sourceBytes));
        return true;
    case Rule::text:
        // The length is passed explicitly because these fields are fixed-width and padded with
        // spaces, with no terminating NUL to stop at.
        device.setProperty(Property(
            definition, core::strings::cleanAscii(std::string(reinterpret_cast<const char*>(data + row.offset),
                                                              row.sourceBytes))));
        return true;
    case Rule::vaxelMark:
        // Without a match nothing is written, not even false, so a value the device already has
        // stays in place.
        if (core::strings::contains(core::getPropertyString(map, attributes::ModelNumber()), "Vaxel", true)) {
            setBoolProperty(map, definition, true);
            return true;
        }
        return false;
    case Rule::field:
        storeNumber(device, definition, field(data, row), row.storedBytes);
        return true;
    case Rule::majorVersion:
        storeNumber(device, definition, field(data, row), row.storedBytes);
        // The reported 0 has just been stored; this second write replaces it with 1.
        if (field(data, row) == 0) {
            device.setProperty(Property(definition, int32_t(1)));
        }
        return true;
    case Rule::version1Point2:
        pass.version1Point2 = readLittle(data, 82, 2) != 0 && data[81] > 1;
        if (pass.version1Point2) {
            setBoolProperty(map, definition, true);
        }
        return pass.version1Point2;
    case Rule::version1Point3:
        if (pass.version1Point2 && data[81] > 2) {
            setBoolProperty(map, definition, true);
            return true;
        }
        return false;
    case Rule::trueWhenSet:
        // A field of 0 leaves the property unwritten and returns false, which also keeps a
        // fieldWhenHeld row directly below from writing.
        if (field(data, row) != 0) {
            setBoolProperty(map, definition, true);
            return true;
        }
        return false;
    case Rule::fieldWhenHeld:
        if (pass.previousWritten) {
            storeNumber(device, definition, field(data, row), row.storedBytes);
            return true;
        }
        return false;
    case Rule::sizeMinusOne:
        // Blocks are numbered from 0, so a namespace of 1000 blocks has 999 as its last address.
        storeNumber(device, definition, readLittle(data, row.offset, row.sourceBytes) - 1, row.storedBytes);
        return true;
    case Rule::formatIndex:
        storeNumber(device, definition, lbaFormatIndex(data), row.storedBytes);
        return true;
    case Rule::metadataSize:
        storeNumber(device, definition, readLittle(data, lbaFormatDescriptor(data) + row.offset, row.sourceBytes),
                    row.storedBytes);
        return true;
    case Rule::sectorDataSize:
    case Rule::sectorSize: {
        // The exponent is a power of two: 9 means 512 bytes and 12 means 4096.
        const uint8_t exponent = data[lbaFormatDescriptor(data) + 2];
        // 2^32 needs 33 bits, so its low four bytes would be stored as a sector size of 0. Both
        // rows stop here, but only the first logs, which keeps it to one warning per namespace.
        if (exponent >= 32) {
            // A 4-byte sector size cannot hold it; leave the earlier values.
            if (row.rule == Rule::sectorDataSize) {
                MORV_LOG(warning) << "The LBA data size exponent " << static_cast<unsigned>(exponent)
                                  << " does not fit a 4-byte sector size. Not writing SectorDataSize or SectorSize.";
            }
            return false;
        }
        uint64_t size = uint64_t(1) << exponent;
        // Bit 4 of FLBAS says the metadata travels at the end of each block's data, so a 512-byte
        // format with 8 bytes of metadata has 520-byte sectors. With the bit clear, metadata goes
        // in a separate buffer and the sector stays at 512. Even the largest sum, 2^31 + 65535,
        // fits the 4 stored bytes.
        if (row.rule == Rule::sectorSize && (data[26] & 0x10) != 0) {
            size += readLittle(data, lbaFormatDescriptor(data), 2);
        }
        storeNumber(device, definition, size, row.storedBytes);
        return true;
    }
    }
    return false;
}

// The row count is deduced from the array, so a table can grow without a change here. Each call
// starts with a fresh Pass, so nothing remembered from the controller table reaches the namespace
// table.
template <size_t N>
void writeRows(core::Device& device, const uint8_t* data, const Row (&rows)[N]) {
    Pass pass;
    for (const Row& row : rows) {
        pass.previousWritten = writeRow(device, data, row, pass);
    }
}

}  // namespace

ProtocolIdentifier::ProtocolIdentifier() = default;

ProtocolIdentifier::~ProtocolIdentifier() = default;

// A device without the NVMe command set is sent nothing, and both payloads stay as constructed.
// Results are delivered through the device's properties.
core::Status ProtocolIdentifier::identify(core::Device& device) {
    MORV_TRACE_SCOPE();
    core::Payload controllerData;
    core::Payload namespaceData;

    if (device.supportsCommandSet(commands::nvme::commandSetName)) {
        {
            commands::nvme::Identify identifyController;
            identifyController.setCns(cnsController);
            core::CommandResult record = device.sendCommand(identifyController);
            if (record.getStatus() == core::status::completedSuccessfully()) {
                controllerData = record.getOutputPayload();
            }
        }
        // A failed command leaves the payload as constructed, so it ends up in this branch
        // together with an answer that is too short. Neither case returns early: the namespace is
        // still set up below.
        if (controllerData.getSize() < identifySize || controllerData.getData() == nullptr) {
            MORV_LOG(warning) << "Not parsing controller identify data. Not enough bytes: "
                              << controllerData.getSize();
        } else {
            MORV_LOG(debug) << "Parsing controller identify data";
            writeRows(device, controllerData.getData(), controllerRows);
        }
        namespaceData = setupNamespaceId(device);
    }

    // The data alone is not enough. While the device's namespace ID is the unknown marker, the
    // namespace attributes are not written.
    if (namespaceData.getSize() >= identifySize && namespaceData.getData() != nullptr &&
        readNamespaceId(device.getProperties()) != unknownNamespaceId) {
        MORV_LOG(debug) << "Parsing namespace identify data";
        writeRows(device, namespaceData.getData(), namespaceRows);
    } else {
        MORV_LOG(warning) << "Not parsing namespace identify data. Not enough bytes: " << namespaceData.getSize();
    }
    return core::status::notRun();
}

// Rebuilds the number from its stored bytes, least significant first: 02 01 gives 0x0102, or 258.
// A value shorter than 4 bytes is extended with zeros, and bytes past the fourth are ignored. A
// missing property also gives 0, so a caller that must tell it from a stored 0 has to check for
// the property first.
uint32_t ProtocolIdentifier::readNamespaceId(const core::PropertyMap& properties) {
    auto found = core::findProperty(properties, attributes::NamespaceId().getKey());
    if (found == properties.end()) {
        return 0;
    }
    const core::Payload& value = found->second.getValue();
    uint32_t namespaceId = 0;
    for (uint32_t i = 0; i < value.getSize() && i < 4; ++i) {
        namespaceId |= static_cast<uint32_t>(value.getData()[i]) << (8 * i);
    }
    return namespaceId;
}

// A missing ID, the unknown marker and a failed command all return the payload as it was
// constructed, so the caller has to check size and data before parsing. Only the missing ID is
// logged here.
core::Payload ProtocolIdentifier::getIdentifyNamespaceForThisDeviceViaNVMeCommands(core::Device& device) {
    core::Payload result;
    if (!device.hasProperty(attributes::NamespaceId())) {
        MORV_LOG(error) << "Somehow we got to getIdentifyNamespaceForThisDeviceViaNVMeCommands() without a NSID or "
                           "LUN... should it have been 0xFFFFFFFF?";
        return result;
    }
    const uint32_t namespaceId = readNamespaceId(device.getProperties());
    if (namespaceId == unknownNamespaceId) {
        return result;
    }
    commands::nvme::Identify identifyNamespace;
    identifyNamespace.setNamespaceId(namespaceId);
    core::CommandResult record = device.sendCommand(identifyNamespace);
    if (record.getStatus() == core::status::completedSuccessfully()) {
        result = record.getOutputPayload();
    }
    return result;
}

}  // namespace nvme
}  // namespace protocol_identifiers
}  // namespace morv
