/*
 * Builds the 10-byte READ BUFFER CDB, addressing a buffer by mode, ID and offset, and records the
 * byte count for the data phase.
 */
#include "morv/commands/scsi/ReadBuffer.h"

namespace morv {
namespace commands {
namespace scsi {

ReadBuffer::ReadBuffer() : ReadCommand("ReadBuffer") {
    createCdb(10);
    shapeByte(0, 0x3C);
}

void ReadBuffer::setMode(uint8_t value) {
    shapeField(1, 0, 5, value);
}

void ReadBuffer::setBufferId(uint8_t value) {
    shapeByte(2, value);
}

void ReadBuffer::setBufferOffset(uint32_t value) {
    // The offset has three bytes, 3-5, so it must not exceed 0xFFFFFF.
    shapeBe24(3, value);
}

void ReadBuffer::setAllocationLength(uint32_t length) {
    shapeBe24(6, length);
    recordTransferBytes(length);
}

void ReadBuffer::setControl(uint8_t value) {
    shapeByte(9, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
