// How features read their inputs and the drive attributes they consult, and
// the detailed status of an NVMe command record.
#pragma once

#include <cstdint>
#include <string>

#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"

namespace morv {
namespace core {
class CommandResult;
}

namespace features {

// An unsigned number held in a map: the entry found for `key` (case ignored),
// its first min(value size, width) bytes read little-endian into a number that
// starts as zero. An absent entry or an empty value reads as 0. `width` is in
// bytes, 1 to 8; a value stored wider than its field is cut to its low bytes.
uint64_t readUnsignedInput(const core::PropertyMap& map, const std::string& key, uint32_t width);

// The status of an NVMe command's record. The NVMe command paths report any
// completion error as the general "NVMe command reported a problem."; when the
// record carries the completion entry, the status decoded from its status
// field replaces that. Every other status stands as the record gives it.
core::Status detailedNvmeStatus(const core::CommandResult& record);

}  // namespace features
}  // namespace morv
