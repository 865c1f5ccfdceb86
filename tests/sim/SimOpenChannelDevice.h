// A simulated Open-Channel (LightNVM) node: it answers both vector
// pass-through requests, reads nppas + 1 addresses from ppa_list (or takes
// ppa_list itself as the one address when nppas is 0), records the 80-byte
// request with the addresses and the data sent, fills the data and metadata
// buffers of commands that read, and sets `result` and the return value.
// Geometry (admin E2h) returns 4096 bytes of geometry data.
#pragma once

#include "sim/SimDevice.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace morv {
namespace sim {

class SimOpenChannelDevice : public SimDevice {
public:
    static constexpr unsigned long adminRequest = 0xC0504C41UL;
    static constexpr unsigned long ioRequest = 0xC0504C43UL;

    struct VioCall {
        unsigned long request = 0;
        std::array<uint8_t, 80> raw{};
        uint8_t opcode = 0;
        uint32_t dataLength = 0;
        uint32_t metadataLength = 0;
        uint32_t timeoutMs = 0;
        uint16_t nppas = 0;
        uint64_t ppaList = 0;
        uint64_t dataAddress = 0;
        uint64_t metadataAddress = 0;
        std::vector<uint64_t> addresses;
        Bytes dataOut;
    };
    struct Answer {
        int returnValue = 0;
        uint32_t result = 0;
    };

    SimOpenChannelDevice();
    ~SimOpenChannelDevice() override;

    // The answer of the next request (queued, one per request).
    void answerNext(const Answer& answer);
    // Every request fails with this errno, as on a kernel without LightNVM.
    void rejectAll(int errorNumber);

    std::vector<VioCall> vioCalls() const;
    // The byte pattern the device fills read buffers with.
    static uint8_t dataByte(size_t index);
    static uint8_t metadataByte(size_t index);

protected:
    int respond(unsigned long request, void* argument, Call& call) override;

private:
    std::deque<Answer> answers;
    std::optional<int> rejection;
    std::vector<VioCall> journal;
};

}  // namespace sim
}  // namespace morv
