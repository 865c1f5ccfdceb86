/*
 * Builds the 10-byte READ CDB. The LBA and block count are written to the CDB and also recorded on
 * the command.
 */
#include "morv/commands/scsi/Read10.h"

namespace morv {
namespace commands {
namespace scsi {

Read10::Read10() : ReadCommand("Read10") {
    createCdb(10);
    shapeByte(0, 0x28);
}

void Read10::setRdProtect(uint8_t value) {
    // Takes the top three bits of byte 1, beside the DPO and FUA flags, so a value of 1 becomes
    // 0x20.
    shapeField(1, 5, 3, value);
}

void Read10::setDpo(bool enable) {
    shapeBit(1, 4, enable);
}

void Read10::setFua(bool enable) {
    shapeBit(1, 3, enable);
}

void Read10::setFuaNv(bool enable) {
    shapeBit(1, 1, enable);
}

void Read10::setLba(uint32_t address) {
    shapeBe32(2, address);
    recordLba(address);
}

void Read10::setGroupNumber(uint8_t value) {
    shapeField(6, 0, 5, value);
}

void Read10::setTransferLength(uint16_t length) {
    // Sixteen bits allow up to 65535 blocks.
    shapeBe16(7, length);
    setTransferBlocks(length);
}

void Read10::setControl(uint8_t value) {
    shapeByte(9, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
