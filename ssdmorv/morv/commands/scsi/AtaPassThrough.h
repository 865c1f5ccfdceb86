#pragma once

#include <memory>

#include "morv/commands/ata/Command.h"
#include "morv/commands/scsi/Command.h"

namespace morv {
namespace commands {
namespace scsi {

// Wraps an ATA command into an ATA PASS-THROUGH CDB: the 16-byte form (85h)
// for a 48-bit command, the 12-byte form (A1h) otherwise. The result is a
// ReadCommand, WriteCommand or NonDataCommand named as the ATA command and
// carrying its transfer length in blocks; the caller owns it. CK_COND is
// always set, so the drive returns its registers in the sense data.
std::unique_ptr<Command> createAtaPassThroughCommand(const ata::Command& ataCommand);

}  // namespace scsi
}  // namespace commands
}  // namespace morv
