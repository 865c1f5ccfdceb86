/*
 * Builds the 16-byte COMPARE AND WRITE CDB. The constructor sets the opcode, and the LBA and block
 * count go both into the CDB and into the command's own record.
 */
#include "morv/commands/scsi/CompareAndWrite.h"

namespace morv {
namespace commands {
namespace scsi {

CompareAndWrite::CompareAndWrite() : WriteCommand("CompareAndWrite") {
    createCdb(16);
    shapeByte(0, 0x89);
}

void CompareAndWrite::setFua(bool enable) {
    shapeBit(1, 3, enable);
}

void CompareAndWrite::setFuaNv(bool enable) {
    shapeBit(1, 1, enable);
}

void CompareAndWrite::setLba(uint64_t address) {
    shapeBe64(2, address);
    recordLba(address);
}

void CompareAndWrite::setNumberOfLogicalBlocks(uint8_t length) {
    // The count has a single CDB byte, so 255 blocks is the most one command can name.
    shapeByte(13, length);
    setTransferBlocks(length);
}

void CompareAndWrite::setGroupNumber(uint8_t value) {
    shapeField(14, 0, 5, value);
}

void CompareAndWrite::setControl(uint8_t value) {
    shapeByte(15, value);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
