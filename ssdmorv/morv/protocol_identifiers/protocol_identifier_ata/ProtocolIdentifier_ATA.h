// The ATA protocol identifier: fills a SATA drive's identity and capability
// attributes from its IDENTIFY DEVICE data.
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
namespace ata {

class ProtocolIdentifier : public core::Clonable<ProtocolIdentifier, core::ProtocolIdentifier> {
public:
    ProtocolIdentifier();
    ~ProtocolIdentifier() override;

    // Sends CHECK POWER MODE (skipped on CSMI devices) and IDENTIFY DEVICE and
    // writes the attributes read from the answer. Returns the IDENTIFY status,
    // or "Not run." when the device has no ATA command set. A failed or short
    // answer writes nothing.
    core::Status identify(core::Device& device) override;
};

}  // namespace ata
}  // namespace protocol_identifiers
}  // namespace morv
