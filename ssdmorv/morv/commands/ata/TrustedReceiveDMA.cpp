/*
 * DMA counterpart of TrustedReceive, with command 5Dh in place of 5Ch. Both use the same register
 * layout, so a change to one layout belongs in the other too.
 */
#include "morv/commands/ata/TrustedReceiveDMA.h"

namespace morv {
namespace commands {
namespace ata {

TrustedReceiveDMA::TrustedReceiveDMA() : DMAReadCommand("TrustedReceiveDMA") {
    getMutableCurrentTaskFile().command = 0x5D;
}

void TrustedReceiveDMA::setSecurityProtocol(uint8_t value) {
    getMutableCurrentTaskFile().feature = value;
}

void TrustedReceiveDMA::setSpSpecific(uint16_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeWide16(current, &TaskFile::lbaMid, current, &TaskFile::lbaHigh, value);
}

void TrustedReceiveDMA::setTransferLength(uint16_t count) {
    // The length is in blocks, split over Count and LBA Low.
    shapeWide16T(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
