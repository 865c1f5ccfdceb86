#pragma once

#include <string>

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

// Field-by-field dump of a submission entry. Used for every NVMe command,
// admin or I/O: the heading and the labels are the same for all of them.
std::string dumpNvmeAdminCommand(const SubmissionEntry& entry);

// The four sub-lines of dword 0 (opcode, fused operation, reserved bits,
// command identifier).
std::string dumpNvmeCommandDword0(const SubmissionEntry& entry);

}  // namespace nvme
}  // namespace commands
}  // namespace morv
