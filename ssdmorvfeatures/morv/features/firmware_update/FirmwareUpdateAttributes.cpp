/*
 * Builds the property definitions that describe a firmware module, each call returning a new
 * Property from a key, a display name and a value type; the key and display name differ only for
 * ModuleType.
 */
#include "morv/features/firmware_update/FirmwareUpdateAttributes.h"

namespace morv {
namespace features {
namespace firmware_update {
namespace attributes {

core::Property Date() { return core::Property("Date", "Date", core::property_types::uint64()); }

core::Property Version() { return core::Property("Version", "Version", core::property_types::string()); }

core::Property Audience() { return core::Property("Audience", "Audience", core::property_types::string()); }

core::Property ModuleType() { return core::Property("ModuleType", "Module Type", core::property_types::uint8()); }

}  // namespace attributes
}  // namespace firmware_update
}  // namespace features
}  // namespace morv
