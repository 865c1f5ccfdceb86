/*
 * DMA counterpart of TrustedSend, with command 5Fh in place of 5Eh and the same register layout.
 */
#include "morv/commands/ata/TrustedSendDMA.h"

namespace morv {
namespace commands {
namespace ata {

TrustedSendDMA::TrustedSendDMA() : DMAWriteCommand("TrustedSendDMA") {
    getMutableCurrentTaskFile().command = 0x5F;
}

void TrustedSendDMA::setSecurityProtocol(uint8_t value) {
    getMutableCurrentTaskFile().feature = value;
}

void TrustedSendDMA::setSpSpecific(uint16_t value) {
    // The value takes LBA Mid and High; LBA Low belongs to the transfer length.
    TaskFile& current = getMutableCurrentTaskFile();
    shapeWide16(current, &TaskFile::lbaMid, current, &TaskFile::lbaHigh, value);
}

void TrustedSendDMA::setTransferLength(uint16_t count) {
    shapeWide16T(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
