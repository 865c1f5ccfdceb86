/*
 * Fills the ten-byte UNMAP CDB, opcode 0x42, and records the size of the parameter list it sends.
 */
#include "morv/commands/scsi/Unmap.h"

namespace morv {
namespace commands {
namespace scsi {

Unmap::Unmap() : WriteCommand("Unmap") {
    createCdb(10);
    shapeByte(0, 0x42);
}

void Unmap::setAnchor(bool enable) {
    shapeBit(1, 0, enable);
}

void Unmap::setGroupNumber(uint8_t value) {
    shapeField(6, 0, 5, value);
}

void Unmap::setParameterListLength(uint16_t length) {
    shapeBe16(7, length);
    // The length already counts bytes, so it is recorded without any block conversion.
    recordTransferBytes(length);
}

void Unmap::setControl(uint8_t value) {
    shapeByte(9, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
