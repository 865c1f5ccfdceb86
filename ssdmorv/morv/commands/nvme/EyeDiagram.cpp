/*
 * Builds a vendor-unique command that reads 4096 bytes from the drive. Dwords 10 and 12 are fixed
 * at construction, and the caller fills the two halves of dword 13.
 */
#include "morv/commands/nvme/EyeDiagram.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

EyeDiagram::EyeDiagram() : VendorUniqueCommand("EyeDiagram") {
    writeOpcode(getMutableNvmeCmd(), 0xF2);
    getMutableFlags().dataIn = 1;
    writeDword(getMutableNvmeCmd(), 10, 0x00000400);
    writeDword(getMutableNvmeCmd(), 12, 0x0000000A);
    setTransferBytes(4096);
}

EyeDiagram::~EyeDiagram() = default;

// Upper 1 and lower 2 give dword 13 = 00010002h; neither setter disturbs the other half.
void EyeDiagram::setDword13Upper(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 13, 31, 16, value);
}

void EyeDiagram::setDword13Lower(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 13, 15, 0, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
