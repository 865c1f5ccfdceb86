/*
 * Gives callers one PPID object whatever the drive's protocol, by holding an ATA or NVMe
 * implementation and forwarding to it. The constructor makes the choice through setPPIDObject.
 * getPPID and setPPID go through canRun first, which looks at the drive's attributes and then asks
 * the chosen implementation.
 */
#include "morv/features/ppid/PPID.h"

#include "morv/commands/ata/Command.h"
#include "morv/commands/nvme/Command.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/ppid/PPID_ATA.h"
#include "morv/features/ppid/PPID_NVMe.h"

namespace morv {
namespace features {
namespace ppid {

PPID::PPID(std::shared_ptr<core::Device> device) : PPIDInterface(std::move(device)) { setPPIDObject(); }

PPID::~PPID() = default;

void PPID::setPPIDObject() {
    MORV_TRACE_SCOPE();
    // Cleared first, so a drive with neither command set leaves the pointer null, which canRun
    // turns into commandSetNotSupported.
    protocolObject.reset();
    if (device->supportsCommandSet(commands::ata::commandSetName)) {
        MORV_LOG(info) << "Drive has ATA protocol.";
        protocolObject.reset(new PPID_ATA(device));
    } else if (device->supportsCommandSet(commands::nvme::commandSetName)) {
        MORV_LOG(info) << "Drive has NVMe protocol.";
        protocolObject.reset(new PPID_NVMe(device));
    } else {
        MORV_LOG(info) << "Drive has an unsupported protocol.";
    }
}

core::Status PPID::canRun() {
    MORV_TRACE_SCOPE();
    const core::PropertyMap& attributes = device->getProperties();
    // The first failing check decides the status: a RAID volume not marked Vaxel is reported as
    // driveNotVaxelSsd.
    if (!product_identifiers::getBoolProperty(attributes, core::attributes::Vaxel())) {
        return status::driveNotVaxelSsd();
    }
    if (product_identifiers::getBoolProperty(attributes, core::attributes::RAID())) {
        return status::cannotRunOnRaidVolume();
    }
    // A non-empty ErrorString bars reading as well as writing.
    if (!core::getPropertyString(attributes, core::attributes::ErrorString()).empty()) {
        return status::driveDisableLogicalState();
    }
    if (!protocolObject) {
        return core::status::commandSetNotSupported();
    }
    return protocolObject->canRun();
}

core::Status PPID::getPPID(std::string& ppid) {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (result != core::status::completedSuccessfully()) {
        return result;
    }
    // The successful canRun guarantees that protocolObject is not null here.
    return protocolObject->getPPID(ppid);
}

core::Status PPID::setPPID(std::string ppid) {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (result != core::status::completedSuccessfully()) {
        return result;
    }
    return protocolObject->setPPID(ppid);
}

}  // namespace ppid
}  // namespace features
}  // namespace morv
