/*
 * Fills the sixteen-byte WRITE LONG CDB, where opcode 0x9F needs a service action beside it.
 */
#include "morv/commands/scsi/WriteLong16.h"

namespace morv {
namespace commands {
namespace scsi {

WriteLong16::WriteLong16() : WriteCommand("WriteLong16") {
    createCdb(16);
    shapeByte(0, 0x9F);
    // Presets the service action, so a caller needs setServiceAction just to choose another one;
    // it shapes the low five bits of this byte.
    shapeByte(1, 0x11);
}

void WriteLong16::setServiceAction(uint8_t value) {
    shapeField(1, 0, 5, value);
}

void WriteLong16::setLba(uint64_t address) {
    shapeBe64(2, address);
    recordLba(address);
}

void WriteLong16::setByteTransferLength(uint16_t length) {
    shapeBe16(12, length);
    recordTransferBytes(length);
}

void WriteLong16::setCorrct(bool enable) {
    shapeBit(14, 0, enable);
}

void WriteLong16::setControl(uint8_t value) {
    shapeByte(15, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
