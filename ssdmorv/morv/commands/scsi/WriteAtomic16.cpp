/*
 * Fills the sixteen-byte WRITE ATOMIC CDB, opcode 0x9C, which carries a boundary size and a
 * shorter transfer length where Write16 has its 32-bit length.
 */
#include "morv/commands/scsi/WriteAtomic16.h"

namespace morv {
namespace commands {
namespace scsi {

WriteAtomic16::WriteAtomic16() : WriteCommand("WriteAtomic16") {
    createCdb(16);
    shapeByte(0, 0x9C);
}

void WriteAtomic16::setWrProtect(uint8_t value) {
    shapeField(1, 5, 3, value);
}

void WriteAtomic16::setDpo(bool enable) {
    shapeBit(1, 4, enable);
}

void WriteAtomic16::setFua(bool enable) {
    shapeBit(1, 3, enable);
}

void WriteAtomic16::setLba(uint64_t address) {
    shapeBe64(2, address);
    recordLba(address);
}

void WriteAtomic16::setBoundarySize(uint16_t value) {
    shapeBe16(10, value);
}

void WriteAtomic16::setTransferLength(uint16_t length) {
    // Bytes 10 to 13 are split in two: boundary size first, then this 16-bit block count, at most
    // 65535.
    shapeBe16(12, length);
    setTransferBlocks(length);
}

void WriteAtomic16::setGroupNumber(uint8_t value) {
    shapeField(14, 0, 6, value);
}

void WriteAtomic16::setControl(uint8_t value) {
    shapeByte(15, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
