/*
 * Builds a vendor admin command with a fixed 512-byte transfer and a preset dword 10, leaving only
 * the definition to callers.
 */
#include "morv/commands/nvme/VUChangeDefinition.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

VUChangeDefinition::VUChangeDefinition() : WriteCommand("VUChangeDefinition") {
    writeOpcode(getMutableNvmeCmd(), 0xCD);
    getMutableFlags().admin = 1;
    setTransferBytes(512);
    writeDword(getMutableNvmeCmd(), 10, 0x00000001);
}

VUChangeDefinition::~VUChangeDefinition() = default;

void VUChangeDefinition::setDefinition(uint32_t value) {
    // For example, 0xAB123456 is stored as 0x00123456.
    writeDword(getMutableNvmeCmd(), 12, value & 0x00FFFFFFu);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
