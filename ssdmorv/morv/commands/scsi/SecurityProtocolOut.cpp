/*
 * Builds the 12-byte SECURITY PROTOCOL OUT CDB, sharing its length encoding with
 * SecurityProtocolIn.
 */
#include "morv/commands/scsi/SecurityProtocolOut.h"

namespace morv {
namespace commands {
namespace scsi {

SecurityProtocolOut::SecurityProtocolOut() : WriteCommand("SecurityProtocolOut") {
    createCdb(12);
    shapeByte(0, 0xB5);
}

void SecurityProtocolOut::setSecurityProtocol(uint8_t value) {
    shapeByte(1, value);
}

void SecurityProtocolOut::setSpSpecific(uint16_t value) {
    shapeBe16(2, value);
}

void SecurityProtocolOut::setInc512(bool enable) {
    shapeBit(4, 7, enable);
    // Passes the length back in bytes after the bit has changed; in the reverse order, the CDB
    // would keep a count in the old unit.
    setTransferLength(lengthInBytes());
}

void SecurityProtocolOut::setTransferLength(uint32_t length) {
    shapeSecurityProtocolLength(6, length);
}

void SecurityProtocolOut::setControl(uint8_t value) {
    shapeByte(11, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
