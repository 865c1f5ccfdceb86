// The Linux part of the NVMe protocol identifier: the namespace node's driver
// tells which namespace the node serves.
#include "morv/protocol_identifiers/protocol_identifier_nvme/ProtocolIdentifier_NVME.h"

#include <memory>
#include <optional>
#include <string>

#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVMENamespace.h"
#include "morv/core/CommandPath.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Property.h"

namespace morv {
namespace protocol_identifiers {
namespace nvme {

core::Payload ProtocolIdentifier::setupNamespaceId(core::Device& device) {
    const core::Property definition = core::attributes::NamespaceId();
    // readNamespaceId returns 0 for an absent attribute, which differs from the unknown value, so
    // hasProperty has to be tested as well. Without it a device that has no NamespaceId would be
    // taken for one that already knows it.
    if (device.hasProperty(definition) && readNamespaceId(device.getProperties()) != unknownNamespaceId) {
        MORV_LOG(info) << "Device already has a NSID field of: " << readNamespaceId(device.getProperties());
        return getIdentifyNamespaceForThisDeviceViaNVMeCommands(device);
    }

    // Storing the unknown value before asking means each early return below leaves the attribute
    // present as FFFFFFFFh, for which the Identify step gives an empty payload.
    device.setProperty(core::Property(definition, uint32_t(unknownNamespaceId)));
    MORV_LOG(debug) << "Attempting to get namespace id from ioctl NVME_IOCTL_ID for devicePath:"
                    << core::getPropertyString(device.getProperties(), core::attributes::DevicePath());

    std::shared_ptr<core::CommandPath> path =
        device.getCommandPath(command_paths::nvme_namespace::commandPathName);
    if (!path) {
        MORV_LOG(debug) << "Could not find nvme namespace commandPath";
        return getIdentifyNamespaceForThisDeviceViaNVMeCommands(device);
    }
    // The cast gives null when the path found under this name is of another type; that is then
    // handled like a driver that gave no answer.
    const auto* namespacePath = dynamic_cast<const command_paths::nvme_namespace::CommandPath*>(path.get());
    const std::optional<int> answer =
        namespacePath != nullptr ? namespacePath->requestNamespaceId() : std::nullopt;
    if (!answer) {
        return getIdentifyNamespaceForThisDeviceViaNVMeCommands(device);
    }

    const int result = *answer;
    // A negative result is a failure code, so it must not be stored as an identifier. A result of
    // 1 replaces FFFFFFFFh, and the Identify step below then reads 1.
    if (result >= 0) {
        MORV_LOG(info) << "Got the namespace id from NVME_IOCTL_ID. It is " << result;
        device.setProperty(core::Property(definition, int32_t(result)));
    } else {
        // The attribute still holds FFFFFFFFh here, so the signed cast logs it as -1.
        MORV_LOG(error) << "NVME_IOCTL_ID failed (" << result
                        << "). Using NSID=" << static_cast<int32_t>(readNamespaceId(device.getProperties()));
    }
    return getIdentifyNamespaceForThisDeviceViaNVMeCommands(device);
}

}  // namespace nvme
}  // namespace protocol_identifiers
}  // namespace morv
