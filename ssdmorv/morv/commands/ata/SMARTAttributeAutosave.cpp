/*
 * Prepares the SMART command 0xB0 with feature 0xD2; Count decides between on and off, and the
 * constructor does not choose.
 */
#include "morv/commands/ata/SMARTAttributeAutosave.h"

namespace morv {
namespace commands {
namespace ata {

SMARTAttributeAutosave::SMARTAttributeAutosave() : NonDataCommand("SMARTAttributeAutosave") {
    getMutableCurrentTaskFile().command = 0xB0;
    getMutableCurrentTaskFile().feature = 0xD2;
    getMutableCurrentTaskFile().lbaMid = 0x4F;
    getMutableCurrentTaskFile().lbaHigh = 0xC2;
}

// Call this or disableAutosave before use; the last call wins, as both write Count.
void SMARTAttributeAutosave::enableAutosave() {
    getMutableCurrentTaskFile().count = 0xF1;
}

void SMARTAttributeAutosave::disableAutosave() {
    getMutableCurrentTaskFile().count = 0x00;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
