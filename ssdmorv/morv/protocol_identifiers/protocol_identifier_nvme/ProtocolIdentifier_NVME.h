// The NVMe protocol identifier: fills an NVMe drive's identity attributes from
// its Identify Controller and Identify Namespace data, after settling which
// namespace the device's node serves.
#pragma once

#include <cstdint>
#include <memory>

#include "morv/core/Clonable.h"
#include "morv/core/Payload.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/ProtocolIdentifier.h"
#include "morv/core/Status.h"

namespace morv {
namespace core {
class Device;
}

namespace protocol_identifiers {
namespace nvme {

class ProtocolIdentifier : public core::Clonable<ProtocolIdentifier, core::ProtocolIdentifier> {
public:
    ProtocolIdentifier();
    ~ProtocolIdentifier() override;

    // Identify Controller, then the namespace; writes what each answered.
    // Always returns "Not run.": the outcome shows in the attributes.
    core::Status identify(core::Device& device) override;

    // Makes sure the device has a NamespaceId (asking the namespace node's
    // driver when it has none or only the unknown FFFFFFFFh) and returns that
    // namespace's Identify data, empty when there is none.
    core::Payload setupNamespaceId(core::Device& device);
    // Identify Namespace for the device's NamespaceId; empty when the
    // identifier is missing or unknown or the command failed.
    core::Payload getIdentifyNamespaceForThisDeviceViaNVMeCommands(core::Device& device);

private:
    // The NamespaceId of a device whose namespace is not known (yet).
    static constexpr uint32_t unknownNamespaceId = 0xFFFFFFFF;
    // The first (at most four) bytes of NamespaceId, little-endian; 0 when the
    // attribute is absent or empty.
    static uint32_t readNamespaceId(const core::PropertyMap& properties);
};

}  // namespace nvme
}  // namespace protocol_identifiers
}  // namespace morv
