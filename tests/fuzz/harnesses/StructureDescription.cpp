// The telemetry structure description reader on any XML text, deep nesting
// included: structures and calculations are read or the problem is logged.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "morv/features/telemetry/TelemetryRosettaStone.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace rosetta_stone = morv::features::telemetry::rosetta_stone;
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::istringstream document(text);
        const rosetta_stone::TelemetryStructureMap structures = rosetta_stone::getTelemetryStructureMap(document);
        for (const auto& entry : structures) {
            for (const auto& structure : entry.second) {
                rosetta_stone::toString(structure);
            }
        }
    }
    {
        std::istringstream document(text);
        rosetta_stone::getNameToCalculations(document);
    }
    return 0;
}
