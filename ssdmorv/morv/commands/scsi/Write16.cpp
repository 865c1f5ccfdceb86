/*
 * Fills the sixteen-byte WRITE CDB, opcode 0x8A, whose 64-bit address reaches blocks that the
 * 32-bit field of Write10 and Write12 cannot.
 */
#include "morv/commands/scsi/Write16.h"

namespace morv {
namespace commands {
namespace scsi {

Write16::Write16() : WriteCommand("Write16") {
    createCdb(16);
    shapeByte(0, 0x8A);
}

void Write16::setWrProtect(uint8_t value) {
    shapeField(1, 5, 3, value);
}

void Write16::setDpo(bool enable) {
    shapeBit(1, 4, enable);
}

void Write16::setFua(bool enable) {
    shapeBit(1, 3, enable);
}

void Write16::setFuaNv(bool enable) {
    shapeBit(1, 1, enable);
}

void Write16::setLba(uint64_t address) {
    // The address fills bytes 2 to 9, so the length starts at byte 10 and the group number moves
    // to byte 14.
    shapeBe64(2, address);
    recordLba(address);
}

void Write16::setTransferLength(uint32_t length) {
    shapeBe32(10, length);
    setTransferBlocks(length);
}

void Write16::setGroupNumber(uint8_t value) {
    shapeField(14, 0, 5, value);
}

void Write16::setControl(uint8_t value) {
    shapeByte(15, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
