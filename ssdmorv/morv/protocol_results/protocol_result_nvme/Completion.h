#pragma once

#include <cstdint>

namespace morv {
namespace protocol_results {
namespace nvme {

// One NVMe completion queue entry, decoded once where it arrives. Whoever
// needs a field of a completion (status code and type, Do Not Retry, More,
// the command-specific dword) reads it here, not from the entry's bytes.
struct Completion {
    static constexpr uint32_t entrySize = 16;

    uint32_t commandSpecific = 0;  // dword 0
    uint32_t dword1 = 0;           // reserved, or the upper half of a 64-bit result
    uint16_t submissionQueueHead = 0;
    uint16_t submissionQueueId = 0;
    uint16_t commandId = 0;
    bool phase = false;
    uint8_t statusCode = 0;
    uint8_t statusCodeType = 0;
    uint8_t commandRetryDelay = 0;
    bool more = false;
    bool doNotRetry = false;

    // The fields of the entrySize bytes at entry.
    static Completion fromEntry(const uint8_t* entry);
    // What a Linux pass-through request gives: the command's result (dwords
    // 0 and 1) and the status the call returned, which is the entry's status
    // field without its phase tag. Bits above the field are not kept.
    static Completion fromPassThrough(uint64_t result, uint32_t status);

    // The entrySize bytes of these fields.
    void toEntry(uint8_t* entry) const;
    // Bits 31:16 of dword 3: the phase tag in bit 0, Do Not Retry in bit 15.
    uint16_t statusField() const;
    // Status code and status code type both 0, whatever Do Not Retry and
    // More say.
    bool succeeded() const { return statusCode == 0 && statusCodeType == 0; }
};

}  // namespace nvme
}  // namespace protocol_results
}  // namespace morv
