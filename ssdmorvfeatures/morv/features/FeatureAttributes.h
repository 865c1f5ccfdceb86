// Definitions of the features' input and output properties, one factory per row of the
// feature attribute list: `morv::features::attributes::<group>::<Name>()` returns a fresh
// definition (key, display name, type and, for a few, a unit as description; no value).
// A forwarder row's factory returns the definition of the factory it names.
#pragma once

#include "morv/core/Property.h"
#include "morv/features/FeatureAttributeList.h"

namespace morv {
namespace features {
namespace attributes {

#define MORV_DECLARE_FEATURE_ATTRIBUTE(mark, group, name, key, displayName, type, description) \
    namespace group {                                                                          \
    ::morv::core::Property name();                                                             \
    }
#define MORV_DECLARE_FEATURE_FORWARDER(group, name, target) \
    namespace group {                                       \
    ::morv::core::Property name();                          \
    }
MORV_FEATURE_ATTRIBUTE_LIST(MORV_DECLARE_FEATURE_ATTRIBUTE, MORV_DECLARE_FEATURE_FORWARDER)
#undef MORV_DECLARE_FEATURE_ATTRIBUTE
#undef MORV_DECLARE_FEATURE_FORWARDER

}  // namespace attributes
}  // namespace features
}  // namespace morv
