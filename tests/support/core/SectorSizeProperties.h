// The properties a command path reads the drive's sector size from.
#pragma once

#include <cstdint>
#include <optional>

#include "morv/core/PropertyMap.h"

namespace morv {
namespace test {

// A map holding "SectorSize" when a size is given, and empty otherwise.
core::PropertyMap sectorSize(std::optional<uint32_t> size);

}  // namespace test
}  // namespace morv
