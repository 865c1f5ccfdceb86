/*
 * Fills a six-byte CDB: the constructor sizes it and writes opcode 0x1B, then each setter shapes
 * one field of it.
 */
#include "morv/commands/scsi/StartStopUnit.h"

namespace morv {
namespace commands {
namespace scsi {

StartStopUnit::StartStopUnit() : NonDataCommand("StartStopUnit") {
    createCdb(6);
    shapeByte(0, 0x1B);
}

void StartStopUnit::setImmed(bool enable) {
    shapeBit(1, 0, enable);
}

void StartStopUnit::setPowerConditionModifier(uint8_t value) {
    shapeField(3, 0, 4, value);
}

void StartStopUnit::setPowerCondition(uint8_t value) {
    // The high nibble of byte 4: a value of 3 lands as 0x30, beside LOEJ and START in bits 1 and
    // 0.
    shapeField(4, 4, 4, value);
}

void StartStopUnit::setLoej(bool enable) {
    shapeBit(4, 1, enable);
}

void StartStopUnit::setStart(bool enable) {
    shapeBit(4, 0, enable);
}

void StartStopUnit::setControl(uint8_t value) {
    shapeByte(5, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
