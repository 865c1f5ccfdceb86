/*
 * Defines the attribute factories by expanding the shared list, one per row.
 */
#include "morv/core/DeviceAttributes.h"

#include <string>

namespace morv {
namespace core {
namespace attributes {

// Row Lun yields Property("Lun", "Logical Unit Number", "sint32"); mark goes unused.
#define MORV_DEFINE_DEVICE_ATTRIBUTE(mark, key, displayName, type) \
    Property key() { return Property(std::string(#key), std::string(displayName), std::string(#type)); }
MORV_DEVICE_ATTRIBUTE_LIST(MORV_DEFINE_DEVICE_ATTRIBUTE)
#undef MORV_DEFINE_DEVICE_ATTRIBUTE

}  // namespace attributes
}  // namespace core
}  // namespace morv
