/*
 * Declares one status function per table row, from the same list that generates the definitions.
 */
#pragma once

#include "morv/core/Status.h"
#include "morv/features/FeatureStatusList.h"

namespace morv {
namespace features {
namespace status {

// Within this category the code identifies a status; 215 and 216 share one message.
constexpr int featureStatusCategory = 10;

#define MORV_DECLARE_FEATURE_STATUS(code, name, message) morv::core::Status name();
MORV_FEATURE_STATUS_LIST(MORV_DECLARE_FEATURE_STATUS)
#undef MORV_DECLARE_FEATURE_STATUS

}  // namespace status
}  // namespace features
}  // namespace morv
