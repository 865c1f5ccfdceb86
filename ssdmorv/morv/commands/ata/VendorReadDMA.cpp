/*
 * Builds a vendor DMA read with command 83h from a 28-bit address and an 8-bit count.
 */
#include "morv/commands/ata/VendorReadDMA.h"

namespace morv {
namespace commands {
namespace ata {

VendorReadDMA::VendorReadDMA() : DMAReadCommand("VendorReadDMA") {
    getMutableCurrentTaskFile().command = 0x83;
}

void VendorReadDMA::setLba(uint32_t address) {
    shapeLba28(address);
}

void VendorReadDMA::setSectorCount(uint8_t count) {
    // A count of 0 stands for 256 blocks.
    shapeCount8T256(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
