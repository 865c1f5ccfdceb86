/*
 * Builds the zone management command with opcode 79h. Its setters share dword 13 but replace
 * separate bits (7:0 for the action, 8 and 9 for the two switches), so they can run in any order.
 */
#include "morv/commands/nvme/ZoneManagement.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

ZoneManagement::ZoneManagement() : StartingLbaField<NonDataCommand>("ZoneManagement") {
    writeOpcode(getMutableNvmeCmd(), 0x79);
}

ZoneManagement::~ZoneManagement() = default;

void ZoneManagement::setZoneSendAction(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 13, 7, 0, value);
}

void ZoneManagement::setSelectAll(bool value) { replaceBit(getMutableNvmeCmd(), 13, 8, value); }

void ZoneManagement::setZoneSendActionSpecificOption(bool value) {
    replaceBit(getMutableNvmeCmd(), 13, 9, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
