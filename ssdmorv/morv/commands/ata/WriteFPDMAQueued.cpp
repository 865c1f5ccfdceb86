/*
 * Builds the native queued write, opcode 61h, whose fields sit in unusual registers: the sector
 * count moves to Feature, which leaves Count free for the tag and priority.
 */
#include "morv/commands/ata/WriteFPDMAQueued.h"

namespace morv {
namespace commands {
namespace ata {

WriteFPDMAQueued::WriteFPDMAQueued() : DMAWriteCommand("WriteFPDMAQueued") {
    getMutableCurrentTaskFile().command = 0x61;
    getMutableFlags().extended = 1;
}

void WriteFPDMAQueued::setForceUnitAccess(bool enable) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeBit(current, &TaskFile::device, 7, enable);
}

void WriteFPDMAQueued::setLba(uint64_t address) {
    shapeLba48(address);
}

void WriteFPDMAQueued::setSectorCount(uint16_t count) {
    shapeFeatureCount16T64K(count);
}

void WriteFPDMAQueued::setPriority(uint8_t value) {
    TaskFile& previous = getMutablePreviousTaskFile();
    shapeField(previous, &TaskFile::count, 6, 2, value);
}

void WriteFPDMAQueued::setTag(uint8_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    // The field starts at bit 3 and is five bits wide, so tags run from 0 to 31 and tag 5 is
    // stored as 28h.
    shapeField(current, &TaskFile::count, 3, 5, value);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
