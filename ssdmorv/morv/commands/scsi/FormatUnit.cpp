/*
 * Builds the 6-byte FORMAT UNIT CDB, with five option flags sharing byte 1 in bits 7 down to 3.
 */
#include "morv/commands/scsi/FormatUnit.h"

namespace morv {
namespace commands {
namespace scsi {

FormatUnit::FormatUnit() : WriteCommand("FormatUnit") {
    createCdb(6);
    shapeByte(0, 0x04);
}

void FormatUnit::setFmtpinfo(bool enable) {
    shapeBit(1, 7, enable);
}

void FormatUnit::setRtoReq(bool enable) {
    shapeBit(1, 6, enable);
}

void FormatUnit::setLonglist(bool enable) {
    shapeBit(1, 5, enable);
}

void FormatUnit::setFmtdata(bool enable) {
    // Changes the CDB bit alone: no transfer size is recorded here, so the flag does not size the
    // data phase.
    shapeBit(1, 4, enable);
}

void FormatUnit::setCmplst(bool enable) {
    shapeBit(1, 3, enable);
}

void FormatUnit::setVendorSpecific(uint8_t value) {
    shapeByte(2, value);
}

void FormatUnit::setControl(uint8_t value) {
    shapeByte(5, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
