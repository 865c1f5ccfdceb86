/*
 * Builds the 6-byte READ CDB, recording the LBA and count on the command.
 */
#include "morv/commands/scsi/Read6.h"

namespace morv {
namespace commands {
namespace scsi {

Read6::Read6() : ReadCommand("Read6") {
    createCdb(6);
    shapeByte(0, 0x08);
}

void Read6::setLba(uint32_t address) {
    // The CDB field has 21 bits, so addresses must stay within 0x1FFFFF.
    shapeLba21(address);
    recordLba(address);
}

void Read6::setTransferLength(uint8_t length) {
    shapeByte(4, length);
    setTransferBlocks(length);
}

void Read6::setControl(uint8_t value) {
    shapeByte(5, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
