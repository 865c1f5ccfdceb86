/*
 * Fetches an NVMe log page, one window per command. The constructors and setters only write into
 * inputProperties; the log itself is requested in sendCommand, which checks canRun, builds the
 * command from the inputs stored at that moment and, on success, replaces logData. getPayload and
 * toXml then serve logData, so after a failed read they still show the bytes of the last good one.
 * To walk a long log, set the next offset, send again and take the bytes out before the following
 * read replaces them.
 */
#include "morv/features/nvme_get_log/NVMeGetLog.h"

#include "morv/commands/nvme/Command.h"
#include "morv/commands/nvme/GetLogPage.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlObject.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureInputs.h"
#include "morv/features/FeatureStatus.h"

namespace morv {
namespace features {
namespace nvme_get_log {

namespace {

namespace inputs = ::morv::features::attributes::nvme_get_log;

// The broadcast namespace identifier of NVMe, which asks for the log of the controller as a whole
// instead of one namespace's.
constexpr uint32_t allNamespaces = 0xFFFFFFFFu;
const char* const featureName = "NVMeGetLog";

}  // namespace

NVMeGetLog::NVMeGetLog(std::shared_ptr<core::Device> device, uint8_t logId, uint16_t numDwords)
    : Feature(), device(std::move(device)) {
    // In this body the name device means the constructor's parameter, already moved from. The
    // setters are member functions and so work with the member.
    setNamespaceIdFromDevice(false);
    core::setProperty(inputProperties, core::Property(inputs::LogId(), static_cast<uint32_t>(logId)));
    setNumDWORDs(numDwords);
    setLogPageOffset(0);
}

NVMeGetLog::NVMeGetLog(std::shared_ptr<core::Device> device, uint8_t logId, uint16_t numDwords,
                       uint8_t logSpecificField)
    : NVMeGetLog(std::move(device), logId, numDwords) {
    setLogSpecificField(logSpecificField);
}

NVMeGetLog::NVMeGetLog(std::shared_ptr<core::Device> device, uint8_t logId, uint16_t numDwords,
                       uint8_t logSpecificField, bool namespaceSpecific)
    : NVMeGetLog(std::move(device), logId, numDwords) {
    // The delegated constructor has already stored FFFFFFFFh, so this call must come after it to
    // put the drive's own namespace in its place.
    setNamespaceIdFromDevice(namespaceSpecific);
    setLogSpecificField(logSpecificField);
    // Kept as an input only: sendCommand takes the namespace from NamespaceId, and a later
    // setNamespaceId does not change this flag.
    product_identifiers::setBoolProperty(inputProperties, inputs::NamespaceSpecific(), namespaceSpecific);
}

NVMeGetLog::~NVMeGetLog() = default;

void NVMeGetLog::setNamespaceId(uint32_t namespaceId) {
    core::setProperty(inputProperties, core::Property(inputs::NamespaceId(), namespaceId));
}

// Only the chosen branch is evaluated, so with false the drive's attributes are not read.
void NVMeGetLog::setNamespaceIdFromDevice(bool fromDevice) {
    setNamespaceId(fromDevice ? static_cast<uint32_t>(readUnsignedInput(
                                    device->getProperties(), core::attributes::NamespaceId().getKey(), 4))
                              : allNamespaces);
}

void NVMeGetLog::setNumDWORDs(uint16_t numDwords) {
    core::setProperty(inputProperties, core::Property(inputs::NumDWORDs(), numDwords));
}

void NVMeGetLog::setLogPageOffset(uint64_t offset) {
    core::setProperty(inputProperties, core::Property(inputs::LogPageOffset(), offset));
}

void NVMeGetLog::setLogSpecificField(uint8_t value) {
    core::setProperty(inputProperties, core::Property(inputs::LogSpecificField(), value));
}

// Besides returning its result, it passes it to setStatusAndNotify. One sendCommand therefore does
// that twice, first with this check's result and then with the final one.
core::Status NVMeGetLog::canRun() {
    core::Status result = core::status::completedSuccessfully();
    if (!product_identifiers::getBoolProperty(device->getProperties(), core::attributes::Vaxel())) {
        result = status::driveNotVaxelSsd();
    } else if (!device->supportsCommandSet(commands::nvme::commandSetName)) {
        result = core::status::commandSetNotSupported();
    }
    setStatusAndNotify(result);
    return result;
}

core::Status NVMeGetLog::sendCommand() {
    core::Status result = canRun();
    if (result == core::status::completedSuccessfully()) {
        const auto input = [this](const core::Property& definition, uint32_t width) {
            return readUnsignedInput(inputProperties, definition.getKey(), width);
        };
        commands::nvme::GetLogPage command;
        // The dword count rewrites the rest of dword 10, so the log specific
        // field goes in after it.
        command.setLogPageIdentifier(static_cast<uint8_t>(input(inputs::LogId(), 1)));
        command.setNamespaceId(static_cast<uint32_t>(input(inputs::NamespaceId(), 4)));
        // Handed over as stored, without adding one: an input of 127 asks for 128 dwords, which is
        // 512 bytes.
        command.setNumberOfDwords(static_cast<uint32_t>(input(inputs::NumDWORDs(), 2)));
        command.setLogPageOffset(input(inputs::LogPageOffset(), 8));
        // The mask drops the upper half of the byte, so an input of 0x1E goes out as 0x0E.
        command.setLogSpecificField(static_cast<uint8_t>(input(inputs::LogSpecificField(), 1) & 0x0F));
        // The command only reads, so it gets an empty payload; the log comes back in the result's
        // output payload.
        const core::CommandResult record = device->sendCommand(command, core::Payload());
        result = detailedNvmeStatus(record);
        if (result == core::status::completedSuccessfully()) {
            logData = record.getOutputPayload();
            MORV_LOG(info) << "Returned Payload of size: " << logData.getSize();
        }
    }
    setStatusAndNotify(result);
    return result;
}

core::Payload& NVMeGetLog::getPayload() { return logData; }

std::unique_ptr<core::xml::XmlObject> NVMeGetLog::toXml() {
    auto object = std::make_unique<core::xml::XmlObject>();
    // The size decides, not the status, so a successful read that returned no bytes also gives the
    // bare object.
    if (logData.getSize() > 0) {
        object->attributes[core::xml::tags::Name] = featureName;
        object->attributes[core::xml::tags::Key] = featureName;
        object->properties.push_back(core::xml::payloadToXmlProperty(logData));
    }
    return object;
}

}  // namespace nvme_get_log
}  // namespace features
}  // namespace morv
