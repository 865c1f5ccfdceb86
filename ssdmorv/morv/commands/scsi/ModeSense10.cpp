/*
 * Builds the 10-byte MODE SENSE CDB, keeping the allocation length in step with the recorded
 * transfer size.
 */
#include "morv/commands/scsi/ModeSense10.h"

namespace morv {
namespace commands {
namespace scsi {

ModeSense10::ModeSense10() : ReadCommand("ModeSense10") {
    createCdb(10);
    shapeByte(0, 0x5A);
}

void ModeSense10::setLlbaa(bool enable) {
    shapeBit(1, 4, enable);
}

void ModeSense10::setDbd(bool enable) {
    shapeBit(1, 3, enable);
}

void ModeSense10::setPc(uint8_t value) {
    // Two bits wide, above the 6-bit page code in byte 2: PC 2 with page 0x08 gives 0x88. The
    // subpage has byte 3 to itself.
    shapeField(2, 6, 2, value);
}

void ModeSense10::setPageCode(uint8_t value) {
    shapeField(2, 0, 6, value);
}

void ModeSense10::setSubpageCode(uint8_t value) {
    shapeByte(3, value);
}

void ModeSense10::setAllocationLength(uint16_t length) {
    shapeBe16(7, length);
    recordTransferBytes(length);
}

void ModeSense10::setControl(uint8_t value) {
    shapeByte(9, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
