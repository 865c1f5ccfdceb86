#include "morv/commands/nvme/KeepAlive.h"

namespace morv {
namespace commands {
namespace nvme {

KeepAlive::KeepAlive() : NonDataCommand("KeepAlive") {
    writeOpcode(getMutableNvmeCmd(), 0x18);
    getMutableFlags().admin = 1;
}

KeepAlive::~KeepAlive() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
