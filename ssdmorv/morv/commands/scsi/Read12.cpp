/*
 * Builds the 12-byte READ CDB, which pairs a 32-bit LBA with a 32-bit block count and records both
 * on the command.
 */
#include "morv/commands/scsi/Read12.h"

namespace morv {
namespace commands {
namespace scsi {

Read12::Read12() : ReadCommand("Read12") {
    createCdb(12);
    shapeByte(0, 0xA8);
}

void Read12::setRdProtect(uint8_t value) {
    shapeField(1, 5, 3, value);
}

void Read12::setDpo(bool enable) {
    shapeBit(1, 4, enable);
}

void Read12::setFua(bool enable) {
    shapeBit(1, 3, enable);
}

void Read12::setFuaNv(bool enable) {
    shapeBit(1, 1, enable);
}

void Read12::setLba(uint32_t address) {
    shapeBe32(2, address);
    recordLba(address);
}

void Read12::setTransferLength(uint32_t length) {
    // The wider count fills bytes 6-9, which moves the group number to byte 10; in Read10 it sits
    // in byte 6.
    shapeBe32(6, length);
    setTransferBlocks(length);
}

void Read12::setGroupNumber(uint8_t value) {
    shapeField(10, 0, 5, value);
}

void Read12::setControl(uint8_t value) {
    shapeByte(11, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
