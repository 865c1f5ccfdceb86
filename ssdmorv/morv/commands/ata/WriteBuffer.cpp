#include "morv/commands/ata/WriteBuffer.h"

namespace morv {
namespace commands {
namespace ata {

WriteBuffer::WriteBuffer() : PIOWriteCommand("WriteBuffer") {
    getMutableCurrentTaskFile().command = 0xE8;
    setTransferBlocks(1);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
