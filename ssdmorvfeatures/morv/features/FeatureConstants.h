// Names shared by the features (format types, NVMe log page names, self-test modes and test
// types, namespace-management actions) and the NVMe telemetry log page identifiers.
#pragma once

#include <cstdint>
#include <string>

#include "morv/features/FeatureConstantList.h"

#define MORV_DECLARE_FEATURE_CONSTANT(space, name, value) \
    namespace space {                                     \
    extern const std::string name;                        \
    }
MORV_FEATURE_CONSTANT_LIST(MORV_DECLARE_FEATURE_CONSTANT)
#undef MORV_DECLARE_FEATURE_CONSTANT

namespace morv {
namespace features {
namespace nvme_get_log {
namespace log_ids {

constexpr int32_t HOST_INITIATED_TELEMETRY = 0x07;
constexpr int32_t CONTROLLER_INITIATED_TELEMETRY = 0x08;
// Vendor-specific log page.
constexpr int32_t RDT_TELEMETRY = 0xC6;

}  // namespace log_ids
}  // namespace nvme_get_log
}  // namespace features
}  // namespace morv
