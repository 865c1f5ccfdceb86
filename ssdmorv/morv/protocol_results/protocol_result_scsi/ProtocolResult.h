#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morv/core/Payload.h"
#include "morv/core/Clonable.h"
#include "morv/core/ProtocolResult.h"

namespace morv {
namespace protocol_results {
namespace scsi {

// The protocol name of SCSI results: "SCSI".
extern const std::string protocolName;

// The sense data a drive returned for one SCSI command. Copies share the
// sense bytes.
class ProtocolResult : public core::Clonable<ProtocolResult, core::ProtocolResult> {
public:
    ProtocolResult();
    ~ProtocolResult() override;

    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;

    core::Payload& getSenseBuffer() { return sense; }
    const core::Payload& getSenseBuffer() const { return sense; }
    // The whole buffer counts as written.
    void setSenseBuffer(const core::Payload& buffer) {
        sense = buffer;
        written = buffer.getSize();
    }
    // The driver filled only the first `bytesWritten` bytes of the buffer.
    void setSenseBuffer(const core::Payload& buffer, uint32_t bytesWritten) {
        sense = buffer;
        written = bytesWritten < buffer.getSize() ? bytesWritten : buffer.getSize();
    }
    // How many bytes of the sense buffer the target actually returned; the
    // rest is the buffer's initial zeros and means nothing.
    uint32_t getSenseBytesWritten() const { return written; }
    // A copy of the bytes actually returned.
    core::Payload getWrittenSense() const;

private:
    core::Payload sense;
    uint32_t written = 0;
};

}  // namespace scsi
}  // namespace protocol_results
}  // namespace morv
