/*
 * Builds the 10-byte SANITIZE CDB and records the parameter list length as the transfer size.
 */
#include "morv/commands/scsi/Sanitize.h"

namespace morv {
namespace commands {
namespace scsi {

Sanitize::Sanitize() : WriteCommand("Sanitize") {
    createCdb(10);
    shapeByte(0, 0x48);
}

void Sanitize::setImmed(bool enable) {
    shapeBit(1, 7, enable);
}

void Sanitize::setAuse(bool enable) {
    shapeBit(1, 5, enable);
}

void Sanitize::setServiceAction(uint8_t value) {
    // The constructor selects no service action, so the caller must choose the operation here.
    shapeField(1, 0, 5, value);
}

void Sanitize::setParameterListLength(uint16_t length) {
    shapeBe16(7, length);
    recordTransferBytes(length);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
