#include "morv/commands/nvme/Read.h"

namespace morv {
namespace commands {
namespace nvme {

Read::Read() : ReadWriteFields<ReadCommand>("Read") { writeOpcode(getMutableNvmeCmd(), 0x02); }

Read::~Read() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
