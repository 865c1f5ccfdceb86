/*
 * Builds SANITIZE STATUS EXT as a 48-bit non-data command whose one option sits in Count bit 0.
 */
#include "morv/commands/ata/SanitizeStatusExtended.h"

namespace morv {
namespace commands {
namespace ata {

SanitizeStatusExtended::SanitizeStatusExtended() : NonDataCommand("SanitizeStatusExtended") {
    getMutableCurrentTaskFile().command = 0xB4;
    // Command B4h is shared by the sanitize subcommands; Feature 00h selects the status one.
    getMutableCurrentTaskFile().feature = 0x00;
    getMutableFlags().extended = 1;
}

void SanitizeStatusExtended::setClearSanitizeOperationFailed(bool enable) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeBit(current, &TaskFile::count, 0, enable);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
