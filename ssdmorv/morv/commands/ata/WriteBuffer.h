#pragma once

#include "morv/commands/ata/PIOWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// WRITE BUFFER: one block into the drive's buffer.
class WriteBuffer : public PIOWriteCommand {
public:
    WriteBuffer();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
