#pragma once

#include <cstdint>
#include <memory>

#include "morv/features/nvme_get_log/NVMeGetLog.h"
#include "morv/features/telemetry/TelemetryInterface.h"

namespace morv {
namespace features {
namespace telemetry {

// Telemetry of an NVMe drive: the telemetry log page (07h host-initiated,
// 08h controller-initiated) in 4 KiB reads, and the RDT record from log page
// C6h. It derives no properties.
class NVMeTelemetry : public TelemetryInterface {
public:
    NVMeTelemetry(std::shared_ptr<core::Device> device, bool hostInitiated);
    ~NVMeTelemetry() override;

    core::Status canRun() override;
    // "Feature is not implemented."; `out` is left alone.
    core::Status getProperties(core::PropertyMap& out) override;
    core::Status sendTelemetryCommand() override;
    // The 4 KiB windows from offset 4096 up to the log's end, size + 512.
    core::Status getTelemetryBody(const uint64_t& size) override;
    void retrieveRDTTelemetry() override;

private:
    nvme_get_log::NVMeGetLog telemetryLog;
};

}  // namespace telemetry
}  // namespace features
}  // namespace morv
