/*
 * Builds the Identify admin command, which returns a 4096-byte data structure chosen by the value
 * in setCns. The transfer size is fixed in the constructor, and no setter changes it.
 */
#include "morv/commands/nvme/Identify.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

Identify::Identify() : ReadCommand("Identify") {
    writeOpcode(getMutableNvmeCmd(), 0x06);
    getMutableFlags().admin = 1;
    setTransferBytes(4096);
}

Identify::~Identify() = default;

void Identify::setCns(uint8_t value) { replaceBits(getMutableNvmeCmd(), 10, 7, 0, value); }

// Controller 5 with CNS 1 gives dword 10 = 00050001h.
void Identify::setControllerIdentifier(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 31, 16, value);
}

void Identify::setNvmSetIdentifier(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 11, 15, 0, value);
}

void Identify::setUuidIndex(uint8_t value) { replaceBits(getMutableNvmeCmd(), 14, 6, 0, value); }

}  // namespace nvme
}  // namespace commands
}  // namespace morv
