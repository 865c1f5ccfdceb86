/*
 * Prepares the ATA command 0xE1, which has no data phase; the constructor writes only the opcode,
 * and the setters fill Feature, Count and the 28-bit LBA.
 */
#include "morv/commands/ata/IdleImmediate.h"

namespace morv {
namespace commands {
namespace ata {

IdleImmediate::IdleImmediate() : NonDataCommand("IdleImmediate") {
    getMutableCurrentTaskFile().command = 0xE1;
}

void IdleImmediate::setFeature(uint8_t value) {
    getMutableCurrentTaskFile().feature = value;
}

void IdleImmediate::setCount(uint8_t count) {
    shapeCount8(count);
}

void IdleImmediate::setLba(uint32_t address) {
    shapeLba28(address);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
