/*
 * Builds the 28-bit PIO write, opcode 30h; inherited helpers encode address and count, and a count
 * of 0 means 256 sectors.
 */
#include "morv/commands/ata/WritePIO.h"

namespace morv {
namespace commands {
namespace ata {

WritePIO::WritePIO() : PIOWriteCommand("WritePIO") {
    getMutableCurrentTaskFile().command = 0x30;
}

void WritePIO::setLba(uint32_t address) {
    shapeLba28(address);
}

void WritePIO::setSectorCount(uint8_t count) {
    shapeCount8T256(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
