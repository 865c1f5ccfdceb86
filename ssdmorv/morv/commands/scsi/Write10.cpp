/*
 * Fills the ten-byte WRITE CDB, opcode 0x2A; address and length go both into the CDB and into the
 * command's own records, which must agree.
 */
#include "morv/commands/scsi/Write10.h"

namespace morv {
namespace commands {
namespace scsi {

Write10::Write10() : WriteCommand("Write10") {
    createCdb(10);
    shapeByte(0, 0x2A);
}

void Write10::setWrProtect(uint8_t value) {
    // Three bits from bit 5 upward: a value of 1 becomes 0x20 in byte 1, above DPO and FUA.
    shapeField(1, 5, 3, value);
}

void Write10::setDpo(bool enable) {
    shapeBit(1, 4, enable);
}

void Write10::setFua(bool enable) {
    shapeBit(1, 3, enable);
}

void Write10::setFuaNv(bool enable) {
    shapeBit(1, 1, enable);
}

void Write10::setLba(uint32_t address) {
    shapeBe32(2, address);
    recordLba(address);
}

void Write10::setGroupNumber(uint8_t value) {
    shapeField(6, 0, 5, value);
}

void Write10::setTransferLength(uint16_t length) {
    shapeBe16(7, length);
    setTransferBlocks(length);
}

void Write10::setControl(uint8_t value) {
    shapeByte(9, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
