/*
 * Builds NVMe-MI Send as an admin command on the write base, with setters inherited from
 * NvmeMiFields.
 */
#include "morv/commands/nvme/NVMeMISend.h"

namespace morv {
namespace commands {
namespace nvme {

NVMeMISend::NVMeMISend() : NvmeMiFields<WriteCommand>("NVMeMISend") {
    writeOpcode(getMutableNvmeCmd(), 0x1D);
    getMutableFlags().admin = 1;
}

NVMeMISend::~NVMeMISend() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
