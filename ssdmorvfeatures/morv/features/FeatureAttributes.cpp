// The feature attribute catalogue and the features' shared name constants live in this one
// unit, so the constants are built at start-up in the order of their list.
#include "morv/features/FeatureAttributes.h"

#include "morv/core/DeviceAttributes.h"
#include "morv/features/FeatureConstants.h"

#define MORV_DEFINE_FEATURE_CONSTANT(space, name, value) \
    namespace space {                                    \
    const std::string name = value;                      \
    }
MORV_FEATURE_CONSTANT_LIST(MORV_DEFINE_FEATURE_CONSTANT)
#undef MORV_DEFINE_FEATURE_CONSTANT

namespace morv {
namespace features {
namespace attributes {

namespace {

core::Property makeDefinition(const char* key, const char* displayName, const char* type,
                              const char* description) {
    core::Property definition{std::string(key), std::string(displayName), std::string(type)};
    if (*description != '\0') definition.setDescription(description);
    return definition;
}

}  // namespace

#define MORV_DEFINE_FEATURE_ATTRIBUTE(mark, group, name, key, displayName, type, description) \
    namespace group {                                                                         \
    ::morv::core::Property name() { return makeDefinition(key, displayName, #type, description); } \
    }
#define MORV_DEFINE_FEATURE_FORWARDER(group, name, target) \
    namespace group {                                      \
    ::morv::core::Property name() { return ::morv::target(); } \
    }
MORV_FEATURE_ATTRIBUTE_LIST(MORV_DEFINE_FEATURE_ATTRIBUTE, MORV_DEFINE_FEATURE_FORWARDER)
#undef MORV_DEFINE_FEATURE_ATTRIBUTE
#undef MORV_DEFINE_FEATURE_FORWARDER

}  // namespace attributes
}  // namespace features
}  // namespace morv
