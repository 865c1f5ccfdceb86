#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "morv/core/Payload.h"
#include "morv/core/Status.h"
#include "morv/features/telemetry/TelemetryHeaders.h"
#include "morv/features/telemetry/TelemetryRosettaStone.h"

namespace morv {
namespace core {
namespace xml {
class XmlObject;
}
}  // namespace core

namespace features {
namespace telemetry {

// Decodes a telemetry log into a tree of objects: the reason identifier of the
// header block, the objects of the three data areas field by field through a
// structure description, and the description's calculations over the
// decoded values of each core. The decoded integer values are kept, per core
// and uid, for as long as the decoder lives.
class TelemetryLogDecoder {
public:
    // Core id -> uid -> values, comma-joined in decoding order.
    using ValueStore = std::map<uint8_t, std::map<std::string, std::string>>;

    explicit TelemetryLogDecoder(bool verbose);

    // Reads the structure and calculation maps from a structure description
    // file; "Failed reading a file necessary for the feature." (and nothing
    // changed) when the path is not a regular file.
    core::Status loadRosettaStone(const std::string& path);

    // Each returns a new node owned by the caller; an empty node means that
    // nothing was decoded.
    std::unique_ptr<core::xml::XmlObject> parse(const core::Payload& log);
    std::unique_ptr<core::xml::XmlObject> getTelemetryDataAreaMap(const core::Payload& area, uint8_t regionId);
    std::unique_ptr<core::xml::XmlObject> getTelemetryDataBlobData(const DataAreaHeader& areaHeader,
                                                                   const core::Payload& object);
    std::unique_ptr<core::xml::XmlObject> getTelemetryDataBlobFromRaw(const ObjectHeader& objectHeader,
                                                                      uint32_t token, uint8_t coreId,
                                                                      const core::Payload& body);

    const std::string& getDescriptionPath() const { return descriptionPath; }
    const rosetta_stone::TelemetryStructureMap& getStructureMap() const { return structures; }
    const rosetta_stone::NameToCalculationMap& getCalculationMap() const { return calculations; }
    const ValueStore& getValueStore() const { return values; }

private:
    bool verbose;
    std::string descriptionPath;
    rosetta_stone::TelemetryStructureMap structures;
    rosetta_stone::NameToCalculationMap calculations;
    ValueStore values;
};

// The value of one field of an object body as text: eUint and eInt as decimal
// numbers, eStr as its bytes taken whole. No value, with a warning, for a
// field that cannot be decoded or that lies beyond the body.
std::optional<std::string> decodeField(const rosetta_stone::Field& field, const core::Payload& body);

}  // namespace telemetry
}  // namespace features
}  // namespace morv
