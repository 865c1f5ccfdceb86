/*
 * Builds TRUSTED NON-DATA, which names a security protocol and a protocol-specific value but moves
 * no data.
 */
#include "morv/commands/ata/TrustedNonData.h"

namespace morv {
namespace commands {
namespace ata {

TrustedNonData::TrustedNonData() : NonDataCommand("TrustedNonData") {
    getMutableCurrentTaskFile().command = 0x5B;
}

void TrustedNonData::setTrustedReceive(bool enable) {
    // With no data phase to show a direction, Device bit 0 tells the drive whether this acts as a
    // receive.
    TaskFile& current = getMutableCurrentTaskFile();
    shapeBit(current, &TaskFile::device, 0, enable);
}

void TrustedNonData::setSecurityProtocol(uint8_t value) {
    getMutableCurrentTaskFile().feature = value;
}

void TrustedNonData::setSpSpecific(uint16_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeWide16(current, &TaskFile::lbaMid, current, &TaskFile::lbaHigh, value);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
