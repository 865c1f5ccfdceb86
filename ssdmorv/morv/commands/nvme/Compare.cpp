#include "morv/commands/nvme/Compare.h"

namespace morv {
namespace commands {
namespace nvme {

Compare::Compare() : ProtectedLbaRangeFields<WriteCommand, true>("Compare") {
    writeOpcode(getMutableNvmeCmd(), 0x05);
}

Compare::~Compare() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
