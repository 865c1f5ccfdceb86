#include "morv/commands/ata/ReadBuffer.h"

namespace morv {
namespace commands {
namespace ata {

ReadBuffer::ReadBuffer() : PIOReadCommand("ReadBuffer") {
    getMutableCurrentTaskFile().command = 0xE4;
    setTransferBlocks(1);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
