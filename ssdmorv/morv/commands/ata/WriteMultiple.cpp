/*
 * Builds the 28-bit multiple-sector PIO write, opcode C5h; the drive needs its block size set by
 * SET MULTIPLE MODE beforehand.
 */
#include "morv/commands/ata/WriteMultiple.h"

namespace morv {
namespace commands {
namespace ata {

WriteMultiple::WriteMultiple() : PIOWriteCommand("WriteMultiple") {
    getMutableCurrentTaskFile().command = 0xC5;
}

void WriteMultiple::setLba(uint32_t address) {
    shapeLba28(address);
}

void WriteMultiple::setSectorCount(uint8_t count) {
    shapeCount8T256(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
