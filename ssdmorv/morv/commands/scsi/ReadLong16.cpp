/*
 * Builds the 16-byte READ LONG CDB, with a 64-bit LBA and a 16-bit byte count.
 */
#include "morv/commands/scsi/ReadLong16.h"

namespace morv {
namespace commands {
namespace scsi {

ReadLong16::ReadLong16() : ReadCommand("ReadLong16") {
    createCdb(16);
    shapeByte(0, 0x9E);
    shapeByte(1, 0x11);
}

void ReadLong16::setServiceAction(uint8_t value) {
    // Overwrites the 0x11 set by the constructor, so callers need this only to issue a different
    // service action under opcode 0x9E.
    shapeField(1, 0, 5, value);
}

void ReadLong16::setLba(uint64_t address) {
    shapeBe64(2, address);
    recordLba(address);
}

void ReadLong16::setByteTransferLength(uint16_t length) {
    shapeBe16(12, length);
    recordTransferBytes(length);
}

void ReadLong16::setCorrct(bool enable) {
    shapeBit(14, 0, enable);
}

void ReadLong16::setControl(uint8_t value) {
    shapeByte(15, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
