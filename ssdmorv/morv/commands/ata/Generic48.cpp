/*
 * Exposes both task files of a 48-bit command one byte at a time, with the extended flag set from
 * the start. The LBA setters write registers only and leave the value returned by getLba alone.
 */
#include "morv/commands/ata/Generic48.h"

namespace morv {
namespace commands {
namespace ata {

Generic48::Generic48() : Command("Generic48") {
    getMutableFlags().extended = 1;
}

void Generic48::setFeature(uint8_t value) {
    getMutableCurrentTaskFile().feature = value;
}

void Generic48::setSectorCount(uint8_t count) {
    shapeCount8T(count);
}

void Generic48::setLbaLow(uint8_t value) {
    getMutableCurrentTaskFile().lbaLow = value;
}

void Generic48::setLbaMid(uint8_t value) {
    getMutableCurrentTaskFile().lbaMid = value;
}

void Generic48::setLbaHigh(uint8_t value) {
    getMutableCurrentTaskFile().lbaHigh = value;
}

// Replaces the whole register, including the LBA-mode bit set by default.
void Generic48::setDevice(uint8_t value) {
    getMutableCurrentTaskFile().device = value;
}

void Generic48::setCommand(uint8_t value) {
    getMutableCurrentTaskFile().command = value;
}

void Generic48::setUnused(uint8_t value) {
    getMutableCurrentTaskFile().unused = value;
}

void Generic48::setPreviousFeature(uint8_t value) {
    getMutablePreviousTaskFile().feature = value;
}

void Generic48::setPreviousSectorCount(uint8_t count) {
    getMutablePreviousTaskFile().count = count;
    // After setSectorCount(0x20), a count of 0x01 gives 0x0120, or 288 blocks. In the reverse
    // order transferBlocks would end at 32 while the previous Count register still held 01h.
    setTransferBlocks((getTransferBlocks() & ~0xFF00u) | (uint32_t(count) << 8));
}

void Generic48::setPreviousLbaLow(uint8_t value) {
    getMutablePreviousTaskFile().lbaLow = value;
}

void Generic48::setPreviousLbaMid(uint8_t value) {
    getMutablePreviousTaskFile().lbaMid = value;
}

void Generic48::setPreviousLbaHigh(uint8_t value) {
    getMutablePreviousTaskFile().lbaHigh = value;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
