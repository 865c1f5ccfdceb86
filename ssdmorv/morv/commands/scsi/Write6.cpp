/*
 * Fills the six-byte WRITE CDB, opcode 0x0A, the form with the smallest address and length.
 */
#include "morv/commands/scsi/Write6.h"

namespace morv {
namespace commands {
namespace scsi {

Write6::Write6() : WriteCommand("Write6") {
    createCdb(6);
    shapeByte(0, 0x0A);
}

void Write6::setLba(uint32_t address) {
    // The CDB has room for 21 address bits, up to 0x1FFFFF.
    shapeLba21(address);
    recordLba(address);
}

void Write6::setTransferLength(uint8_t length) {
    shapeByte(4, length);
    setTransferBlocks(length);
}

void Write6::setControl(uint8_t value) {
    shapeByte(5, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
