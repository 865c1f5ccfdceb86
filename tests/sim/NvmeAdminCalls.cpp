/*
 * Turns the raw request structures a simulated node recorded into readable admin commands for a
 * test's checks. One pass picks the two admin request codes out of the recorded calls and decodes
 * each structure by byte offset; the filter by opcode and the text form build on that result.
 */
#include "sim/NvmeAdminCalls.h"

#include <sstream>

namespace morv {
namespace sim {

namespace {

constexpr unsigned long adminCommand64 = 0xC0504E47UL;
constexpr unsigned long adminCommand = 0xC0484E41UL;

// Lowest byte first: 34 12 00 00 gives 0x1234. at() throws on a structure too short for the field.
uint32_t le32(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(bytes.at(offset + i)) << (8 * i);
    }
    return value;
}

}  // namespace

std::vector<NvmeAdminCall> nvmeAdminCalls(const SimDevice& node) {
    std::vector<NvmeAdminCall> calls;
    for (const SimDevice::Call& call : node.calls()) {
        if (call.request != adminCommand && call.request != adminCommand64) {
            continue;
        }
        const std::vector<uint8_t>& s = call.structure;
        NvmeAdminCall decoded;
        decoded.opcode = s.at(0);
        decoded.nsid = le32(s, 4);
        // The 64-bit data address is read as two halves; one non-zero half is enough.
        decoded.hasBuffer = (le32(s, 24) | le32(s, 28)) != 0;
        decoded.dataLength = le32(s, 36);
        decoded.cdw10 = le32(s, 40);
        decoded.cdw11 = le32(s, 44);
        decoded.cdw12 = le32(s, 48);
        decoded.cdw13 = le32(s, 52);
        decoded.cdw14 = le32(s, 56);
        decoded.cdw15 = le32(s, 60);
        decoded.timeoutMs = le32(s, 64);
        decoded.dataOut = call.dataOut;
        calls.push_back(decoded);
    }
    return calls;
}

std::vector<NvmeAdminCall> nvmeAdminCalls(const SimDevice& node, uint8_t opcode) {
    std::vector<NvmeAdminCall> calls;
    for (const NvmeAdminCall& call : nvmeAdminCalls(node)) {
        if (call.opcode == opcode) {
            calls.push_back(call);
        }
    }
    return calls;
}

std::string describe(const std::vector<NvmeAdminCall>& calls) {
    std::ostringstream text;
    for (const NvmeAdminCall& call : calls) {
        // The cast keeps the 8-bit opcode from printing as a character. The hex setting sticks to
        // the stream, so only the length, after std::dec, is decimal.
        text << std::hex << "op " << unsigned(call.opcode) << " nsid " << call.nsid << " cdw10 " << call.cdw10
             << " cdw11 " << call.cdw11 << " len " << std::dec << call.dataLength << "; ";
    }
    return text.str();
}

}  // namespace sim
}  // namespace morv
