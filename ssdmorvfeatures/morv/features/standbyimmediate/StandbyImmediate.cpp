/*
 * Sends the ATA command that puts a drive into standby, after checking that the drive qualifies.
 * sendCommand relies on canRun for that check and goes on only when it reports success. The
 * device's time-out is shared state: it is changed for this one command and put back right after.
 */
#include "morv/features/standbyimmediate/StandbyImmediate.h"

#include <utility>

#include "morv/commands/ata/Command.h"
#include "morv/commands/ata/StandbyImmediate.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/features/FeatureStatus.h"

namespace morv {
namespace features {
namespace standby_immediate {

namespace {

// Spinning down to standby can take a drive longer than an ordinary command.
constexpr int32_t standbyTimeoutSeconds = 20;

}  // namespace

StandbyImmediate::StandbyImmediate(std::shared_ptr<core::Device> device) : Feature(), device(std::move(device)) {}

StandbyImmediate::~StandbyImmediate() = default;

core::Status StandbyImmediate::canRun() {
    MORV_TRACE_SCOPE();
    // Stays at its default when no check below objects; sendCommand then compares it with
    // completedSuccessfully. The first failing check decides, so a non-empty ErrorString is
    // reported before the command set is looked at.
    core::Status result;
    const core::PropertyMap& attributes = device->getProperties();
    if (!product_identifiers::getBoolProperty(attributes, core::attributes::Vaxel())) {
        result = status::driveNotVaxelSsd();
    } else if (!core::getPropertyString(attributes, core::attributes::ErrorString()).empty()) {
        result = status::driveDisableLogicalState();
    } else if (!device->supportsCommandSet(commands::ata::commandSetName)) {
        result = core::status::commandSetNotSupported();
    }
    setStatusAndNotify(result);
    MORV_LOG(info) << result.toString();
    return result;
}

core::Status StandbyImmediate::sendCommand() {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (result == core::status::completedSuccessfully()) {
        commands::ata::StandbyImmediate command;
        const int64_t previousTimeout = device->getTimeout();
        device->setTimeout(standbyTimeoutSeconds);
        result = device->sendCommand(command).getStatus();
        // Restored whatever the command's status, so a failure does not leave the 20 seconds in
        // force for later commands.
        device->setTimeout(static_cast<int32_t>(previousTimeout));
    }
    setStatusAndNotify(result);
    return result;
}

}  // namespace standby_immediate
}  // namespace features
}  // namespace morv
