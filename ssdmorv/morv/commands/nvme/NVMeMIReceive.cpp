/*
 * Builds NVMe-MI Receive as an admin command on the read base; NvmeMiFields supplies the setters
 * and sizes the transfer.
 */
#include "morv/commands/nvme/NVMeMIReceive.h"

namespace morv {
namespace commands {
namespace nvme {

NVMeMIReceive::NVMeMIReceive() : NvmeMiFields<ReadCommand>("NVMeMIReceive") {
    writeOpcode(getMutableNvmeCmd(), 0x1E);
    getMutableFlags().admin = 1;
}

NVMeMIReceive::~NVMeMIReceive() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
