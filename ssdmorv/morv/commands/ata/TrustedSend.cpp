/*
 * Builds the PIO write that hands security protocol data to the drive, with the same register
 * layout as TrustedReceive.
 */
#include "morv/commands/ata/TrustedSend.h"

namespace morv {
namespace commands {
namespace ata {

TrustedSend::TrustedSend() : PIOWriteCommand("TrustedSend") {
    getMutableCurrentTaskFile().command = 0x5E;
}

void TrustedSend::setSecurityProtocol(uint8_t value) {
    getMutableCurrentTaskFile().feature = value;
}

void TrustedSend::setSpSpecific(uint16_t value) {
    // LBA Low is left out because setTransferLength uses it for part of the length.
    TaskFile& current = getMutableCurrentTaskFile();
    shapeWide16(current, &TaskFile::lbaMid, current, &TaskFile::lbaHigh, value);
}

void TrustedSend::setTransferLength(uint16_t count) {
    shapeWide16T(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
