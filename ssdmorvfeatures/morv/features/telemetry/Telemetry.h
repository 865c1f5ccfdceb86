#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "morv/features/telemetry/TelemetryInterface.h"

namespace morv {
namespace features {
namespace telemetry {

// The telemetry feature of one drive: picks the ATA or NVMe reader by the
// drive's command sets (ATA first), reads the RDT record and the telemetry
// log through it, and hands out what the reader derives from them.
class Telemetry : public TelemetryInterface {
public:
    Telemetry(std::shared_ptr<core::Device> device, bool hostInitiated, bool verbose);
    ~Telemetry() override;

    Telemetry(const Telemetry&) = delete;
    Telemetry& operator=(const Telemetry&) = delete;

    // Chooses the reader again; none when the drive has neither command set.
    void setTelemetryInterface();

    // Only for the maker's drives, and only with a reader.
    core::Status canRun() override;
    // Reads the RDT record (attribute SMI) and the log (attribute
    // TelemetryLogSupported); fails when neither produced bytes.
    core::Status readTelemetryData();
    // canRun, readTelemetryData, then the reader's properties.
    core::Status getProperties(core::PropertyMap& out) override;

    // The reader's payloads; empty without a reader.
    std::map<std::string, core::Payload> getTelemetryPayloads() override;
    // Forwarded to the reader; without one they fail with "Device does not
    // support this command set." and read nothing.
    core::Status sendTelemetryCommand() override;
    core::Status getTelemetryBody(const uint64_t& size) override;
    // Forwarded; this object's record then shares the reader's.
    void retrieveRDTTelemetry() override;

private:
    std::unique_ptr<TelemetryInterface> protocol;
    bool hostInitiated;
    bool verbose;
};

}  // namespace telemetry
}  // namespace features
}  // namespace morv
