/*
 * Prepares the queued DMA receive 0x65, packing subcommand, priority and tag into the two Count
 * registers and leaving Feature for the sector count.
 */
#include "morv/commands/ata/ReceiveFPDMAQueued.h"

namespace morv {
namespace commands {
namespace ata {

ReceiveFPDMAQueued::ReceiveFPDMAQueued() : DMAReadCommand("ReceiveFPDMAQueued") {
    getMutableCurrentTaskFile().command = 0x65;
    // Bit 6 of Device is set here because no setter of this class writes Device directly.
    getMutableCurrentTaskFile().device = 0x40;
    getMutableFlags().extended = 1;
}

void ReceiveFPDMAQueued::setSubcommand(uint8_t value) {
    TaskFile& previous = getMutablePreviousTaskFile();
    shapeField(previous, &TaskFile::count, 0, 5, value);
}

// Shares the previous Count with the subcommand; priority 2 sits there as 0x80.
void ReceiveFPDMAQueued::setPriority(uint8_t value) {
    TaskFile& previous = getMutablePreviousTaskFile();
    shapeField(previous, &TaskFile::count, 6, 2, value);
}

void ReceiveFPDMAQueued::setTag(uint8_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeField(current, &TaskFile::count, 3, 5, value);
}

void ReceiveFPDMAQueued::setSectorCount(uint16_t count) {
    shapeFeatureCount16T64K(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
