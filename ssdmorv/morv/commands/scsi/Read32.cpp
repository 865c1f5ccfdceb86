/*
 * Builds the 32-byte READ CDB, which adds protection information tags to the LBA and block count.
 * Its layout differs from the shorter reads, so their byte offsets do not carry over.
 */
#include "morv/commands/scsi/Read32.h"

namespace morv {
namespace commands {
namespace scsi {

Read32::Read32() : ReadCommand("Read32") {
    createCdb(32);
    shapeByte(0, 0x7F);
    // Additional CDB length: the bytes after the first 8, so 32 - 8 = 24 = 0x18.
    shapeByte(7, 0x18);
    // Opcode 0x7F is shared, so bytes 8-9 name the command, high byte first: 0x0009.
    shapeByte(8, 0x00);
    shapeByte(9, 0x09);
}

void Read32::setControl(uint8_t value) {
    // Control sits in byte 1 here, not in the last byte.
    shapeByte(1, value);
}

void Read32::setGroupNumber(uint8_t value) {
    shapeField(6, 0, 5, value);
}

void Read32::setRdProtect(uint8_t value) {
    shapeField(10, 5, 3, value);
}

void Read32::setDpo(bool enable) {
    shapeBit(10, 4, enable);
}

void Read32::setFua(bool enable) {
    shapeBit(10, 3, enable);
}

void Read32::setFuaNv(bool enable) {
    shapeBit(10, 1, enable);
}

void Read32::setLba(uint64_t address) {
    shapeBe64(12, address);
    recordLba(address);
}

void Read32::setExpectedInitialLogicalBlockReferenceTag(uint32_t value) {
    shapeBe32(20, value);
}

void Read32::setExpectedLogicalBlockApplicationTag(uint16_t value) {
    shapeBe16(24, value);
}

void Read32::setLogicalBlockApplicationTagMask(uint16_t value) {
    shapeBe16(26, value);
}

void Read32::setTransferLength(uint32_t length) {
    shapeBe32(28, length);
    setTransferBlocks(length);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
