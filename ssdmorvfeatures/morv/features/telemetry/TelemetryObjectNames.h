#pragma once

#include <cstdint>
#include <string>

namespace morv {
namespace features {
namespace telemetry {

// The name of a telemetry object kind; "<Unknown>" for a token without one.
std::string getObjectName(uint32_t token);

}  // namespace telemetry
}  // namespace features
}  // namespace morv
