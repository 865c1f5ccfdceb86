/*
 * Builds the 10-byte READ CAPACITY CDB and sizes its fixed reply.
 */
#include "morv/commands/scsi/ReadCapacity10.h"

namespace morv {
namespace commands {
namespace scsi {

ReadCapacity10::ReadCapacity10() : ReadCommand("ReadCapacity10") {
    createCdb(10);
    shapeByte(0, 0x25);
    // This CDB has no length field, so the size is recorded here and no setter changes it.
    recordTransferBytes(8);
}

void ReadCapacity10::setLba(uint32_t address) {
    shapeBe32(2, address);
    recordLba(address);
}

void ReadCapacity10::setPmi(bool enable) {
    shapeBit(8, 0, enable);
}

void ReadCapacity10::setControl(uint8_t value) {
    shapeByte(9, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
