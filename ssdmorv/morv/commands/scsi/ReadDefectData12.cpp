/*
 * Builds the 12-byte READ DEFECT DATA CDB, with the list flags and format in byte 1 rather than
 * byte 2 as in ReadDefectData10.
 */
#include "morv/commands/scsi/ReadDefectData12.h"

namespace morv {
namespace commands {
namespace scsi {

ReadDefectData12::ReadDefectData12() : ReadCommand("ReadDefectData12") {
    createCdb(12);
    shapeByte(0, 0xB7);
}

void ReadDefectData12::setReqPlist(bool enable) {
    shapeBit(1, 4, enable);
}

void ReadDefectData12::setReqGlist(bool enable) {
    shapeBit(1, 3, enable);
}

void ReadDefectData12::setDefectListFormat(uint8_t value) {
    shapeField(1, 0, 3, value);
}

void ReadDefectData12::setAllocationLength(uint32_t length) {
    // The length is 32 bits wide in bytes 6-9, against 16 bits in the 10-byte form.
    shapeBe32(6, length);
    recordTransferBytes(length);
}

void ReadDefectData12::setControl(uint8_t value) {
    shapeByte(11, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
