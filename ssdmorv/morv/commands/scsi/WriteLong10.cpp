/*
 * Fills the ten-byte WRITE LONG CDB, opcode 0x3F, and records its address and transfer size.
 */
#include "morv/commands/scsi/WriteLong10.h"

namespace morv {
namespace commands {
namespace scsi {

WriteLong10::WriteLong10() : WriteCommand("WriteLong10") {
    createCdb(10);
    shapeByte(0, 0x3F);
}

void WriteLong10::setLba(uint32_t address) {
    shapeBe32(2, address);
    recordLba(address);
}

void WriteLong10::setByteTransferLength(uint16_t length) {
    shapeBe16(7, length);
    // This length is in bytes, unlike the block counts of the plain writes.
    recordTransferBytes(length);
}

void WriteLong10::setControl(uint8_t value) {
    shapeByte(9, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
