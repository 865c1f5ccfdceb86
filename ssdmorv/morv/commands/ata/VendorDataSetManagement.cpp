/*
 * Builds a vendor DMA write with command 84h, shaped by a trim bit in Feature and a block count.
 */
#include "morv/commands/ata/VendorDataSetManagement.h"

namespace morv {
namespace commands {
namespace ata {

VendorDataSetManagement::VendorDataSetManagement() : DMAWriteCommand("VendorDataSetManagement") {
    getMutableCurrentTaskFile().command = 0x84;
}

void VendorDataSetManagement::setTrim(bool enable) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeBit(current, &TaskFile::feature, 0, enable);
}

void VendorDataSetManagement::setSectorCount(uint8_t count) {
    // VendorReadDMA uses a different count helper, so do not assume that 0 means 256 here.
    shapeCount8T(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
