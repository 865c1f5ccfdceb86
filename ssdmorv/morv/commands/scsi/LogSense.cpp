/*
 * Builds the 10-byte LOG SENSE CDB and records its allocation length as the byte count to
 * transfer.
 */
#include "morv/commands/scsi/LogSense.h"

namespace morv {
namespace commands {
namespace scsi {

LogSense::LogSense() : ReadCommand("LogSense") {
    createCdb(10);
    shapeByte(0, 0x4D);
}

void LogSense::setPpc(bool enable) {
    shapeBit(1, 1, enable);
}

void LogSense::setSp(bool enable) {
    shapeBit(1, 0, enable);
}

void LogSense::setPc(uint8_t value) {
    // PC shares byte 2 with the page code: PC 1 lands in bits 7-6 as 0x40, and page 0x2F makes the
    // byte 0x6F.
    shapeField(2, 6, 2, value);
}

void LogSense::setPageCode(uint8_t value) {
    shapeField(2, 0, 6, value);
}

void LogSense::setAllocationLength(uint16_t length) {
    shapeBe16(7, length);
    recordTransferBytes(length);
}

void LogSense::setControl(uint8_t value) {
    shapeByte(9, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
