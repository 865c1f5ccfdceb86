/*
 * Fills the twelve-byte WRITE CDB, opcode 0xAA, with the same flag byte and address position as
 * Write10 but a 32-bit block count.
 */
#include "morv/commands/scsi/Write12.h"

namespace morv {
namespace commands {
namespace scsi {

Write12::Write12() : WriteCommand("Write12") {
    createCdb(12);
    shapeByte(0, 0xAA);
}

void Write12::setWrProtect(uint8_t value) {
    shapeField(1, 5, 3, value);
}

void Write12::setDpo(bool enable) {
    shapeBit(1, 4, enable);
}

void Write12::setFua(bool enable) {
    shapeBit(1, 3, enable);
}

void Write12::setFuaNv(bool enable) {
    shapeBit(1, 1, enable);
}

void Write12::setLba(uint32_t address) {
    shapeBe32(2, address);
    recordLba(address);
}

void Write12::setTransferLength(uint32_t length) {
    // The length takes bytes 6 to 9, which pushes the group number to byte 10; in Write10 it sits
    // in byte 6.
    shapeBe32(6, length);
    setTransferBlocks(length);
}

void Write12::setGroupNumber(uint8_t value) {
    shapeField(10, 0, 5, value);
}

void Write12::setControl(uint8_t value) {
    shapeByte(11, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
