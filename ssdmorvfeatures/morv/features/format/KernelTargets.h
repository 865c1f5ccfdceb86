// What the kernel's own targets export of the namespaces a format erases:
// the NVMe-oF target's subsystems and the SCSI target's backstores, as
// configfs shows them.
#pragma once

#include <string>

#include "morv/features/format/BlockSet.h"
#include "morv/features/format/KernelNames.h"

namespace morv {
namespace features {
namespace format {
namespace detail {

// What the kernel's NVMe-oF target exports of the set: an enabled namespace
// whose device is a member, or an enabled passthru of a whole controller that
// reaches a member. `use` gets the line that names it. `untold` gets, unless
// it holds a line already, one for the first export that leaves the use
// unknown: a path that cannot be told from here, or a loaded target whose
// configuration cannot be read. The controllers that reach a member are
// those `topology` (the layout the set was found in) shows.
bool exported(const BlockSet& set, NvmeTopology& topology, std::string& use, std::string& untold);

// The same for the kernel's SCSI target: an enabled backstore whose file or
// device is a member.
bool scsiTargetBackstore(const BlockSet& set, std::string& use, std::string& untold);

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
