/*
 * Fills the ten-byte VERIFY CDB, opcode 0x2F, and mirrors its address and length in the command's
 * own records.
 */
#include "morv/commands/scsi/Verify10.h"

namespace morv {
namespace commands {
namespace scsi {

Verify10::Verify10() : ReadCommand("Verify10") {
    createCdb(10);
    shapeByte(0, 0x2F);
}

void Verify10::setLba(uint32_t address) {
    shapeBe32(2, address);
    recordLba(address);
}

void Verify10::setVerificationLength(uint16_t length) {
    shapeBe16(7, length);
    // The verification length counts blocks, not bytes.
    setTransferBlocks(length);
}

void Verify10::setControl(uint8_t value) {
    shapeByte(9, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
