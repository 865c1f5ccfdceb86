/*
 * Builds opcode 06h as a 48-bit DMA write whose length comes from setSectorCount.
 */
#include "morv/commands/ata/DataSetManagement.h"

namespace morv {
namespace commands {
namespace ata {

DataSetManagement::DataSetManagement() : DMAWriteCommand("DataSetManagement") {
    getMutableCurrentTaskFile().command = 0x06;
    getMutableFlags().extended = 1;
}

// Changes bit 0 alone; the other Feature bits survive.
void DataSetManagement::setTrim(bool enable) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeBit(current, &TaskFile::feature, 0, enable);
}

// A count of 0 means no data blocks, not 65536.
void DataSetManagement::setSectorCount(uint16_t count) {
    shapeCount16T(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
