/*
 * Prepares the queued DMA read 0x60, whose tag and priority take the place of the sector count in
 * Count.
 */
#include "morv/commands/ata/ReadFPDMAQueued.h"

namespace morv {
namespace commands {
namespace ata {

ReadFPDMAQueued::ReadFPDMAQueued() : DMAReadCommand("ReadFPDMAQueued") {
    getMutableCurrentTaskFile().command = 0x60;
    getMutableFlags().extended = 1;
}

void ReadFPDMAQueued::setLba(uint64_t address) {
    shapeLba48(address);
}

// The count goes to Feature, because Count is taken; 0 means 65536.
void ReadFPDMAQueued::setSectorCount(uint16_t count) {
    shapeFeatureCount16T64K(count);
}

// Two bits, 7:6 of the previous Count.
void ReadFPDMAQueued::setPriority(uint8_t value) {
    TaskFile& previous = getMutablePreviousTaskFile();
    shapeField(previous, &TaskFile::count, 6, 2, value);
}

// Five bits, 7:3 of Count, so tag 5 appears there as 0x28.
void ReadFPDMAQueued::setTag(uint8_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeField(current, &TaskFile::count, 3, 5, value);
}

void ReadFPDMAQueued::setForceUnitAccess(bool enable) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeBit(current, &TaskFile::device, 7, enable);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
