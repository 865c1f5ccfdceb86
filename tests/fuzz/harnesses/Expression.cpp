// The calculation evaluator on any expression over a few scalars and
// vectors, and a few names it refuses: a value or none, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "morv/features/telemetry/TelemetryRosettaStone.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace rosetta_stone = morv::features::telemetry::rosetta_stone;
    static const rosetta_stone::VariableMap variables = {
        {"a", "3"}, {"b", "-7"}, {"big", "18446744073709551615"}, {"v", "1,2,3,4"}, {"w", "0,0"},
        {"t", "25"}, {"f", "0.5"},
        // Names the table refuses: one differing only in letter case, a keyword.
        {"Tt", "2"}, {"tT", "1,2"}, {"If", "1"},
    };
    rosetta_stone::evaluateMath(variables, std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
