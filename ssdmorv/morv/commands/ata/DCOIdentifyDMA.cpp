/*
 * Combines opcode B1h with feature C4h for a one-block read that its base flags as DMA.
 */
#include "morv/commands/ata/DCOIdentifyDMA.h"

namespace morv {
namespace commands {
namespace ata {

DCOIdentifyDMA::DCOIdentifyDMA() : DMAReadCommand("DCOIdentifyDMA") {
    getMutableCurrentTaskFile().command = 0xB1;
    getMutableCurrentTaskFile().feature = 0xC4;
    setTransferBlocks(1);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
