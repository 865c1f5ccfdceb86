#pragma once

// Definitions of the configuration a firmware module reports about itself.

#include "morv/core/Property.h"

namespace morv {
namespace features {
namespace firmware_update {
namespace attributes {

// "Date", uint64: the module's date as yyyymmdd; the newest module wins.
core::Property Date();
// "Version", string: reported by modules, read by nothing.
core::Property Version();
// "Audience", string: the OEM a module is meant for; empty for every OEM.
core::Property Audience();
// "ModuleType", display name "Module Type", uint8: the kind of module.
core::Property ModuleType();

}  // namespace attributes
}  // namespace firmware_update
}  // namespace features
}  // namespace morv
