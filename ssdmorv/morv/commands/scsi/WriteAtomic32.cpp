/*
 * Fills the 32-byte WRITE ATOMIC CDB. Opcode 0x7F is the one Write32 uses too, so byte 9 of the
 * service action tells the two apart. The layout follows Write32 apart from the boundary size and
 * the wider group number.
 */
#include "morv/commands/scsi/WriteAtomic32.h"

namespace morv {
namespace commands {
namespace scsi {

WriteAtomic32::WriteAtomic32() : WriteCommand("WriteAtomic32") {
    createCdb(32);
    shapeByte(0, 0x7F);
    // Bytes that follow byte 7: 32 - 8 = 24 = 0x18.
    shapeByte(7, 0x18);
    shapeByte(9, 0x0F);
}

void WriteAtomic32::setControl(uint8_t value) {
    shapeByte(1, value);
}

void WriteAtomic32::setBoundarySize(uint16_t value) {
    shapeBe16(4, value);
}

void WriteAtomic32::setGroupNumber(uint8_t value) {
    // Six bits, so values up to 63 fit; Write32 gives this field five, up to 31.
    shapeField(6, 0, 6, value);
}

void WriteAtomic32::setWrProtect(uint8_t value) {
    shapeField(10, 5, 3, value);
}

void WriteAtomic32::setDpo(bool enable) {
    shapeBit(10, 4, enable);
}

void WriteAtomic32::setFua(bool enable) {
    shapeBit(10, 3, enable);
}

void WriteAtomic32::setLba(uint64_t address) {
    shapeBe64(12, address);
    recordLba(address);
}

void WriteAtomic32::setExpectedInitialLogicalBlockReferenceTag(uint32_t value) {
    shapeBe32(20, value);
}

void WriteAtomic32::setExpectedLogicalBlockApplicationTag(uint16_t value) {
    shapeBe16(24, value);
}

void WriteAtomic32::setLogicalBlockApplicationTagMask(uint16_t value) {
    shapeBe16(26, value);
}

void WriteAtomic32::setTransferLength(uint32_t length) {
    shapeBe32(28, length);
    setTransferBlocks(length);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
