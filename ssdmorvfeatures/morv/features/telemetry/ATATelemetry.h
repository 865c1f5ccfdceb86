#pragma once

#include <cstdint>
#include <memory>

#include "morv/commands/ata/ReadLogDMAExtended.h"
#include "morv/core/Property.h"
#include "morv/features/telemetry/TelemetryInterface.h"

namespace morv {
namespace features {
namespace telemetry {

// Telemetry of an ATA drive: the device internal status log (24h, current,
// when host-initiated; 25h, saved, otherwise) read page by page with READ
// LOG DMA EXT, and the RDT record read with the vendor-unique command FBh,
// which carries the background-processing value.
class ATATelemetry : public TelemetryInterface {
public:
    ATATelemetry(std::shared_ptr<core::Device> device, bool hostInitiated);
    ~ATATelemetry() override;

    core::Status canRun() override;
    // Adds BackgroundProcessing when the RDT record holds it; never fails.
    core::Status getProperties(core::PropertyMap& out) override;
    core::Status sendTelemetryCommand() override;
    // Pages 1 to size/512 (rounded up), at most 65,535 of them.
    core::Status getTelemetryBody(const uint64_t& size) override;
    void retrieveRDTTelemetry() override;

    // `property` becomes the BackgroundProcessing definition; it gets the
    // value at bytes 336-343 of the RDT record, and true is returned, when
    // the record is long enough.
    bool setBackgroundProcessing(core::Property& property);

private:
    // One read of readLogCommand under the long telemetry time-out.
    core::Status readLogPage(core::Payload& data);

    commands::ata::ReadLogDMAExtended readLogCommand;
};

}  // namespace telemetry
}  // namespace features
}  // namespace morv
