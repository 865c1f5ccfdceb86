/*
 * Builds the admin command that starts or aborts a drive self-test, as chosen by a code in dword
 * 10.
 */
#include "morv/commands/nvme/DeviceSelfTest.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

DeviceSelfTest::DeviceSelfTest() : NonDataCommand("DeviceSelfTest") {
    writeOpcode(getMutableNvmeCmd(), 0x14);
    getMutableFlags().admin = 1;
}

DeviceSelfTest::~DeviceSelfTest() = default;

// The code fills four bits, so it ranges from 0 to 15.
void DeviceSelfTest::setSelfTestCode(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 3, 0, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
