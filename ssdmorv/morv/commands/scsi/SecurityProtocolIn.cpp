/*
 * Builds the 12-byte SECURITY PROTOCOL IN CDB, whose length field depends on the INC_512 bit.
 */
#include "morv/commands/scsi/SecurityProtocolIn.h"

namespace morv {
namespace commands {
namespace scsi {

SecurityProtocolIn::SecurityProtocolIn() : ReadCommand("SecurityProtocolIn") {
    createCdb(12);
    shapeByte(0, 0xA2);
}

void SecurityProtocolIn::setSecurityProtocol(uint8_t value) {
    shapeByte(1, value);
}

void SecurityProtocolIn::setSpSpecific(uint16_t value) {
    shapeBe16(2, value);
}

void SecurityProtocolIn::setInc512(bool enable) {
    shapeBit(4, 7, enable);
    // Must follow the bit change, so that the length is encoded in the new unit: 1000 bytes
    // becomes 2 units once INC_512 is set.
    setAllocationLength(lengthInBytes());
}

void SecurityProtocolIn::setAllocationLength(uint32_t length) {
    shapeSecurityProtocolLength(6, length);
}

void SecurityProtocolIn::setControl(uint8_t value) {
    shapeByte(11, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
