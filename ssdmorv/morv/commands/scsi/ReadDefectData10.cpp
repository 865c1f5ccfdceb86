/*
 * Builds the 10-byte READ DEFECT DATA CDB and records the allocation length for the data phase.
 */
#include "morv/commands/scsi/ReadDefectData10.h"

namespace morv {
namespace commands {
namespace scsi {

ReadDefectData10::ReadDefectData10() : ReadCommand("ReadDefectData10") {
    createCdb(10);
    shapeByte(0, 0x37);
}

void ReadDefectData10::setReqPlist(bool enable) {
    shapeBit(2, 4, enable);
}

void ReadDefectData10::setReqGlist(bool enable) {
    shapeBit(2, 3, enable);
}

void ReadDefectData10::setDefectListFormat(uint8_t value) {
    // The format shares byte 2 with the two list flags: both flags with format 5 give 0x10 + 0x08
    // + 0x05 = 0x1D.
    shapeField(2, 0, 3, value);
}

void ReadDefectData10::setAllocationLength(uint16_t length) {
    shapeBe16(7, length);
    recordTransferBytes(length);
}

void ReadDefectData10::setControl(uint8_t value) {
    shapeByte(9, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
