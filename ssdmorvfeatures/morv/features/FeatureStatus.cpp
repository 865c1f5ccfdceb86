/*
 * Expands the status table into one function per row, each building a new status from the shared
 * category, its code and its message.
 */
#include "morv/features/FeatureStatus.h"

namespace morv {
namespace features {
namespace status {

#define MORV_DEFINE_FEATURE_STATUS(code, name, message) \
    morv::core::Status name() { return morv::core::Status(featureStatusCategory, code, message); }
MORV_FEATURE_STATUS_LIST(MORV_DEFINE_FEATURE_STATUS)
#undef MORV_DEFINE_FEATURE_STATUS

}  // namespace status
}  // namespace features
}  // namespace morv
