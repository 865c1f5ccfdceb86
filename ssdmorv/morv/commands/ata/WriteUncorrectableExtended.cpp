/*
 * Builds the command that marks sectors uncorrectable, opcode 45h; it is a non-data command, so
 * the sector count names a range on the drive and not a payload.
 */
#include "morv/commands/ata/WriteUncorrectableExtended.h"

namespace morv {
namespace commands {
namespace ata {

WriteUncorrectableExtended::WriteUncorrectableExtended()
    : NonDataCommand("WriteUncorrectableExtended") {
    getMutableCurrentTaskFile().command = 0x45;
    getMutableFlags().extended = 1;
}

void WriteUncorrectableExtended::setFeature(uint16_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    TaskFile& previous = getMutablePreviousTaskFile();
    // Feature is 16 bits wide here, with the low byte in the current task file and the high byte
    // in the previous one.
    shapeWide16(current, &TaskFile::feature, previous, &TaskFile::feature, value);
}

void WriteUncorrectableExtended::setLba(uint64_t address) {
    shapeLba48(address);
}

void WriteUncorrectableExtended::setSectorCount(uint16_t count) {
    shapeCount16T(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
