#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "morv/core/Payload.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/features/Feature.h"

namespace morv {
namespace core {
class Device;
}

namespace features {
namespace telemetry {

// Telemetry block size, and the ATA log page size.
constexpr uint16_t BLOCK_SIZE = 512;

// Keys of getTelemetryPayloads.
namespace payload_keys {
constexpr const char* rdtTelemetry = "RDT_Telemetry";
constexpr const char* telemetry = "Telemetry";
}  // namespace payload_keys

// The base of the telemetry classes: the drive, its RDT telemetry record and
// its telemetry log (header block, then body). Subclasses supply the reads;
// retrieveTelemetry reads the header, takes the body size from it and reads
// the body.
class TelemetryInterface : public Feature {
public:
    explicit TelemetryInterface(std::shared_ptr<core::Device> device);
    ~TelemetryInterface() override;

    virtual core::Status canRun() = 0;
    virtual core::Status getProperties(core::PropertyMap& out) = 0;
    // "RDT_Telemetry" and "Telemetry", each only when that payload has bytes;
    // the entries share the payloads' buffers.
    virtual std::map<std::string, core::Payload> getTelemetryPayloads();
    // One read of the log as the log command stands; its bytes are appended
    // to telemetryPayload when it succeeds.
    virtual core::Status sendTelemetryCommand() = 0;
    // Reads the body that follows the header block; `size` in bytes.
    virtual core::Status getTelemetryBody(const uint64_t& size) = 0;
    virtual void retrieveRDTTelemetry() = 0;

    // Header, then body; on any failure telemetryPayload is left empty. The
    // outcome is logged, and judged by the caller from the payloads.
    void retrieveTelemetry();

protected:
    std::shared_ptr<core::Device> device;
    core::Payload rdtTelemetryPayload;
    core::Payload telemetryPayload;
};

}  // namespace telemetry
}  // namespace features
}  // namespace morv
