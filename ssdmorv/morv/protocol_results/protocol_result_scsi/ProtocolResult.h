#pragma once

#include <memory>
#include <string>

#include "morv/core/Payload.h"
#include "morv/core/ProtocolResult.h"

namespace morv {
namespace protocol_results {
namespace scsi {

// The protocol name of SCSI results: "SCSI".
extern const std::string protocolName;

// The sense data a drive returned for one SCSI command. Copies share the
// sense bytes.
class ProtocolResult : public core::ProtocolResult {
public:
    ProtocolResult();
    ~ProtocolResult() override;

    std::unique_ptr<core::ProtocolResult> clone() const override;
    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;

    using core::ProtocolResult::copyFrom;
    virtual void copyFrom(const ProtocolResult& other);

    core::Payload& getSenseBuffer() { return sense; }
    const core::Payload& getSenseBuffer() const { return sense; }
    void setSenseBuffer(const core::Payload& buffer) { sense = buffer; }

private:
    core::Payload sense;
};

}  // namespace scsi
}  // namespace protocol_results
}  // namespace morv
