/*
 * Builds the 10-byte READ LONG CDB for a single LBA.
 */
#include "morv/commands/scsi/ReadLong10.h"

namespace morv {
namespace commands {
namespace scsi {

ReadLong10::ReadLong10() : ReadCommand("ReadLong10") {
    createCdb(10);
    shapeByte(0, 0x3E);
}

void ReadLong10::setCorrct(bool enable) {
    shapeBit(1, 1, enable);
}

void ReadLong10::setLba(uint32_t address) {
    shapeBe32(2, address);
    recordLba(address);
}

void ReadLong10::setByteTransferLength(uint16_t length) {
    shapeBe16(7, length);
    // The length counts bytes, not blocks, so it is recorded as bytes; the block count setter used
    // by Read10 would not fit.
    recordTransferBytes(length);
}

void ReadLong10::setControl(uint8_t value) {
    shapeByte(9, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
