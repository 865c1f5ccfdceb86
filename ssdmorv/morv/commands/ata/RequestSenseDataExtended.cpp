/*
 * Prepares the no-data command 0x0B, which takes no parameters.
 */
#include "morv/commands/ata/RequestSenseDataExtended.h"

namespace morv {
namespace commands {
namespace ata {

RequestSenseDataExtended::RequestSenseDataExtended() : NonDataCommand("RequestSenseDataExtended") {
    getMutableCurrentTaskFile().command = 0x0B;
    // The base constructor has already run, so these flag values are the ones that remain.
    getMutableFlags().deviceDiagnostic = 1;
    getMutableFlags().clearPriorStickyAbort = 0;
    getMutableFlags().extended = 1;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
