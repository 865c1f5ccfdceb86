/*
 * Turns a raw telemetry log into a tree of XML nodes, guided by a structure description that has
 * to be loaded beforehand for object fields to decode. Control runs downwards from the whole log
 * to a data area, to one object, to the object's fields, and finally to a bit range cut out of the
 * body. Nodes travel back up, and a level that decoded nothing comes back empty so that its parent
 * can drop it. On the way, integer values with a uid collect per core in a shared store, which the
 * calculations read once the areas are done.
 */
#include "morv/features/telemetry/TelemetryLogDecoder.h"

#include <boost/filesystem/operations.hpp>

#include "morv/core/GlobalLogging.h"
#include "morv/core/Strings.h"
#include "morv/core/XmlObject.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/telemetry/TelemetryInterface.h"
#include "morv/features/telemetry/TelemetryObjectNames.h"

namespace morv {
namespace features {
namespace telemetry {

namespace {

using rosetta_stone::Field;

// Where the header block keeps the reason identifier and the data area markers.
constexpr uint32_t reasonIdentifierOffset = 384;
// Two bytes each, so the last marker ends at byte 14, well inside the 512 bytes that parse demands
// before reading them.
constexpr uint32_t lastBlockOffsets[] = {8, 10, 12};
// Data area header and the reserved bytes before the table of contents.
constexpr uint32_t areaPrologueSize = 16;
// Equal to the width of the 8-byte window in decodeField, so a wider integer could not be held
// there.
constexpr uint32_t maximumIntegerBits = 8 * rosetta_stone::BITS_IN_BYTE;

uint16_t little16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

// The range is half open, and the caller must have checked begin <= end <= payload size, because
// nothing is tested here. The length is narrowed to 32 bits.
core::Payload slice(const core::Payload& payload, uint64_t begin, uint64_t end) {
    return core::Payload(payload.getData() + begin, static_cast<uint32_t>(end - begin));
}

bool isVersion2_0(const DataAreaHeader& header) { return header.versionMajor == 2 && header.versionMinor == 0; }

}  // namespace

// Refusals are reported as an empty optional rather than an error, which lets the caller skip one
// field and go on with the next. The bounds test is worked out first in 64 bits, so that a large
// offset plus size does not wrap, but it is applied after the checks on type and shape, so those
// warnings take precedence.
std::optional<std::string> decodeField(const Field& field, const core::Payload& body) {
    const uint64_t bodyBits = static_cast<uint64_t>(body.getSize()) * rosetta_stone::BITS_IN_BYTE;
    const uint32_t byte = field.offsetInBits / rosetta_stone::BITS_IN_BYTE;
    const uint32_t shift = field.offsetInBits % rosetta_stone::BITS_IN_BYTE;
    const bool beyondBody = static_cast<uint64_t>(field.offsetInBits) + field.sizeInBits > bodyBits;
    switch (field.fieldType) {
    case rosetta_stone::eUint:
    case rosetta_stone::eInt: {
        if (field.sizeInBits > maximumIntegerBits) {
            MORV_LOG(warning) << "Parsing not supported when the size in bits is larger than 64 and is a (u)int.. field:\n"
                              << rosetta_stone::toString(field);
            return std::nullopt;
        }
        // The bits are taken from a single 64-bit window starting at the field's first byte. With
        // a shift of 4, a 60-bit field just fits, while 61 bits would need a ninth byte.
        if (shift + field.sizeInBits > maximumIntegerBits) {
            MORV_LOG(warning) << "Parsing not supported if field spans across 64-bit qword lines.. field:\n"
                              << rosetta_stone::toString(field);
            return std::nullopt;
        }
        if (beyondBody) {
            MORV_LOG(warning) << "Field lies beyond the object body:\n" << rosetta_stone::toString(field);
            return std::nullopt;
        }
        // The 8-byte window counts as zero past the end of the body.
        uint64_t window = 0;
        // Builds the window with the lowest byte first. The test on each byte matters for fields
        // near the end: a 1-byte field in the last byte of the body still walks eight positions,
        // and seven of them must not be read.
        for (uint32_t index = 0; index < 8; ++index) {
            const uint64_t at = static_cast<uint64_t>(byte) + index;
            if (at < body.getSize()) {
                window |= static_cast<uint64_t>(body.getData()[at]) << (8 * index);
            }
        }
        // Example: offset 12 and size 10 give byte 1 and shift 4. If bytes 1 and 2 are 0xA5 and
        // 0x3C and the rest are zero, the window 0x3CA5 becomes 0x3CA, and the mask 0x3FF leaves
        // 970.
        window >>= shift;
        // A full 64-bit field needs its own case, since shifting a 64-bit value by 64 is undefined
        // in C++.
        const uint64_t mask = field.sizeInBits == maximumIntegerBits ? ~uint64_t(0)
                                                                      : (uint64_t(1) << field.sizeInBits) - 1;
        const uint64_t value = window & mask;
        if (field.fieldType == rosetta_stone::eInt) {
            return std::to_string(static_cast<int64_t>(value));
        }
        return std::to_string(value);
    }
    case rosetta_stone::eStr:
        if (shift != 0) {
            MORV_LOG(warning) << "String not supported with non-byte-divisible offset: " << field.offsetInBits;
            return std::nullopt;
        }
        if (field.sizeInBits % rosetta_stone::BITS_IN_BYTE != 0) {
            MORV_LOG(warning) << "String not supported with non-byte-divisible size: " << field.sizeInBits;
            return std::nullopt;
        }
        if (beyondBody) {
            MORV_LOG(warning) << "Field lies beyond the object body:\n" << rosetta_stone::toString(field);
            return std::nullopt;
        }
        // The length is passed explicitly, so NUL bytes inside the field do not cut the text
        // short.
        return std::string(reinterpret_cast<const char*>(body.getData()) + byte,
                           field.sizeInBits / rosetta_stone::BITS_IN_BYTE);
    default:
        MORV_LOG(warning) << "Parsing not supported for this field type: "
                          << rosetta_stone::fieldTypeToString(field.fieldType);
        return std::nullopt;
    }
}

TelemetryLogDecoder::TelemetryLogDecoder(bool verbose) : verbose(verbose) {}

core::Status TelemetryLogDecoder::loadRosettaStone(const std::string& path) {
    boost::system::error_code error;
    // The overload taking an error code does not throw for a missing path. Testing before the
    // first assignment is what leaves an earlier description untouched on failure.
    if (!boost::filesystem::is_regular_file(path, error) || error) {
        return status::failedReadingFeatureFile();
    }
    descriptionPath = path;
    // The file is handed over twice, once for each map. Values already collected in the store are
    // not reset by a reload.
    structures = rosetta_stone::getTelemetryStructureMap(path);
    calculations = rosetta_stone::getNameToCalculations(path);
    return core::status::completedSuccessfully();
}

// Problems are logged, not returned, so the caller gets a root node in every case, possibly an
// empty one. The value store is not cleared at the start: decoding a second log with the same
// decoder appends to the first log's values, and the calculations then see both.
std::unique_ptr<core::xml::XmlObject> TelemetryLogDecoder::parse(const core::Payload& log) {
    MORV_TRACE_SCOPE();
    MORV_LOG(debug) << "Showing all (verbose): " << core::strings::boolToString(verbose);
    auto root = std::make_unique<core::xml::XmlObject>();
    const uint64_t size = log.getSize();
    if (size < BLOCK_SIZE) {
        MORV_LOG(error) << "Not enough data for telemetry header parsing";
    } else {
        // The identifier ends at 384 + 72 = 456, within the block just checked. An unknown version
        // costs only this node, and the data areas are still decoded.
        const ReasonIdentifier reason = ReasonIdentifier::fromBytes(log.getData() + reasonIdentifierOffset);
        if (reason.versionMajor == 1 && reason.versionMinor == 0) {
            MORV_LOG(info) << "Telemetry Reason Identifier Info: \n" << toString(reason);
            root->objects.push_back(toXml(reason, verbose));
        } else {
            MORV_LOG(warning) << "Unable to parse out the telemetry reason identifier";
        }
        uint64_t lastBlock[3];
        for (int area = 0; area < 3; ++area) {
            lastBlock[area] = little16(log.getData() + lastBlockOffsets[area]);
        }
        // Markers give the number of an area's last block, inclusive, and block 0 is the header,
        // hence the + 1. Testing area 3 alone is enough for the size, because the order check that
        // follows makes it the furthest.
        if (size < (lastBlock[2] + 1) * BLOCK_SIZE) {
            MORV_LOG(error) << "Not enough data for telemetry parsing";
        } else if (lastBlock[2] < lastBlock[1] || lastBlock[0] > lastBlock[1]) {
            MORV_LOG(error) << "The data area block markers in the spec header are not in increasing order";
        } else {
            // Each area starts where the one before it ends. Markers 3, 5 and 5 give bounds 512,
            // 2048, 3072 and 3072, so area 3 is an empty slice; it yields an empty node and is
            // left out.
            const uint64_t bounds[4] = {BLOCK_SIZE, (lastBlock[0] + 1) * BLOCK_SIZE, (lastBlock[1] + 1) * BLOCK_SIZE,
                                        (lastBlock[2] + 1) * BLOCK_SIZE};
            for (uint8_t region = 1; region <= 3; ++region) {
                auto area = getTelemetryDataAreaMap(slice(log, bounds[region - 1], bounds[region]), region);
                if (!area->isEmpty()) {
                    root->objects.push_back(std::move(area));
                }
            }
        }
    }
    // Has to come after the areas, since values for one core may come from several objects in
    // different areas. It stands outside the size checks, so it also runs over values held from
    // earlier calls.
    for (const auto& core : values) {
        auto node = std::make_unique<core::xml::XmlObject>();
        for (const auto& calculation : calculations) {
            std::optional<std::string> value = rosetta_stone::evaluateMath(core.second, calculation.second);
            if (value) {
                node->addProperty(calculation.first, *value);
            } else {
                MORV_LOG(warning) << "Unable to calculate out: " << calculation.first;
            }
        }
        // Decided before CoreId is added; otherwise a core without any result would still produce
        // a node in verbose mode.
        if (node->properties.empty()) {
            continue;
        }
        if (verbose) {
            node->addProperty("CoreId", std::to_string(core.first));
        }
        root->objects.push_back(std::move(node));
    }
    return root;
}

// Checks the area header, then walks the table of contents and hands each entry's bytes to
// getTelemetryDataBlobData. A wrong version or a size that does not fit ends the area without
// objects, whereas a bad entry loses only itself.
std::unique_ptr<core::xml::XmlObject> TelemetryLogDecoder::getTelemetryDataAreaMap(const core::Payload& area,
                                                                                   uint8_t regionId) {
    MORV_TRACE_SCOPE();
    auto node = std::make_unique<core::xml::XmlObject>();
    if (verbose) {
        node->addProperty("RegionId", std::to_string(regionId));
    }
    const uint64_t size = area.getSize();
    if (size <= 2) {
        MORV_LOG(error) << "Not enough data was in the data area to process the telemetry region (or even the version!)";
    } else if (size < areaPrologueSize) {
        MORV_LOG(error) << "Not enough data for the data area header and table of contents";
    } else {
        const DataAreaHeader header = DataAreaHeader::fromBytes(area.getData());
        if (verbose) {
            node->addProperty("DataAreaVersionMajor", std::to_string(header.versionMajor));
            node->addProperty("DataAreaVersionMinor", std::to_string(header.versionMinor));
        }
        if (!isVersion2_0(header)) {
            MORV_LOG(warning) << "Unsupported telemetry data area version: \n" << toString(header);
        } else {
            MORV_LOG(info) << "Got the following dataAreaHeader: \n" << toString(header);
            // The table starts after the 16-byte prologue, so three entries of 8 bytes end at 40.
            // Checking this once covers every entry read in the loop.
            const uint64_t tableEnd =
                areaPrologueSize + static_cast<uint64_t>(header.tableOfContentsCount) * TableOfContentsEntry::SIZE;
            if (header.dataAreaSize > size) {
                MORV_LOG(error) << "Not enough data was provided in the telemetry data area header for parsing to occur";
                MORV_LOG(error) << "Expected: " << header.dataAreaSize << " bytes";
                MORV_LOG(error) << "Got: " << size << " bytes";
            } else if (tableEnd > size) {
                MORV_LOG(error) << "Not enough data for the data area header and table of contents";
            } else {
                for (uint32_t index = 0; index < header.tableOfContentsCount; ++index) {
                    const TableOfContentsEntry entry = TableOfContentsEntry::fromBytes(
                        area.getData() + areaPrologueSize + index * TableOfContentsEntry::SIZE);
                    MORV_LOG(info) << "table of contents item " << index << ": \n" << toString(entry);
                    // Offsets count from the start of the area, not from the end of the table. The
                    // sum is made in 64 bits: 0xFFFFFFF0 + 0x20 would wrap to 0x10 in 32 bits and
                    // pass the test.
                    const uint64_t end = static_cast<uint64_t>(entry.offsetBytes) + entry.contentSizeBytes;
                    if (end > size) {
                        MORV_LOG(error) << "Not enough payload existed for this TOC item";
                        continue;
                    }
                    auto object = getTelemetryDataBlobData(header, slice(area, entry.offsetBytes, end));
                    if (object->isEmpty()) {
                        MORV_LOG(debug) << "Skipping TOC item since it had no properties/objects";
                    } else {
                        node->objects.push_back(std::move(object));
                    }
                }
            }
        }
    }
    // The verbose properties were added before anything was known to decode. Removing them makes
    // the node empty, which is how parse recognises an area to drop.
    if (node->objects.empty()) {
        MORV_LOG(debug) << "Clearing data area properties since there were no nested objects";
        node->properties.clear();
    }
    return node;
}

std::unique_ptr<core::xml::XmlObject> TelemetryLogDecoder::getTelemetryDataBlobData(const DataAreaHeader& areaHeader,
                                                                                    const core::Payload& object) {
    MORV_TRACE_SCOPE();
    auto node = std::make_unique<core::xml::XmlObject>();
    // An object of exactly 12 bytes is refused too, so the body passed on has at least one byte.
    if (object.getSize() <= ObjectHeader::SIZE) {
        MORV_LOG(error) << "object payload was not large enough for a telemetry 2.0 object header";
        return node;
    }
    // Already checked by getTelemetryDataAreaMap, but this method is public and can be called with
    // another area header.
    if (!isVersion2_0(areaHeader)) {
        return node;
    }
    const ObjectHeader header = ObjectHeader::fromBytes(object.getData());
    MORV_LOG(info) << "Telemetry object header info:\n" << toString(header);
    if (verbose) {
        node->addProperty("TokenId", std::to_string(header.token));
        node->addProperty("TokenName", getObjectName(header.token));
        node->addProperty("CoreId", std::to_string(header.coreId));
        node->addProperty("VersionMajor", std::to_string(header.versionMajor));
        node->addProperty("VersionMinor", std::to_string(header.versionMinor));
    }
    auto fields = getTelemetryDataBlobFromRaw(header, header.token, header.coreId,
                                              slice(object, ObjectHeader::SIZE, object.getSize()));
    if (fields->isEmpty()) {
        MORV_LOG(debug) << "No properties found for token id, so clearing default properties";
        node->properties.clear();
    } else {
        node->objects.push_back(std::move(fields));
    }
    return node;
}

// Looks up the structure by token and object version, then decodes its fields in the order the
// description lists them. Besides filling the returned node it adds to the value store, so calling
// it twice with the same body stores the values twice.
std::unique_ptr<core::xml::XmlObject> TelemetryLogDecoder::getTelemetryDataBlobFromRaw(
    const ObjectHeader& objectHeader, uint32_t token, uint8_t coreId, const core::Payload& body) {
    MORV_TRACE_SCOPE();
    MORV_LOG(debug) << "Attempting to parse the raw object";
    auto node = std::make_unique<core::xml::XmlObject>();
    std::optional<rosetta_stone::TelemetryStructure> structure = rosetta_stone::getTelemetryStructure(
        structures, token, objectHeader.versionMajor, objectHeader.versionMinor);
    if (!structure) {
        MORV_LOG(debug) << "No parsing available for this token/version";
    } else {
        for (const Field& field : structure->fields) {
            std::optional<std::string> value = decodeField(field, body);
            if (!value) {
                continue;
            }
            const bool integral = field.fieldType == rosetta_stone::eUint || field.fieldType == rosetta_stone::eInt;
            // Strings, and integers still carrying the default uid, stay out of the store; they
            // can appear in the tree but do not reach the calculations.
            if (integral && field.uid != rosetta_stone::DEFAULT_FIELD_NAME) {
                // try_emplace leaves an existing entry alone and returns it, so a repeat is joined
                // on: 5 followed by 9 under one uid gives "5,9".
                auto held = values[coreId].try_emplace(field.uid, *value);
                if (!held.second) {
                    held.first->second += "," + *value;
                }
            }
            // Comes after the storing on purpose of order: a hidden field still feeds the
            // calculations. An unset display flag counts as shown. If every field is hidden, the
            // node stays empty and the caller drops the object although its values are kept.
            if (field.display.value_or(true)) {
                node->addProperty(field.unit.empty() ? field.name : field.name + " (" + field.unit + ")", *value);
            }
        }
    }
    MORV_LOG(debug) << "Got a total of " << node->properties.size() << " properties";
    return node;
}

}  // namespace telemetry
}  // namespace features
}  // namespace morv
