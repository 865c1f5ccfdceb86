/*
 * Builds the 16-byte READ CDB with a 64-bit LBA and a 32-bit block count, both also recorded on
 * the command.
 */
#include "morv/commands/scsi/Read16.h"

namespace morv {
namespace commands {
namespace scsi {

Read16::Read16() : ReadCommand("Read16") {
    createCdb(16);
    shapeByte(0, 0x88);
}

void Read16::setRdProtect(uint8_t value) {
    shapeField(1, 5, 3, value);
}

void Read16::setDpo(bool enable) {
    shapeBit(1, 4, enable);
}

void Read16::setFua(bool enable) {
    shapeBit(1, 3, enable);
}

void Read16::setFuaNv(bool enable) {
    shapeBit(1, 1, enable);
}

void Read16::setLba(uint64_t address) {
    // Eight bytes, 2-9, hold the address, so the block count starts at byte 10 and the group
    // number sits in byte 14.
    shapeBe64(2, address);
    recordLba(address);
}

void Read16::setTransferLength(uint32_t length) {
    shapeBe32(10, length);
    setTransferBlocks(length);
}

void Read16::setGroupNumber(uint8_t value) {
    shapeField(14, 0, 5, value);
}

void Read16::setControl(uint8_t value) {
    shapeByte(15, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
