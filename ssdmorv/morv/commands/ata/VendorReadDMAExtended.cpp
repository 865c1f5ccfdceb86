/*
 * The 48-bit counterpart of VendorReadDMA, with command 82h, the extended flag and wider operands.
 */
#include "morv/commands/ata/VendorReadDMAExtended.h"

namespace morv {
namespace commands {
namespace ata {

VendorReadDMAExtended::VendorReadDMAExtended() : DMAReadCommand("VendorReadDMAExtended") {
    getMutableCurrentTaskFile().command = 0x82;
    getMutableFlags().extended = 1;
}

void VendorReadDMAExtended::setLba(uint64_t address) {
    shapeLba48(address);
}

void VendorReadDMAExtended::setSectorCount(uint16_t count) {
    // A count of 0 stands for 65536 blocks, not 256.
    shapeCount16T64K(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
