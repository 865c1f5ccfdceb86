// The admin pass-through requests a simulated controller node received,
// decoded from the request structures as they arrived.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/SimDevice.h"

namespace morv {
namespace sim {

struct NvmeAdminCall {
    uint8_t opcode = 0;
    uint32_t nsid = 0;
    bool hasBuffer = false;  // a data address was given
    uint32_t dataLength = 0;
    uint32_t cdw10 = 0, cdw11 = 0, cdw12 = 0, cdw13 = 0, cdw14 = 0, cdw15 = 0;
    uint32_t timeoutMs = 0;
    Bytes dataOut;
};

// Every admin request (either width) on the node, in order; other requests
// are skipped.
std::vector<NvmeAdminCall> nvmeAdminCalls(const SimDevice& node);
// Only those with this opcode.
std::vector<NvmeAdminCall> nvmeAdminCalls(const SimDevice& node, uint8_t opcode);
// "op 9 nsid 0 cdw10 e3 cdw11 80 len 0; ..." for failure messages.
std::string describe(const std::vector<NvmeAdminCall>& calls);

}  // namespace sim
}  // namespace morv
