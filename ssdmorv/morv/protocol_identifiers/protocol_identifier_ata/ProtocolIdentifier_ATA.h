// The ATA protocol identifier: fills a SATA drive's identity and capability
// attributes from its IDENTIFY DEVICE data. It also holds the integrity rule
// of that data, which the ATA command paths use to decide whether a node
// really answers ATA commands.
#pragma once

#include <cstdint>
#include <memory>

#include "morv/core/Clonable.h"
#include "morv/core/Payload.h"
#include "morv/core/ProtocolIdentifier.h"
#include "morv/core/Status.h"

namespace morv {
namespace core {
class Device;
}

namespace protocol_identifiers {
namespace ata {

// The two's complement of the sum of all bytes of data, under mask:
// mask AND (mask + 1 - sum). False, with checksum untouched, when data holds
// no buffer.
bool computeChecksum(const core::Payload& data, uint16_t mask, uint16_t& checksum);

class ProtocolIdentifier : public core::Clonable<ProtocolIdentifier, core::ProtocolIdentifier> {
public:
    ProtocolIdentifier();
    ~ProtocolIdentifier() override;

    // Sends CHECK POWER MODE (skipped on CSMI devices) and IDENTIFY DEVICE and
    // writes the attributes read from the answer. Returns the IDENTIFY status,
    // or "Not run." when the device has no ATA command set. A failed or short
    // answer writes nothing.
    core::Status identify(core::Device& device) override;

    // True when data is at least 512 bytes and passes the checksum rule
    // selected by its signature (byte 510): A5h needs bytes 0 to 511 to sum to
    // 0 modulo 256; 0 needs any nonzero byte anywhere in the data; any other
    // signature is accepted as it is.
    static bool validateIdentifyChecksum(const core::Payload& data);
};

}  // namespace ata
}  // namespace protocol_identifiers
}  // namespace morv
