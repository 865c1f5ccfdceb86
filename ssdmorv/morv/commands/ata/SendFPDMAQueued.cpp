/*
 * Builds the SEND FPDMA QUEUED task file. Count holds the tag in its current half and the
 * subcommand and priority in its previous half, so the block count goes to Feature.
 */
#include "morv/commands/ata/SendFPDMAQueued.h"

namespace morv {
namespace commands {
namespace ata {

SendFPDMAQueued::SendFPDMAQueued() : DMAWriteCommand("SendFPDMAQueued") {
    getMutableCurrentTaskFile().command = 0x64;
    getMutableCurrentTaskFile().device = 0x40;
    getMutableFlags().extended = 1;
}

void SendFPDMAQueued::setSubcommand(uint8_t value) {
    // Bit 5 lies between this field and the priority and belongs to neither.
    TaskFile& previous = getMutablePreviousTaskFile();
    shapeField(previous, &TaskFile::count, 0, 5, value);
}

void SendFPDMAQueued::setPriority(uint8_t value) {
    TaskFile& previous = getMutablePreviousTaskFile();
    shapeField(previous, &TaskFile::count, 6, 2, value);
}

void SendFPDMAQueued::setTag(uint8_t value) {
    // The field starts at bit 3, so tag 5 contributes 28h to Count.
    TaskFile& current = getMutableCurrentTaskFile();
    shapeField(current, &TaskFile::count, 3, 5, value);
}

void SendFPDMAQueued::setSectorCount(uint16_t count) {
    shapeFeatureCount16T64K(count);
}

void SendFPDMAQueued::setUnusedBit0(bool enable) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeBit(current, &TaskFile::unused, 0, enable);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
