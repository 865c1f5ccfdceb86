/*
 * Combines opcode B1h with feature C5h for a one-block write that its base flags as DMA.
 */
#include "morv/commands/ata/DCOSetDMA.h"

namespace morv {
namespace commands {
namespace ata {

DCOSetDMA::DCOSetDMA() : DMAWriteCommand("DCOSetDMA") {
    getMutableCurrentTaskFile().command = 0xB1;
    getMutableCurrentTaskFile().feature = 0xC5;
    setTransferBlocks(1);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
