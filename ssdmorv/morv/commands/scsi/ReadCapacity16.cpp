/*
 * Builds the 16-byte READ CAPACITY CDB and tracks the reply size.
 */
#include "morv/commands/scsi/ReadCapacity16.h"

namespace morv {
namespace commands {
namespace scsi {

ReadCapacity16::ReadCapacity16() : ReadCommand("ReadCapacity16") {
    createCdb(16);
    shapeByte(0, 0x9E);
    // Opcode 0x9E serves several commands; service action 0x10 selects this one, as 0x11 does in
    // ReadLong16.
    shapeByte(1, 0x10);
    recordTransferBytes(32);
}

void ReadCapacity16::setLba(uint64_t address) {
    shapeBe64(2, address);
    recordLba(address);
}

void ReadCapacity16::setAllocationLength(uint32_t length) {
    shapeBe32(10, length);
    // Replaces the 32 recorded by the constructor.
    recordTransferBytes(length);
}

void ReadCapacity16::setPmi(bool enable) {
    shapeBit(14, 0, enable);
}

void ReadCapacity16::setControl(uint8_t value) {
    shapeByte(15, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
