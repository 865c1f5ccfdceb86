#include "morv/features/telemetry/NVMeTelemetry.h"

#include <vector>

#include "morv/commands/nvme/Command.h"
#include "morv/core/Device.h"
#include "morv/core/GlobalLogging.h"
#include "morv/features/FeatureStatus.h"

namespace morv {
namespace features {
namespace telemetry {

namespace {

// Zero-based double-word counts: 4,096 bytes per log read, 1,028 bytes of
// the RDT record.
constexpr uint16_t chunkDwords = 0x3FF;
constexpr uint64_t chunkBytes = 4096;
constexpr uint16_t rdtDwords = 0x100;
// Log specific field of the header read: create a new host-initiated
// snapshot (the controller-initiated log ignores it).
constexpr uint8_t createSnapshot = 1;

}  // namespace

NVMeTelemetry::NVMeTelemetry(std::shared_ptr<core::Device> device, bool hostInitiated)
    : TelemetryInterface(device),
      telemetryLog(device,
                   static_cast<uint8_t>(hostInitiated ? nvme_get_log::log_ids::HOST_INITIATED_TELEMETRY
                                                      : nvme_get_log::log_ids::CONTROLLER_INITIATED_TELEMETRY),
                   chunkDwords, createSnapshot) {}

NVMeTelemetry::~NVMeTelemetry() = default;

core::Status NVMeTelemetry::canRun() {
    MORV_TRACE_SCOPE();
    core::Status result = core::status::completedSuccessfully();
    if (!device->supportsCommandSet(commands::nvme::commandSetName)) {
        result = core::status::commandSetNotSupported();
    }
    setStatusAndNotify(result);
    MORV_LOG(info) << result.toString();
    return result;
}

core::Status NVMeTelemetry::getProperties(core::PropertyMap&) {
    MORV_TRACE_SCOPE();
    return status::featureNotImplemented();
}

core::Status NVMeTelemetry::sendTelemetryCommand() {
    MORV_TRACE_SCOPE();
    core::Status result = telemetryLog.sendCommand();
    // After a failed read the log feature still holds the previous window,
    // which must not be appended a second time.
    if (result == core::status::completedSuccessfully() && telemetryLog.getPayload().getSize() > 0) {
        telemetryPayload.append(telemetryLog.getPayload());
    }
    return result;
}

core::Status NVMeTelemetry::getTelemetryBody(const uint64_t& size) {
    MORV_TRACE_SCOPE();
    core::Status result = core::status::completedSuccessfully();
    telemetryLog.setLogSpecificField(0);
    // The log ends after the block the header names: at size + 512, worked
    // out without overflow.
    auto beforeEnd = [&size](uint64_t offset) { return offset < BLOCK_SIZE || offset - BLOCK_SIZE < size; };
    // The windows are gathered and appended once: appending each window would
    // copy the whole log so far for every window.
    std::vector<uint8_t> body;
    for (uint64_t offset = chunkBytes; beforeEnd(offset); offset += chunkBytes) {
        telemetryLog.setLogPageOffset(offset);
        result = telemetryLog.sendCommand();
        if (result != core::status::completedSuccessfully()) {
            MORV_LOG(error) << "Failure to read  on offset: " << offset << ".. out of " << size;
            break;
        }
        const core::Payload& window = telemetryLog.getPayload();
        body.insert(body.end(), window.getData(), window.getData() + window.getSize());
        if (offset > UINT64_MAX - chunkBytes) {
            break;
        }
    }
    if (!body.empty()) {
        telemetryPayload.append(body.data(), static_cast<uint32_t>(body.size()));
    }
    return result;
}

void NVMeTelemetry::retrieveRDTTelemetry() {
    MORV_TRACE_SCOPE();
    nvme_get_log::NVMeGetLog rdtLog(device, static_cast<uint8_t>(nvme_get_log::log_ids::RDT_TELEMETRY), rdtDwords);
    const core::Status result = rdtLog.sendCommand();
    if (result == core::status::completedSuccessfully()) {
        rdtTelemetryPayload = rdtLog.getPayload();
    }
    MORV_LOG(info) << "Read RDT Telemetry Status: " << result.getMessage();
}

}  // namespace telemetry
}  // namespace features
}  // namespace morv
