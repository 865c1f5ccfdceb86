/*
 * Lets the caller fill the current task file byte by byte; the constructor chooses no opcode,
 * direction or protocol. The LBA setters write registers only and leave the value returned by
 * getLba alone.
 */
#include "morv/commands/ata/Generic28.h"

namespace morv {
namespace commands {
namespace ata {

Generic28::Generic28() : Command("Generic28") {
}

void Generic28::setFeature(uint8_t value) {
    getMutableCurrentTaskFile().feature = value;
}

// A count of 0 gives 0 transfer blocks, not 256.
void Generic28::setSectorCount(uint8_t count) {
    shapeCount8T(count);
}

void Generic28::setLbaLow(uint8_t value) {
    getMutableCurrentTaskFile().lbaLow = value;
}

void Generic28::setLbaMid(uint8_t value) {
    getMutableCurrentTaskFile().lbaMid = value;
}

void Generic28::setLbaHigh(uint8_t value) {
    getMutableCurrentTaskFile().lbaHigh = value;
}

// Replaces the whole register, including the LBA-mode bit set by default.
void Generic28::setDevice(uint8_t value) {
    getMutableCurrentTaskFile().device = value;
}

void Generic28::setCommand(uint8_t value) {
    getMutableCurrentTaskFile().command = value;
}

void Generic28::setUnused(uint8_t value) {
    getMutableCurrentTaskFile().unused = value;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
