#pragma once

#include <cstdint>
#include <memory>

#include "morv/core/Payload.h"
#include "morv/core/Status.h"
#include "morv/features/Feature.h"

namespace morv {
namespace core {
class Device;
namespace xml {
class XmlObject;
}
}  // namespace core

namespace features {
namespace nvme_get_log {

namespace log_ids {
constexpr uint32_t HOST_INITIATED_TELEMETRY = 0x07;
constexpr uint32_t CONTROLLER_INITIATED_TELEMETRY = 0x08;
// A vendor-specific log page, read as the RDT telemetry record.
constexpr uint32_t RDT_TELEMETRY = 0xC6;
}  // namespace log_ids

// Reads one NVMe log page, or one window of it, with Get Log Page and keeps
// the bytes. The setters change the inputs between reads, so one object can
// walk a long log window by window.
//
// NumDWORDs is zero-based as in the command (0 reads 4 bytes, FFFFh 256 KiB);
// LogPageOffset is in bytes; only the low 4 bits of LogSpecificField reach
// the command.
class NVMeGetLog : public Feature {
public:
    // Namespace FFFFFFFFh, offset 0, no log specific field.
    NVMeGetLog(std::shared_ptr<core::Device> device, uint8_t logId, uint16_t numDwords);
    NVMeGetLog(std::shared_ptr<core::Device> device, uint8_t logId, uint16_t numDwords, uint8_t logSpecificField);
    // With `namespaceSpecific` the drive's own namespace is read (0 when the
    // drive has none), else FFFFFFFFh.
    NVMeGetLog(std::shared_ptr<core::Device> device, uint8_t logId, uint16_t numDwords, uint8_t logSpecificField,
               bool namespaceSpecific);
    ~NVMeGetLog() override;

    void setNamespaceId(uint32_t namespaceId);
    void setNamespaceIdFromDevice(bool fromDevice);
    void setNumDWORDs(uint16_t numDwords);
    void setLogPageOffset(uint64_t offset);
    void setLogSpecificField(uint8_t value);

    // Reads the window; the bytes replace the kept ones only on success.
    core::Status sendCommand();
    // The bytes of the last successful read; empty before it.
    core::Payload& getPayload();

    virtual core::Status canRun();
    // A bare object before any successful read; after one, named and keyed
    // "NVMeGetLog" with the bytes as one payload property.
    virtual std::unique_ptr<core::xml::XmlObject> toXml();

private:
    std::shared_ptr<core::Device> device;
    core::Payload logData;
};

}  // namespace nvme_get_log
}  // namespace features
}  // namespace morv
