/*
 * Fills the ten-byte WRITE BUFFER CDB, opcode 0x3B, and records the byte count of the data sent.
 */
#include "morv/commands/scsi/WriteBuffer.h"

namespace morv {
namespace commands {
namespace scsi {

WriteBuffer::WriteBuffer() : WriteCommand("WriteBuffer") {
    createCdb(10);
    shapeByte(0, 0x3B);
}

void WriteBuffer::setMode(uint8_t value) {
    shapeField(1, 0, 5, value);
}

void WriteBuffer::setBufferId(uint8_t value) {
    shapeByte(2, value);
}

void WriteBuffer::setBufferOffset(uint32_t value) {
    // Three bytes, high byte first: 0x012345 is stored as 01 23 45 in bytes 3 to 5.
    shapeBe24(3, value);
}

void WriteBuffer::setParameterListLength(uint32_t length) {
    shapeBe24(6, length);
    recordTransferBytes(length);
}

void WriteBuffer::setControl(uint8_t value) {
    shapeByte(9, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
