// Marks the partitions that hold the running operating system: the ones
// mounted on / and /boot, and, when the root file system sits on a logical
// volume, the physical volumes of the volume group named in the root mount.
// Both device finders run it at the end of a logical scan; the mark is
// `OS` = true in the partition's own property map.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "morv/core/Device.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"

namespace morv {
namespace device_finders {

// Builds the property from the definition with the text value and sets it in
// the map, replacing an entry of the same key.
void insertPartitionProperty(core::PropertyMap& map, const core::Property& definition, const std::string& value);

// A field of the kernel's mount and swap tables as written: they escape
// blanks, tabs, line feeds and backslashes as a backslash and three octal
// digits.
std::string unescapeTableField(const std::string& field);

// Reads the mount table from /proc/self/mounts and runs pvdisplay without a
// shell. Log records name `sourceFile` (the calling finder's source) and the
// function findOSPartition.
void findOSPartition(std::vector<std::unique_ptr<core::Device>>& devices, const char* sourceFile);

}  // namespace device_finders
}  // namespace morv
