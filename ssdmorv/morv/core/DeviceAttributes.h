// Definitions of the attributes recorded about a drive: one factory per key, named as the
// key, returning a fresh definition (key, display name, type; no value, no description).
// Callers find a drive's attribute by the definition's key and make a valued attribute by
// combining the definition with a value.
#pragma once

#include "morv/core/DeviceAttributeList.h"
#include "morv/core/Property.h"

namespace morv {
namespace core {
namespace attributes {

#define MORV_DECLARE_DEVICE_ATTRIBUTE(mark, key, displayName, type) Property key();
MORV_DEVICE_ATTRIBUTE_LIST(MORV_DECLARE_DEVICE_ATTRIBUTE)
#undef MORV_DECLARE_DEVICE_ATTRIBUTE

}  // namespace attributes
}  // namespace core
}  // namespace morv
