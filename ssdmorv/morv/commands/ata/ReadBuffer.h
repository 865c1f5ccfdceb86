#pragma once

#include "morv/commands/ata/PIOReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// READ BUFFER: one block from the drive's buffer.
class ReadBuffer : public PIOReadCommand {
public:
    ReadBuffer();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
