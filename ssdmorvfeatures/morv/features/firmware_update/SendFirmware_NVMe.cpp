/*
 * Updates an NVMe drive: downloads the image in dword-counted chunks, commits it to a slot, and
 * then either resets the controller or tells the caller that a reboot is needed. The commit's
 * completion decides first, since some codes that arrive as errors mean that the image was
 * committed. After a good commit, the driver, the system, the port setup and a commit action given
 * as input decide whether a reset is tried. A reset goes through a driver command or the kernel's
 * sysfs file, and Identify is then repeated until the controller answers. Two flags record for the
 * caller what the last send did about the reset.
 */
#include "morv/features/firmware_update/SendFirmware_NVMe.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"
#include "morv/commands/linux_nvme_driver/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/connections/linux/connection_path_qrel/Connection_Path_QREL.h"
#include "morv/commands/linux_nvme_driver/NVMeReset.h"
#include "morv/commands/nvme/Command.h"
#include "morv/commands/nvme/FirmwareCommit.h"
#include "morv/commands/nvme/FirmwareImageDownload.h"
#include "morv/commands/nvme/Identify.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/CommandPath.h"
#include "morv/core/CommandResult.h"
#include "morv/core/DateTime.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/Strings.h"
#include "morv/core/System.h"
#include "morv/core/platform/Platform.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductQuirks.h"
#include "morv/protocol_results/protocol_result_nvme/ProtocolResult.h"

namespace morv {
namespace features {
namespace firmware_update {

// Compared with the shortened release from kernelMajorVersion, so 3.10 counts as 3.1 and passes,
// while 2.6 and 3.0 do not.
const double MIN_KERNEL_REV = 3.1;

namespace {

namespace catalog = product_identifiers::vaxel_ssd::catalog;
namespace os = core::operatingSystems;
using product_identifiers::getBoolProperty;

// In dwords of 4 bytes: 4096 bytes per command here, 131072 on the Microsoft driver below.
constexpr uint32_t chunkDwords = 1024;
constexpr uint32_t chunkDwordsMsft = 32768;
// Download, commit and reset all take far longer than ordinary commands.
constexpr int32_t sendTimeoutSeconds = 200;
constexpr uint8_t progressBeforeDownload = 5;
// Spread over the chunks and added to the starting 5, which brings the download to 90.
constexpr double progressShareOfDownload = 85.0;
constexpr uint8_t progressAfterDownload = 90;
constexpr unsigned int pauseAfterFailedCommitSeconds = 5;

constexpr uint8_t defaultFirmwareSlot = 1;
constexpr uint8_t largestFirmwareSlot = 7;
constexpr uint8_t defaultCommitAction = 1;
constexpr uint8_t largestCommitAction = 3;
// Commit actions whose image runs only after the next reset.
constexpr uint8_t activateAtResetAction = 1;
constexpr uint8_t activateExistingAtResetAction = 2;

// Command Specific Status codes of Firmware Commit that say the image was
// committed and runs after a reset of the named kind.
constexpr uint32_t commandSpecificStatus = 1;
constexpr uint32_t requiresConventionalReset = 0x0B;
constexpr uint32_t requiresSubsystemReset = 0x10;
constexpr uint32_t requiresControllerReset = 0x11;

constexpr unsigned int pauseAfterSysfsResetSeconds = 6;
constexpr unsigned int pauseBetweenIdentifySeconds = 1;
constexpr uint8_t identifyController = 1;

bool isOk(const core::Status& status) {
    return status == core::status::completedSuccessfully();
}

// The first byte of an input's value; 0 when the value is empty.
uint8_t inputByte(const core::PropertyMap& inputs, const core::Property& definition) {
    // The 0 for an empty value has different effects in activateFirmware: as a slot it is refused,
    // as a commit action it is valid and is sent.
    auto found = core::findProperty(inputs, definition.getKey());
    if (found == inputs.end() || found->second.getSize() == 0) {
        return 0;
    }
    return found->second.getValue().getData()[0];
}


// "3.10.0-1160.el7.x86_64" reads 3.1: the release up to and including the
// first character after the first ".".
double kernelMajorVersion(const std::string& release) {
    // Only one digit of the minor number is kept: "4.18.0" reads 4.1 and "2.6.32" reads 2.6. That
    // is enough to tell 3.0 from later 3.x releases, but not to tell 3.1 from 3.10.
    const std::string::size_type dot = release.find('.');
    const std::string kept = dot == std::string::npos ? release.substr(0, 1) : release.substr(0, dot + 2);
    return core::strings::toDouble(kept);
}

// The node of the controller that the device's admin commands go to: the
// connection of its "nvme" command path. Empty without one.
std::string controllerNode(const std::shared_ptr<core::CommandPath>& path) {
    // A connection of another type also gives the empty string, which controllerResetFile then
    // refuses.
    auto* node = path ? dynamic_cast<connections::path::Connection*>(path->getConnection().get()) : nullptr;
    return node == nullptr ? std::string() : node->getPath();
}

// A controller served by a user-space driver process instead of the kernel.
bool isDriverSocket(const std::shared_ptr<core::CommandPath>& path) {
    return path && dynamic_cast<connections::path_qrel::Connection*>(path->getConnection().get()) != nullptr;
}

// The kernel's reset file of the controller behind a controller node such as
// /dev/nvme3: the node's own entry under /sys/class/nvme, which must exist.
// Digits in a device path are no guide: nvme0n1 may be reached through
// another controller, and a socket named nvme0 is no kernel controller.
bool controllerResetFile(const std::string& controllerNodePath, std::string& file) {
    // For /dev/nvme3 the name is nvme3 and the result /sys/class/nvme/nvme3/reset_controller. The
    // output is written only on success.
    const std::string::size_type slash = controllerNodePath.rfind('/');
    const std::string name = slash == std::string::npos ? controllerNodePath : controllerNodePath.substr(slash + 1);
    // "." and ".." would pass the directory test below without naming a controller.
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    const std::string entry = "/sys/class/nvme/" + name;
    struct stat st {};
    if (platform::current().stat(entry, st) != 0 || !S_ISDIR(st.st_mode)) {
        return false;
    }
    file = entry + "/reset_controller";
    return true;
}

// Asks the NVMe driver to reset the controller by writing "1" to its sysfs
// reset file. True when the file was opened and the whole text written.
bool writeResetFile(const std::string& path) {
    platform::Platform& system = platform::current();
    // Without O_CREAT a missing reset file makes the open fail instead of creating one.
    const int fd = system.open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    static const char request[] = "1\n";
    // The size leaves out the terminating zero, so two bytes are written; a short write counts as
    // failure.
    const ssize_t written = system.write(fd, request, sizeof request - 1);
    system.close(fd);
    return written == static_cast<ssize_t>(sizeof request - 1);
}

}  // namespace

SendFirmware_NVMe::SendFirmware_NVMe(std::shared_ptr<core::Device> device) : SendFirmware(std::move(device)) {}

SendFirmware_NVMe::SendFirmware_NVMe(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties)
    : SendFirmware(std::move(device), inputProperties) {}

SendFirmware_NVMe::~SendFirmware_NVMe() = default;

core::Status SendFirmware_NVMe::canRun() {
    MORV_TRACE_SCOPE();
    if (!device->supportsCommandSet(commands::nvme::commandSetName)) {
        return core::status::commandSetNotSupported();
    }
    const bool hasCommitAction = hasInput(attributes::firmware_update::CommitAction());
    // Either input needs the quirk. On the Microsoft driver a commit action is refused even then,
    // while a slot alone is still accepted.
    if (hasCommitAction || hasInput(attributes::firmware_update::FirmwareSlot())) {
        if (!catalog::quirksOf(device->getProperties()).has(catalog::Quirk::acceptsSlotAndCommitAction)) {
            return status::driveDoesNotSupportFeature();
        }
        if (hasCommitAction &&
            getBoolProperty(device->getProperties(), core::attributes::IsCommandPathNVMeMSFT())) {
            return status::commitActionOnMsftDriver();
        }
    }
    return core::status::completedSuccessfully();
}

// Stores the action as an input, just as if the caller had supplied it: canRun then requires the
// quirk, and sendFirmware leaves out the reset. Any key that differs only in case is erased first,
// so that two entries cannot compete. The range is not checked until activateFirmware.
core::Status SendFirmware_NVMe::setCommitAction(uint8_t commitAction) {
    MORV_TRACE_SCOPE();
    const core::Property definition = attributes::firmware_update::CommitAction();
    core::erasePropertyIgnoreCase(inputProperties, definition);
    core::setProperty(inputProperties, core::Property(definition, commitAction));
    return core::status::completedSuccessfully();
}

core::Status SendFirmware_NVMe::sendFirmware() {
    MORV_TRACE_SCOPE();
    // Cleared before any check, so that a send refused early does not leave the answers of the one
    // before.
    controllerReset = false;
    skippedReset = false;
    core::Status result = canRun();
    if (isOk(result)) {
        MORV_LOG(debug) << "FW Binary size = " << firmwareBinary.getSize();
        if (firmwareBinary.getData() == nullptr || firmwareBinary.getSize() == 0) {
            result = status::failedLoadFirmware();
        }
    }
    if (isOk(result)) {
        const uint32_t imageSize = firmwareBinary.getSize();
        // Rounds up without adding to the size first, which could overflow 32 bits: 10 bytes give
        // 2 + 1 = 3 dwords.
        const uint32_t imageDwords = imageSize / 4 + (imageSize % 4 != 0 ? 1 : 0);

        const int64_t previousTimeout = device->getTimeout();
        // Stays in force through commit, reset and rescan. The chunk loop leaves with break rather
        // than return, so that the earlier timeout is always put back below.
        device->setTimeout(sendTimeoutSeconds);
        MORV_LOG(info) << "Sending the firmware.";
        reportProgress(progressBeforeDownload);

        const core::PropertyMap& attributes = device->getProperties();
        const uint32_t chunkLength =
            getBoolProperty(attributes, core::attributes::IsCommandPathNVMeMSFT()) ? chunkDwordsMsft : chunkDwords;
        // The count is whole, but held as a double so that each chunk's share keeps its fraction.
        // An image of 250000 dwords makes 245 chunks of 1024 or fewer, each worth about 0.35.
        const double chunks = imageDwords / chunkLength + (imageDwords % chunkLength != 0 ? 1 : 0);

        commands::nvme::FirmwareImageDownload download;
        core::Payload chunk;
        double progressValue = progressBeforeDownload;
        uint32_t offset = 0;
        uint32_t remaining = imageDwords;
        while (remaining > 0) {
            const uint32_t dwords = std::min(chunkLength, remaining);
            // The command takes its offset in dwords, the copy in bytes: the second chunk of 1024
            // dwords has offset 1024 and starts at byte 4096.
            const uint64_t start = static_cast<uint64_t>(offset) * 4;
            const uint64_t length = static_cast<uint64_t>(dwords) * 4;
            // The last dword may reach past the image; its tail is zero.
            if (!fillChunk(chunk, start, static_cast<uint32_t>(length))) {
                result = core::systemError(ENOMEM);
                break;
            }
            download.setNumberOfDwords(dwords);
            download.setOffset(offset);
            result = device->sendCommand(download, chunk).getStatus();
            if (!isOk(result)) {
                break;
            }
            progressValue += progressShareOfDownload / chunks;
            reportProgress(static_cast<uint8_t>(progressValue));
            remaining -= dwords;
            offset += dwords;
        }
        reportProgress(progressAfterDownload);

        if (isOk(result)) {
            MORV_LOG(debug) << "Firmware sent successfully.";
            // Reached only when the drive has accepted every chunk. The answer has three kinds:
            // committed but in need of a reboot, failed, or committed so that the reset question
            // is still open.
            result = activateFirmware();
            if (result == status::firmwareUpdateSuccessfulReboot()) {
                // Committed; only a reboot makes the drive run it.
                MORV_LOG(debug) << "Firmware activate sent successfully. The image runs after a reboot.";
            } else if (!isOk(result)) {
                MORV_LOG(debug) << "waiting...";
                core::sleepSeconds(pauseAfterFailedCommitSeconds);
            } else {
                MORV_LOG(debug) << "Firmware activate sent successfully.";
                const std::string system = getOS();
                const bool msftPath = getBoolProperty(attributes, core::attributes::IsCommandPathNVMeMSFT());
                // Any one of these rules out a reset by the sender. The Microsoft driver does so
                // on all systems but the two named; the other conditions do so whatever the
                // driver.
                if ((msftPath && system != os::Win8p1 && system != os::Server2012R2) ||
                    getBoolProperty(attributes, core::attributes::IsCommandPathNVMeKPMe()) ||
                    getBoolProperty(attributes, core::attributes::KPMeNVMeRAID()) ||
                    getBoolProperty(attributes, core::attributes::IsDualPort()) || system == os::SUSE) {
                    MORV_LOG(debug) << "NVMe Reset skipped due to KPMe check.";
                    result = withoutReset();
                } else if (hasInput(attributes::firmware_update::CommitAction())) {
                    // A commit action chosen by hand says when the image runs.
                    result = withoutReset();
                } else {
                    MORV_LOG(debug) << "About to send NVMe Reset.";
                    // A result that asks for a reboot can come back from here too, when no reset
                    // was possible; resetSkipped then stays false. The flag for a completed reset
                    // is set only if the rescan succeeds as well.
                    result = nvmeReset();
                    if (isOk(result)) {
                        MORV_LOG(debug) << "Rescan system devices.";
                        result = operatingSystem.rescanDevices();
                        controllerReset = isOk(result);
                    }
                }
            }
        }
        device->setTimeout(static_cast<int32_t>(previousTimeout));
    }

    MORV_LOG(debug) << "Status = " << result.toString();
    setStatusAndNotify(result);
    return result;
}

core::Status SendFirmware_NVMe::activateFirmware() {
    MORV_TRACE_SCOPE();
    // Relies on a default Status counting as success: only the input checks below change it before
    // the commit is sent.
    core::Status result;
    MORV_LOG(debug) << "Committing the firmware.";
    commands::nvme::FirmwareCommit commit;

    const core::Property slotDefinition = attributes::firmware_update::FirmwareSlot();
    if (hasInput(slotDefinition)) {
        const uint8_t slot = inputByte(inputProperties, slotDefinition);
        // Slot 0 is refused along with values above 7, so an empty input never reaches the drive
        // as a slot.
        if (slot >= 1 && slot <= largestFirmwareSlot) {
            commit.setFirmwareSlot(slot);
        } else {
            result = status::invalidFirmwareSlotValue();
        }
    } else {
        commit.setFirmwareSlot(defaultFirmwareSlot);
    }

    const core::Property actionDefinition = attributes::firmware_update::CommitAction();
    if (hasInput(actionDefinition)) {
        const uint8_t action = inputByte(inputProperties, actionDefinition);
        if (action <= largestCommitAction) {
            commit.setCommitAction(action);
        } else {
            // Replaces a slot error if both inputs are bad. Either error keeps the commit from
            // being sent.
            result = status::invalidFirmwareCommitActionValue();
        }
    } else {
        commit.setCommitAction(defaultCommitAction);
    }

    if (isOk(result)) {
        result = checkCommitStatus(device->sendCommand(commit));
    }
    return result;
}

// Turns a commit status that only asks for a reset into success or into the reboot result. Without
// this, sendFirmware would treat a committed image as a failed one. A status without a protocol
// result or a completion passes through unchanged.
core::Status SendFirmware_NVMe::checkCommitStatus(const core::CommandResult& record) {
    MORV_TRACE_SCOPE();
    core::Status result = record.getStatus();
    const auto* protocolResult =
        dynamic_cast<const protocol_results::nvme::ProtocolResult*>(record.getProtocolResult().get());
    if (protocolResult == nullptr || isOk(result)) {
        return result;
    }
    const std::optional<protocol_results::nvme::Completion> completion = protocolResult->getCompletion();
    if (!completion) {
        return result;
    }
    const uint32_t statusCode = completion->statusCode;
    const uint32_t statusCodeType = completion->statusCodeType;
    const bool dualPort = getBoolProperty(device->getProperties(), core::attributes::IsDualPort());
    if (dualPort) {
        MORV_LOG(debug) << "Status Code Type = 0x " << core::strings::toHexString(statusCodeType, 0);
        MORV_LOG(debug) << "Status Code = 0x " << core::strings::toHexString(statusCode, 0);
    }
    // The same code number means something else under another status code type, so the type has to
    // match first.
    if (statusCodeType != commandSpecificStatus) {
        return result;
    }
    // Code 0x11 is success on any drive. Code 0x10 is success only on a dual-port drive, where
    // sendFirmware goes on to withoutReset and, with the default action, still asks for a reboot;
    // on a single-port drive it falls to the reboot result below.
    if (statusCode == requiresControllerReset || (dualPort && statusCode == requiresSubsystemReset)) {
        // Committed. A controller reset is what the sender does after any
        // commit; on a dual-port drive the other port keeps the old image
        // running until the subsystem is reset, which the sender never does.
        return core::status::completedSuccessfully();
    }
    if (statusCode == requiresConventionalReset || statusCode == requiresSubsystemReset) {
        return status::firmwareUpdateSuccessfulReboot();
    }
    return result;
}

bool SendFirmware_NVMe::resetAfterCommit() const {
    return controllerReset;
}

bool SendFirmware_NVMe::resetSkipped() const {
    return skippedReset;
}

// Repeats the choice made in activateFirmware, including its default, and has to stay in step with
// it: withoutReset judges the commit by this value.
uint8_t SendFirmware_NVMe::commitActionSent() const {
    const core::Property definition = attributes::firmware_update::CommitAction();
    return hasInput(definition) ? inputByte(inputProperties, definition) : defaultCommitAction;
}

// Called after a successful commit, in place of nvmeReset. Actions 1 and 2 set the flag and ask
// for a reboot; 0 and 3 return plain success and leave the flag false.
core::Status SendFirmware_NVMe::withoutReset() {
    const uint8_t action = commitActionSent();
    if (action != activateAtResetAction && action != activateExistingAtResetAction) {
        // Activated at once, or not at all: a reboot changes nothing.
        return core::status::completedSuccessfully();
    }
    // The drive runs its old image until it is reset: the user must know.
    skippedReset = true;
    return status::firmwareUpdateSuccessfulReboot();
}

// Tries at most one kind of reset and then waits for the controller. The result begins as the
// reboot request, and as long as it equals that, no reset has taken place. That comparison
// separates a reset that was left out from one that was tried and failed.
core::Status SendFirmware_NVMe::nvmeReset() {
    MORV_TRACE_SCOPE();
    core::Status result = status::firmwareUpdateSuccessfulReboot();
    const core::Status noReset = result;

    const std::string system = getOS();
    MORV_LOG(info) << "OS Version: " << system;
    const std::shared_ptr<core::CommandPath> controllerPath =
        device->getCommandPath(command_paths::nvme::commandPathName);
    const bool socketDrive = isDriverSocket(controllerPath);

    if (socketDrive) {
        // The driver process owns the controller, whatever the system runs:
        // only its own reset request reaches it.
        MORV_LOG(debug) << "Linux NVME Reset Check.";
        // Without this command set the result stays at the reboot request, because the sysfs
        // method below is closed to socket drives.
        if (device->supportsCommandSet(commands::linux_nvme_driver::commandSetName)) {
            MORV_LOG(debug) << "Issue adapter reset.";
            commands::linux_nvme_driver::NVMeReset reset;
            result = device->sendCommand(reset).getStatus();
            MORV_LOG(info) << "Reset command sent: " << result.toString();
        }
    } else if (core::strings::equals(system, os::RedHat, true) || core::strings::equals(system, os::Ubuntu, true) ||
               core::strings::equals(system, os::CentOS, true)) {
        MORV_LOG(debug) << "Linux NVME Reset Check.";
        // A missing command set or an older kernel leaves the result untouched, which opens the
        // way to the sysfs method.
        if (device->supportsCommandSet(commands::linux_nvme_driver::commandSetName)) {
            const double kernel = kernelMajorVersion(operatingSystem.getVersion());
            if (kernel >= MIN_KERNEL_REV) {
                MORV_LOG(info) << "Kernel Major Version: " << core::strings::toString(kernel, 1, 2);
                MORV_LOG(debug) << "Issue adapter reset.";
                commands::linux_nvme_driver::NVMeReset reset;
                result = device->sendCommand(reset).getStatus();
                MORV_LOG(info) << "Reset command sent: " << result.toString();
            } else {
                MORV_LOG(debug) << "Linux NVME Reset Skipped due to Kernel check.";
            }
        }
    }

    // A reset command that was sent and failed is not repeated through sysfs, since its status
    // differs from the starting value.
    if (result == noReset && !socketDrive) {
        MORV_LOG(debug) << "Linux NVME Reset was skipped. Try backup method.";
        if (core::strings::equals(system, os::SUSE, true)) {
            MORV_LOG(debug) << "Linux NVME Reset was skipped due to SUSE.";
        } else if (controllerPath) {
            MORV_LOG(info) << "NVMe Reset through reset controller path";
            std::string resetFile;
            // If the file cannot be found or written, the result remains the reboot request and is
            // not reported as a failed reset.
            if (controllerResetFile(controllerNode(controllerPath), resetFile) && writeResetFile(resetFile)) {
                MORV_LOG(info) << "NVMe Reset through reset controller successful.";
                core::sleepSeconds(pauseAfterSysfsResetSeconds);
                // The connection was opened before the reset, so it is replaced by a new one once
                // the pause is over. If reopening fails, the update ends with the failed-reset
                // status below.
                controllerPath->closeConnection();
                result = controllerPath->openConnection();
            } else {
                MORV_LOG(info) << "NVME Reset thru reset controller failed.";
            }
        }
    }

    if (!isOk(result)) {
        // The image is already committed at this point, so a failed attempt gets a status of its
        // own, apart from that of a reset not tried.
        if (result != noReset) {
            return status::resetFailedAfterFirmwareActivate();
        }
        MORV_LOG(info) << "Reset not performed due to precondition checks.";
        return result;
    }

    // An accepted reset does not yet mean a ready controller; a successful Identify shows that it
    // takes admin commands again. The Microsoft driver's path skips this wait.
    if (!getBoolProperty(device->getProperties(), core::attributes::IsCommandPathNVMeMSFT())) {
        commands::nvme::Identify identify;
        identify.setCns(identifyController);
        identify.setNamespaceId(0);
        MORV_LOG(info) << "Sending NVMe controller identify";
        result = device->sendCommand(identify).getStatus();
        int64_t budget = device->getTimeout(identify.getCommandSet());
        MORV_LOG(info) << "Timeout Value = " << budget;
        // The budget counts pauses of one second, not elapsed time: a budget of 3 allows up to
        // four Identify commands, and the time each takes comes on top. If none succeeds, the last
        // one's status is returned.
        while (budget >= 1 && !isOk(result)) {
            MORV_LOG(debug) << "Waiting for NVMe reset. Timeout = " << budget;
            core::sleepSeconds(pauseBetweenIdentifySeconds);
            --budget;
            result = device->sendCommand(identify).getStatus();
        }
    }
    return result;
}

}  // namespace firmware_update
}  // namespace features
}  // namespace morv
