#pragma once

// The module's firmware mapping: what a drive, given by its attributes, is
// offered.

#include "morv/core/PropertyMap.h"

namespace firmpack {

// A new map holding Source (string), Destination (string), Package
// (vectorOfStrings) and Status (uint64) for the drive's attributes.
morv::core::PropertyMap mapTargetFirmware(const morv::core::PropertyMap& device);

}  // namespace firmpack
