/*
 * Builds the admin command that sends security protocol data; the length setter goes through
 * SecurityFields, which updates dword 11 and transfer together.
 */
#include "morv/commands/nvme/SecuritySend.h"

namespace morv {
namespace commands {
namespace nvme {

SecuritySend::SecuritySend() : SecurityFields<WriteCommand>("SecuritySend") {
    writeOpcode(getMutableNvmeCmd(), 0x81);
    getMutableFlags().admin = 1;
}

SecuritySend::~SecuritySend() = default;

void SecuritySend::setTransferLength(uint32_t value) { setLengthInBytes(value); }

}  // namespace nvme
}  // namespace commands
}  // namespace morv
