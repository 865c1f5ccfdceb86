/*
 * Builds the 6-byte INQUIRY CDB and records the allocation length as the data phase size.
 */
#include "morv/commands/scsi/Inquiry.h"

namespace morv {
namespace commands {
namespace scsi {

Inquiry::Inquiry() : ReadCommand("Inquiry") {
    createCdb(6);
    shapeByte(0, 0x12);
}

void Inquiry::setEvpd(bool enable) {
    shapeBit(1, 0, enable);
}

void Inquiry::setPageCode(uint8_t value) {
    // A page code has meaning only with EVPD set; standard data needs 0.
    shapeByte(2, value);
}

void Inquiry::setAllocationLength(uint16_t length) {
    shapeBe16(3, length);
    recordTransferBytes(length);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
