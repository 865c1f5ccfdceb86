/*
 * Sends NVMe Get Features and Set Features commands for one feature, with the parameters kept in
 * inputProperties. The constructors fill these, setDword11And12 can replace two of them, and both
 * send methods go through canRun before they touch the drive. A successful sendGetFeature leaves
 * its completion entry in completionEntry, from which storeRawResult and then toXml take the
 * result, so a get has to come before them.
 */
#include "morv/features/nvme_features/NVMeFeature.h"

#include <map>

#include "morv/commands/nvme/Command.h"
#include "morv/commands/nvme/GetFeatures.h"
#include "morv/commands/nvme/SetFeatures.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Memory.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlObject.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureInputs.h"
#include "morv/features/FeatureStatus.h"
#include "morv/protocol_results/protocol_result_nvme/ProtocolResult.h"

namespace morv {
namespace features {
namespace nvme_features {

namespace inputs {
// These definitions carry key, label and type but no value. The constructor pairs them with
// values, and the readers look values up by the same key.
core::Property FeatureId() { return core::Property("FeatureId", "Feature Id", core::property_types::uint8()); }
core::Property NamespaceId() {
    return core::Property("NamespaceId", "Namespace Id", core::property_types::uint32());
}
core::Property DWORD11() { return core::Property("DWORD11", "DWORD11", core::property_types::uint32()); }
core::Property DWORD12() { return core::Property("DWORD12", "DWORD12", core::property_types::uint32()); }
core::Property NumDWORDs() { return core::Property("NumDWORDs", "NumDWORDs", core::property_types::uint16()); }
core::Property TransferBytes() {
    return core::Property("TransferBytes", "TransferBytes", core::property_types::uint32());
}
core::Property file() { return core::Property("file", "file", core::property_types::string()); }
}  // namespace inputs

namespace {

// Built on the first call and then shared by all features. Ids from 0xC0 up are vendor specific in
// NVMe, so those names hold only for drives that define them this way.
const std::map<uint8_t, std::string>& featureNames() {
    static const std::map<uint8_t, std::string> names = {
        {0x01, "Arbitration"},
        {0x02, "Power Management"},
        {0x04, "Temperature Threshold"},
        {0x05, "Error Recovery"},
        {0x06, "Volatile Write Cache"},
        {0x07, "Number of Queues"},
        {0x08, "Interrupt Coalescing"},
        {0x09, "Interrupt Vector Config"},
        {0x0A, "Write Atomicity"},
        {0x0B, "Event Configuration"},
        {0xC1, "Max LBA"},
        {0xC2, "Native Max LBA"},
        {0xC6, "Power Governor"},
        {0xC8, "SM Bus Address"},
        {0xCB, "Dynamic MMIO"},
        {0xD9, "Thermal Throttle Enable"},
        {0xE2, "Latency Tracking"},
    };
    return names;
}

constexpr uint32_t resultDwordBytes = 4;

}  // namespace

// In the body, device means the parameter, which is empty after the move; the member would need
// this->device. NumDWORDs and TransferBytes start at zero, which stands for a command without
// feature data. DWORD12 gets no value here.
NVMeFeature::NVMeFeature(std::shared_ptr<core::Device> device, uint8_t featureId, uint32_t namespaceId,
                         uint32_t dword11)
    : Feature(), device(std::move(device)) {
    core::setProperty(inputProperties, core::Property(inputs::FeatureId(), featureId));
    core::setProperty(inputProperties, core::Property(inputs::NamespaceId(), namespaceId));
    core::setProperty(inputProperties, core::Property(inputs::DWORD11(), dword11));
    core::setProperty(inputProperties, core::Property(inputs::NumDWORDs(), uint16_t{0}));
    core::setProperty(inputProperties, core::Property(inputs::TransferBytes(), uint32_t{0}));
}

// Takes the namespace id from the device's own properties, so device must not be null. It is
// passed on without a move because the same argument list also reads through it, and the order of
// evaluation is not fixed.
NVMeFeature::NVMeFeature(std::shared_ptr<core::Device> device, uint8_t featureId, uint32_t dword11)
    : NVMeFeature(device, featureId,
                  static_cast<uint32_t>(
                      readUnsignedInput(device->getProperties(), core::attributes::NamespaceId().getKey(), 4)),
                  dword11) {}

NVMeFeature::~NVMeFeature() = default;

// The width is in bytes and has to match the type in the definition: 1 for FeatureId, 2 for
// NumDWORDs, 4 for the rest. Callers cast the result back to that size.
uint64_t NVMeFeature::input(const core::Property& definition, uint32_t width) const {
    return readUnsignedInput(inputProperties, definition.getKey(), width);
}

std::string NVMeFeature::getFeatureName() {
    const auto found = featureNames().find(static_cast<uint8_t>(input(inputs::FeatureId(), 1)));
    return found != featureNames().end() ? found->second : "Unknown";
}

// The checks run in order and the first that fails gives the status. The outcome is also set and
// notified here, so one send reports twice: first this check, then the command's own result.
core::Status NVMeFeature::canRun() {
    MORV_TRACE_SCOPE();
    core::Status result = core::status::completedSuccessfully();
    const core::PropertyMap& attributes = device->getProperties();
    if (!product_identifiers::getBoolProperty(attributes, core::attributes::Vaxel())) {
        result = status::driveNotVaxelSsd();
    } else if (!core::getPropertyString(attributes, core::attributes::ErrorString()).empty()) {
        result = status::driveDisableLogicalState();
    } else if (!device->supportsCommandSet(commands::nvme::commandSetName)) {
        result = core::status::commandSetNotSupported();
    }
    setStatusAndNotify(result);
    MORV_LOG(info) << result.toString();
    return result;
}

core::Status NVMeFeature::sendGetFeature() {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (result == core::status::completedSuccessfully()) {
        commands::nvme::GetFeatures command;
        command.setFeatureIdentifier(static_cast<uint8_t>(input(inputs::FeatureId(), 1)));
        command.setNamespaceId(static_cast<uint32_t>(input(inputs::NamespaceId(), 4)));
        command.setDword11(static_cast<uint32_t>(input(inputs::DWORD11(), 4)));
        command.setTransferBytes(static_cast<uint32_t>(input(inputs::TransferBytes(), 4)));
        const core::CommandResult record = device->sendCommand(command, core::Payload());
        result = detailedNvmeStatus(record);
        // Output is kept only after success, so a failed get leaves returnedData and
        // completionEntry as an earlier get filled them.
        if (result == core::status::completedSuccessfully()) {
            returnedData = record.getOutputPayload();
            // The cast gives null both when there is no protocol result and when it belongs to
            // another protocol. Either way the get counts as failed, although the drive completed
            // the command, because there is no completion entry to read.
            const auto* protocolResult =
                dynamic_cast<const protocol_results::nvme::ProtocolResult*>(record.getProtocolResult().get());
            if (protocolResult != nullptr) {
                completionEntry = protocolResult->getCompletionQueueEntry();
            } else {
                result = core::status::noProtocolResultFromDriver();
            }
        }
    }
    setStatusAndNotify(result);
    return result;
}

// Does not touch completionEntry, so storeRawResult after a set still reports the last successful
// get.
core::Status NVMeFeature::sendSetFeature() {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (result == core::status::completedSuccessfully() && input(inputs::NumDWORDs(), 2) != 0) {
        // A data-out command with a length but no buffer behind it would make
        // the driver read memory that is not there.
        MORV_LOG(error) << "Set Features with feature data is not supported: no data to send.";
        result = core::status::invalidArguments();
    }
    if (result == core::status::completedSuccessfully()) {
        commands::nvme::SetFeatures command;
        command.setFeatureIdentifier(static_cast<uint8_t>(input(inputs::FeatureId(), 1)));
        command.setNamespaceId(static_cast<uint32_t>(input(inputs::NamespaceId(), 4)));
        command.setDword11(static_cast<uint32_t>(input(inputs::DWORD11(), 4)));
        command.setDword12(static_cast<uint32_t>(input(inputs::DWORD12(), 4)));
        result = detailedNvmeStatus(device->sendCommand(command, core::Payload()));
    }
    setStatusAndNotify(result);
    return result;
}

// Hands out the member itself, so a change made through the reference shows in storeRawResult.
core::Payload& NVMeFeature::getCompletionQueueEntry() { return completionEntry; }

// The low half goes to DWORD11 and the high half to DWORD12: 0x0000000100000002 gives 2 and 1.
void NVMeFeature::setDword11And12(uint64_t value) {
    core::setProperty(inputProperties, core::Property(inputs::DWORD11(), static_cast<uint32_t>(value)));
    core::setProperty(inputProperties, core::Property(inputs::DWORD12(), static_cast<uint32_t>(value >> 32)));
}

core::Status NVMeFeature::notSupported() { return status::featureNotSupported(); }

core::Status NVMeFeature::storeRawResult(core::PropertyMap& outputs) {
    // The size is checked first so that the four-byte read below stays inside the buffer.
    if (completionEntry.getData() == nullptr || completionEntry.getSize() < resultDwordBytes) {
        return status::failedRetrieveDataDevice();
    }
    // Dword 0 of an NVMe completion entry carries the command's own result, low byte first: bytes
    // 2C 01 00 00 read as 300.
    const uint32_t dword0 = core::readLittleEndian32(completionEntry.getData(), 0);
    // An entry whose key differs only in case would otherwise remain beside the new one.
    core::erasePropertyIgnoreCase(outputs, attributes::nvme_features::Raw());
    core::setProperty(outputs, core::Property(attributes::nvme_features::Raw(), dword0));
    return core::status::completedSuccessfully();
}

// On failure element is left as the caller passed it, so the status must be checked before it is
// used.
core::Status NVMeFeature::toXml(std::unique_ptr<core::xml::XmlElement>& element) {
    core::PropertyMap outputs;
    const core::Status result = storeRawResult(outputs);
    if (result == core::status::completedSuccessfully()) {
        std::unique_ptr<core::xml::XmlObject> object = core::xml::propertiesToXmlObject(outputs);
        // The name has to be set before the move, which leaves object empty.
        object->attributes[core::xml::tags::Name] = getFeatureName();
        element = std::move(object);
    }
    return result;
}

}  // namespace nvme_features
}  // namespace features
}  // namespace morv
