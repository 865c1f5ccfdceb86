// The SCSI protocol identifier: fills a SCSI (SAS) drive's identity and
// capacity attributes from its standard INQUIRY and READ CAPACITY data.
#pragma once

#include <memory>

#include "morv/core/Clonable.h"
#include "morv/core/ProtocolIdentifier.h"
#include "morv/core/Status.h"

namespace morv {
namespace core {
class Device;
}

namespace protocol_identifiers {
namespace scsi {

class ProtocolIdentifier : public core::Clonable<ProtocolIdentifier, core::ProtocolIdentifier> {
public:
    ProtocolIdentifier();
    ~ProtocolIdentifier() override;

    // Sends INQUIRY and READ CAPACITY (10), and READ CAPACITY (16) when the
    // 10-byte form cannot express the capacity, and writes what they
    // answered. Returns the INQUIRY status, or "Not run." when the device has
    // no SCSI command set.
    core::Status identify(core::Device& device) override;
};

}  // namespace scsi
}  // namespace protocol_identifiers
}  // namespace morv
