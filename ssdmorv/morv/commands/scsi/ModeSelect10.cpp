/*
 * Builds the 10-byte MODE SELECT CDB for a parameter list sent to the drive.
 */
#include "morv/commands/scsi/ModeSelect10.h"

namespace morv {
namespace commands {
namespace scsi {

ModeSelect10::ModeSelect10() : WriteCommand("ModeSelect10") {
    createCdb(10);
    shapeByte(0, 0x55);
}

void ModeSelect10::setPf(bool enable) {
    shapeBit(1, 4, enable);
}

void ModeSelect10::setSp(bool enable) {
    shapeBit(1, 0, enable);
}

void ModeSelect10::setParameterListLength(uint16_t length) {
    // The one byte count goes into CDB bytes 7-8 and the data phase record, so the two stay equal.
    shapeBe16(7, length);
    recordTransferBytes(length);
}

void ModeSelect10::setControl(uint8_t value) {
    shapeByte(9, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
