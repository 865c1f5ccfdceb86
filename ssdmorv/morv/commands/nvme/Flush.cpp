#include "morv/commands/nvme/Flush.h"

namespace morv {
namespace commands {
namespace nvme {

Flush::Flush() : NonDataCommand("Flush") { writeOpcode(getMutableNvmeCmd(), 0x00); }

Flush::~Flush() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
