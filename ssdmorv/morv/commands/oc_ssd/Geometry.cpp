/*
 * Builds an admin read with opcode E2h and a fixed transfer of 4096 bytes, so no length setter is
 * needed.
 */
#include "morv/commands/oc_ssd/Geometry.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace oc_ssd {

Geometry::Geometry() : ReadCommand("Geometry") {
    nvme::writeOpcode(getMutableNvmeCmd(), 0xE2);
    getMutableFlags().admin = 1;
    setTransferBytes(4096);
}

Geometry::~Geometry() = default;

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
