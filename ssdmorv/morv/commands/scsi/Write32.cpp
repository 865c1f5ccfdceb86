/*
 * Fills the 32-byte variable-length WRITE CDB, in which opcode 0x7F is shared with other commands
 * and the service action selects the write. Flags, address and length sit at other offsets than in
 * the shorter writes.
 */
#include "morv/commands/scsi/Write32.h"

namespace morv {
namespace commands {
namespace scsi {

Write32::Write32() : WriteCommand("Write32") {
    createCdb(32);
    shapeByte(0, 0x7F);
    // The additional CDB length counts the bytes after byte 7: 32 - 8 = 24 = 0x18.
    shapeByte(7, 0x18);
    shapeByte(8, 0x00);
    shapeByte(9, 0x0B);
}

void Write32::setControl(uint8_t value) {
    // Control is byte 1 in this format, not the last byte.
    shapeByte(1, value);
}

void Write32::setGroupNumber(uint8_t value) {
    shapeField(6, 0, 5, value);
}

void Write32::setWrProtect(uint8_t value) {
    shapeField(10, 5, 3, value);
}

void Write32::setDpo(bool enable) {
    shapeBit(10, 4, enable);
}

void Write32::setFua(bool enable) {
    shapeBit(10, 3, enable);
}

void Write32::setFuaNv(bool enable) {
    shapeBit(10, 1, enable);
}

void Write32::setLba(uint64_t address) {
    shapeBe64(12, address);
    recordLba(address);
}

void Write32::setExpectedInitialLogicalBlockReferenceTag(uint32_t value) {
    shapeBe32(20, value);
}

void Write32::setExpectedLogicalBlockApplicationTag(uint16_t value) {
    shapeBe16(24, value);
}

void Write32::setLogicalBlockApplicationTagMask(uint16_t value) {
    shapeBe16(26, value);
}

void Write32::setTransferLength(uint32_t length) {
    shapeBe32(28, length);
    setTransferBlocks(length);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
