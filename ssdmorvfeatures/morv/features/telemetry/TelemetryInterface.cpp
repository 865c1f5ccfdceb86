#include "morv/features/telemetry/TelemetryInterface.h"

#include "morv/core/Device.h"
#include "morv/core/GlobalLogging.h"

namespace morv {
namespace features {
namespace telemetry {

namespace {

// Byte offsets of the last-block numbers of data areas 1, 2 and 3 in the
// header block.
constexpr uint32_t lastBlockOffsets[] = {8, 10, 12};

uint16_t little16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

}  // namespace

TelemetryInterface::TelemetryInterface(std::shared_ptr<core::Device> device) : Feature(), device(std::move(device)) {}

TelemetryInterface::~TelemetryInterface() = default;

std::map<std::string, core::Payload> TelemetryInterface::getTelemetryPayloads() {
    std::map<std::string, core::Payload> payloads;
    if (rdtTelemetryPayload.getData() != nullptr) {
        payloads[payload_keys::rdtTelemetry] = rdtTelemetryPayload;
    }
    if (telemetryPayload.getData() != nullptr) {
        payloads[payload_keys::telemetry] = telemetryPayload;
    }
    return payloads;
}

void TelemetryInterface::retrieveTelemetry() {
    MORV_TRACE_SCOPE();
    core::Status result = sendTelemetryCommand();
    if (result == core::status::completedSuccessfully()) {
        std::map<std::string, core::Payload> payloads = getTelemetryPayloads();
        auto log = payloads.find(payload_keys::telemetry);
        telemetryPayload = log == payloads.end() ? core::Payload() : log->second;
        if (telemetryPayload.getSize() < BLOCK_SIZE) {
            result = core::status::ioCommandShortData();
        } else {
            // The last block of the last data area the header names; the
            // areas follow one another, so a later one ends further on.
            uint16_t lastBlock = 0;
            for (int area = 2; area >= 0 && lastBlock == 0; --area) {
                lastBlock = little16(telemetryPayload.getData() + lastBlockOffsets[area]);
            }
            const uint64_t bodySize = static_cast<uint64_t>(lastBlock) * BLOCK_SIZE;
            result = getTelemetryBody(bodySize);
        }
    }
    if (result != core::status::completedSuccessfully()) {
        telemetryPayload.clear();
    }
    MORV_LOG(info) << "Read Telemetry Status: " << result.getMessage();
}

}  // namespace telemetry
}  // namespace features
}  // namespace morv
