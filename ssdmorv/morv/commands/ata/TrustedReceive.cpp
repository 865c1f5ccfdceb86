/*
 * Builds the PIO read that fetches security protocol data. The command addresses no block, which
 * frees the LBA registers for the protocol-specific value and part of the length.
 */
#include "morv/commands/ata/TrustedReceive.h"

namespace morv {
namespace commands {
namespace ata {

TrustedReceive::TrustedReceive() : PIOReadCommand("TrustedReceive") {
    getMutableCurrentTaskFile().command = 0x5C;
}

void TrustedReceive::setSecurityProtocol(uint8_t value) {
    getMutableCurrentTaskFile().feature = value;
}

void TrustedReceive::setSpSpecific(uint16_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeWide16(current, &TaskFile::lbaMid, current, &TaskFile::lbaHigh, value);
}

void TrustedReceive::setTransferLength(uint16_t count) {
    // Count alone would end at 255 blocks; 16 bits reach 65535.
    shapeWide16T(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
