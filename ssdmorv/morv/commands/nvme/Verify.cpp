/*
 * Builds a command that names a block range but transfers nothing, hence dataNone and zero bytes.
 */
#include "morv/commands/nvme/Verify.h"

namespace morv {
namespace commands {
namespace nvme {

Verify::Verify() : ProtectedLbaRangeFields<NonDataCommand, false>("Verify") {
    writeOpcode(getMutableNvmeCmd(), 0x0C);
    getMutableFlags().dataNone = 1;
    setTransferBytes(0);
}

Verify::~Verify() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
