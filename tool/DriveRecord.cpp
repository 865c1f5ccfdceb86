/*
 * Answers the tool's questions about one drive: its listed texts, the firmware target it belongs
 * to, whether that is still the drive that was listed, and the outcome of an update, a format or a
 * background-processing query. A record holds the device and, where that has a command set, a
 * firmware feature; both pointers can be empty. A target's identity comes from sysfs for a kernel
 * controller and from the drive itself for a driver socket. A caller takes a target or a
 * confirmation first and hands it back later, so that the drive can be compared before it is
 * changed.
 */
#include "DriveRecord.h"

#include <algorithm>

#include "ToolConsole.h"
#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"
#include "morv/commands/nvme/Command.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/DateTime.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/Strings.h"
#include "morv/core/platform/Platform.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureInputs.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/firmware_update/FirmwareUpdate.h"
#include "morv/features/format/NVMeFormat.h"
#include "morv/features/telemetry/Telemetry.h"

namespace {

namespace device_attributes = morv::core::attributes;
namespace fw_attributes = morv::features::attributes::firmware_update;
namespace feature_status = morv::features::status;

// What the drive reports as its background-processing value, and how the
// tool says it.
struct BackgroundState {
    uint64_t value;
    bool running;
    const char* suffix;
};
const BackgroundState backgroundStates[] = {
    {0, false, ": NOT STARTED"},
    {1, true, ": Currently running stage 1/4"},
    {2, true, ": Currently running stage 2/4"},
    {3, true, ": Currently running stage 3/4"},
    {4, true, ": Currently running stage 4/4"},
    {5, false, ": Processing successfully completed"},
    {85, false, ": Read only mode after processing"},
};
const BackgroundState unknownBackgroundState = {0, false, ": Unknown status"};

// The moment of a reading to the second, "MM/DD/YYYY HH:MM:SS". The toolkit's
// date and time text ends in a milliseconds field that a report line leaves out.
std::string readingTime() {
    const std::string text = morv::core::currentDateTimeText();
    // The last colon stands before the milliseconds, so a time of 10:20:30:123 becomes 10:20:30. A
    // text without a colon would be kept whole.
    return text.substr(0, text.rfind(':'));
}

// The name of a kernel controller node such as /dev/nvme3 ("nvme3"); empty
// for any other path (a namespace node, a driver socket).
std::string kernelControllerName(const std::string& adminPath) {
    const std::string prefix = "/dev/nvme";
    if (adminPath.size() <= prefix.size() || adminPath.compare(0, prefix.size(), prefix) != 0) {
        return std::string();
    }
    for (size_t i = prefix.size(); i < adminPath.size(); ++i) {
        // Digits are required up to the end: /dev/nvme3 passes, while /dev/nvme3n1 is refused at
        // the n after the 3.
        if (adminPath[i] < '0' || adminPath[i] > '9') {
            return std::string();
        }
    }
    // sizeof counts the closing zero of the literal, so the cut is at 6 - 1 = 5 and /dev/nvme3
    // leaves nvme3.
    return adminPath.substr(sizeof("/dev/") - 1);
}

// The name of a kernel namespace node such as /dev/nvme3n1 ("nvme3n1");
// empty for any other path.
std::string kernelNodeName(const std::string& devicePath) {
    const std::string prefix = "/dev/nvme";
    // What follows the prefix is checked for a slash and nothing else, so a controller path passes
    // too: /dev/nvme3 gives nvme3. Callers compare the result with the controller name for that
    // reason.
    if (devicePath.compare(0, prefix.size(), prefix) != 0 || devicePath.find('/', prefix.size()) != std::string::npos) {
        return std::string();
    }
    return devicePath.substr(sizeof("/dev/") - 1);
}

// A reported text as the console shows it: printable ASCII, without the
// spaces around it; "(none)" when nothing is left.
std::string shown(const std::string& text) {
    const std::string clean = morv::core::strings::cleanAscii(text);
    return clean.empty() ? std::string("(none)") : clean;
}

// What tells the identity `now` from the one the listing read (`change`
// says how), for a line that begins with the drive's path; empty when
// nothing does.
std::string identityDifference(morv::device_finders::nvme::DriveIdentity::Change change,
                               const morv::device_finders::nvme::DriveIdentity& listed,
                               const morv::device_finders::nvme::DriveIdentity& now) {
    using Change = morv::device_finders::nvme::DriveIdentity::Change;
    // The texts begin with a space because the caller puts the drive's path right before them.
    switch (change) {
    case Change::none:
        return std::string();
    case Change::untold:
        return " no longer tells which drive it belongs to, as it did when it was listed";
    case Change::serialOrModel:
        return " now answers as serial " + shown(now.serial) + " model " + shown(now.model) +
               ", not the drive that was listed (serial " + shown(listed.serial) + " model " + shown(listed.model) +
               ")";
    case Change::subsystemNqn:
        return " now reports subsystem NQN " + shown(now.subsystemNqn) + ", not " + shown(listed.subsystemNqn) +
               " as listed";
    case Change::namespaceIdentifiers:
        break;
    }
    return " now reports other namespace identifiers (NGUID and EUI64) than it did when it was listed";
}

}  // namespace

// Five characters are compared: /var/tmp/qrel/dev/nvme0 begins with /var/ and is a driver path,
// /dev/nvme0 is not. An empty controller gives false as well.
bool FirmwareTarget::viaDriver() const {
    return !controller.empty() && controller.compare(0, 5, "/dev/") != 0;
}

// Equal paths are enough, even when the identity was not read; different paths need sameDrive to
// join them. The empty check comes first because two drives without a controller would otherwise
// have equal paths and be joined.
bool FirmwareTarget::sharesFirmwareWith(const FirmwareTarget& other) const {
    if (controller.empty() || other.controller.empty()) {
        return false;
    }
    return controller == other.controller || identity.sameDrive(other.identity);
}

DriveRecord::DriveRecord() = default;

// The parameter has the member's name and is empty once moved from, so the body has to go through
// this->device.
DriveRecord::DriveRecord(std::shared_ptr<morv::core::Device> device) : device(std::move(device)) {
    // A drive that answered no command path test was never identified and
    // can be sent nothing: no module is asked about it.
    if (!this->device || this->device->getCommandSets().empty()) {
        return;
    }
    morv::core::PropertyMap featureInputs;
    morv::core::setProperty(featureInputs, morv::core::Property(fw_attributes::AdditionalModuleDirs(), moduleDirectories));
    feature = std::make_shared<morv::features::firmware_update::FirmwareUpdate>(this->device, featureInputs);
}

// The common way in for the text getters: a record without a device gives an empty text instead of
// reading through an empty pointer.
std::string DriveRecord::getDeviceText(const morv::core::Property& definition) const {
    if (!device) {
        return std::string();
    }
    return morv::core::getPropertyString(device->getProperties(), definition);
}

std::string DriveRecord::getModelNumber() const { return getDeviceText(device_attributes::ModelNumber()); }

std::string DriveRecord::getSerialNumber() const { return getDeviceText(device_attributes::SerialNumber()); }

std::string DriveRecord::getDevicePath() const { return getDeviceText(device_attributes::DevicePath()); }

std::string DriveRecord::getFirmware() const { return getDeviceText(device_attributes::Firmware()); }

std::string DriveRecord::getProductFamily() const { return getDeviceText(device_attributes::ProductFamily()); }

std::string DriveRecord::getNewFirmware() const {
    if (!feature) {
        return std::string();
    }
    return morv::core::getPropertyString(feature->getMappingAttributes(), fw_attributes::Destination());
}

bool DriveRecord::isVaxelDrive() const { return isVaxel(device); }

bool DriveRecord::isVaxel(const std::shared_ptr<morv::core::Device>& device) {
    return device && morv::features::product_identifiers::getBoolProperty(device->getProperties(),
                                                                          device_attributes::Vaxel());
}

// Gives -1 when there is no device, no index property, or a property without bytes, which keeps a
// missing index apart from index 0.
int32_t DriveRecord::getIndex() const {
    if (!device) {
        return -1;
    }
    const morv::core::PropertyMap& properties = device->getProperties();
    auto entry = morv::core::findProperty(properties, device_attributes::Index().getKey());
    if (entry == properties.end() || entry->second.getValue().getSize() == 0) {
        return -1;
    }
    // A value shorter than four bytes fills the low end.
    return static_cast<int32_t>(static_cast<uint32_t>(
        morv::features::readUnsignedInput(properties, device_attributes::Index().getKey(), sizeof(int32_t))));
}

// subsystems belongs to the caller, who passes the same map for the records of one run. It is
// filled at the first kernel controller and taken as it stands afterwards. For another kind of
// path just the controller text is set, and the identity stays at its default.
FirmwareTarget DriveRecord::getFirmwareTarget(std::optional<std::map<std::string, std::string>>& subsystems) const {
    FirmwareTarget target;
    target.controller = getDeviceText(device_attributes::AdminPath());
    const std::string controller = kernelControllerName(target.controller);
    if (!controller.empty()) {
        if (!subsystems) {
            subsystems = morv::device_finders::nvme::kernelSubsystems();
        }
        const std::string node = kernelNodeName(getDeviceText(device_attributes::DevicePath()));
        // With /dev/nvme0 as both admin and device path the node equals the controller, so an
        // empty node is passed instead of a name that is no namespace's.
        target.identity = morv::device_finders::nvme::kernelIdentity(
            controller, node == controller ? std::string() : node, *subsystems);
    }
    return target;
}

// Asks a drive behind a driver socket for its identity over the admin path. controller keeps the
// answer for the whole controller, so the caller passes the same optional for the records of one
// controller and a new one for the next.
morv::device_finders::nvme::DriveIdentity DriveRecord::askDriverIdentity(
    std::optional<morv::device_finders::nvme::DriveIdentity>& controller) const {
    namespace nvme_finder = morv::device_finders::nvme;
    const std::shared_ptr<morv::core::CommandPath> adminPath =
        device ? device->getCommandPath(morv::command_paths::nvme::commandPathName) : nullptr;
    FirmwareTarget reached;
    reached.controller = getDeviceText(device_attributes::AdminPath());
    // Returns with controller untouched, so a kernel drive or a record without an admin path does
    // not use up the shared answer.
    if (!adminPath || !reached.viaDriver()) {
        return nvme_finder::DriveIdentity();
    }
    if (!controller) {
        // Set before the question is sent, so a failed reading is kept too, as incomplete, and the
        // next record of this controller does not ask again.
        controller = nvme_finder::DriveIdentity();
        // Kept to compare the drive with before its update: an answer that
        // tells nothing is asked again.
        controller->complete =
            nvme_finder::readControllerIdentity(*adminPath, *controller, nvme_finder::UntoldAnswer::askedAgain);
    }
    // A copy, because the namespace identifiers read below belong to this record alone and must
    // not reach the other namespaces through controller.
    nvme_finder::DriveIdentity identity = *controller;
    if (identity.complete && identity.subsystemNqn.empty()) {
        const uint64_t namespaceId =
            morv::core::hasProperty(device->getProperties(), device_attributes::NamespaceId())
                ? morv::features::readUnsignedInput(device->getProperties(), device_attributes::NamespaceId().getKey(),
                                                    sizeof(uint32_t))
                : 0;
        // Without an NQN the namespace identifiers are needed to tell the drive, so the identity
        // counts as complete only when they were read. An id of 0 means that the device has none
        // to ask about.
        identity.complete = namespaceId != 0 && nvme_finder::readNamespaceIdentifiers(
                                                    *adminPath, static_cast<uint32_t>(namespaceId), identity,
                                                    nvme_finder::UntoldAnswer::askedAgain);
    }
    return identity;
}

// Compares the drive that answers now with the one that was listed. otherDrive is the verdict on
// the drive; difference is the line to show, and it can also be set for the same drive, by a
// changed revision or a missing answer. Once a route is found, the returned target holds the fresh
// identity in place of the listed one.
FirmwareTargetCheck DriveRecord::checkFirmwareTarget(const FirmwareTarget& listed) const {
    namespace nvme_finder = morv::device_finders::nvme;
    FirmwareTargetCheck check;
    check.target = listed;
    if (!device || listed.controller.empty()) {
        return check;
    }
    // The path the firmware commands take: a namespace's own node or socket,
    // or the controller's.
    const morv::core::Device::CommandSetMap& sets = device->getCommandSets();
    const auto bound = sets.find(morv::commands::nvme::commandSetName);
    const std::shared_ptr<morv::core::CommandPath> route =
        bound == sets.end() ? nullptr : device->getCommandPath(bound->second);
    if (!route) {
        return check;
    }
    const std::string path = getDevicePath();
    // Cleared before the reading, so that a drive that does not answer comes back with an empty
    // identity and not with the listed one.
    check.target.identity = nvme_finder::DriveIdentity();

    nvme_finder::DriveIdentity reported;
    std::string revision;
    if (!nvme_finder::readControllerIdentity(*route, reported, revision)) {
        check.difference = path + " did not answer when its identity was read again";
        return check;
    }
    // A socket's controller that reports no NQN tells its drive by the
    // namespace's Identify Namespace data: when that is not answered, the
    // identity is unknown because the drive did not answer, not because it
    // answered with one that tells nothing.
    bool namespaceUnanswered = false;
    const std::string controller = kernelControllerName(listed.controller);
    if (!controller.empty()) {
        const std::string node = kernelNodeName(path);
        // The subsystem entries are read again here, not taken from a map kept by the run, since
        // the question is what sysfs shows now.
        check.target.identity =
            nvme_finder::kernelIdentity(controller, node == controller ? std::string() : node,
                                        nvme_finder::kernelSubsystems());
    } else {
        check.target.identity = reported;
        check.target.identity.complete = true;
        if (reported.subsystemNqn.empty()) {
            const uint64_t namespaceId =
                morv::core::hasProperty(device->getProperties(), device_attributes::NamespaceId())
                    ? morv::features::readUnsignedInput(device->getProperties(),
                                                        device_attributes::NamespaceId().getKey(), sizeof(uint32_t))
                    : 0;
            // Two cases end incomplete but are kept apart: with a namespace id of 0 nothing is
            // asked, while a failed question sets namespaceUnanswered and can lead to a line of
            // its own below.
            namespaceUnanswered = namespaceId != 0 && !nvme_finder::readNamespaceIdentifiers(
                                                          *route, static_cast<uint32_t>(namespaceId),
                                                          check.target.identity);
            check.target.identity.complete = namespaceId != 0 && !namespaceUnanswered;
        }
    }

    // Cleaned before the comparison with the listed texts, because padding around the same serial
    // would otherwise make it look like another drive's.
    const std::string serial = morv::core::strings::cleanAscii(reported.serial);
    const std::string model = morv::core::strings::cleanAscii(reported.model);
    // The identity read before the first update where one was, then what the
    // listing itself read of the drive (it read a lone driver socket's too).
    nvme_finder::DriveIdentity kept;
    const auto keptChange = nvme_finder::changeFromListed(device->getProperties(), check.target.identity, kept);
    const bool identityKept = kept.complete;
    std::string identityChange;
    // An unanswered namespace question leaves the identity without its identifiers, and comparing
    // that would report a change where there was just silence.
    if (!namespaceUnanswered && listed.identity.complete) {
        identityChange = identityDifference(check.target.identity.changeFrom(listed.identity), listed.identity,
                                            check.target.identity);
    }
    if (!namespaceUnanswered && identityChange.empty()) {
        identityChange = identityDifference(keptChange, kept, check.target.identity);
    }
    // The revision has no part in this: the same serial, model and identity with another revision
    // gives false here, yet a difference below.
    check.otherDrive = serial != getSerialNumber() || model != getModelNumber() || !identityChange.empty();
    // The first branch that holds writes the line. A changed revision is therefore named before a
    // changed identity, but otherDrive above has already recorded the latter.
    if (serial != getSerialNumber() || model != getModelNumber()) {
        check.difference = path + " now answers as serial " + shown(serial) + " model " + shown(model) +
                           ", not the drive that was listed (serial " + shown(getSerialNumber()) + " model " +
                           shown(getModelNumber()) + ")";
    } else if (morv::core::strings::cleanAscii(revision) != getFirmware()) {
        check.difference = path + " now reports firmware revision " + shown(revision) + ", not " +
                           shown(getFirmware()) + " as listed";
    } else if ((listed.identity.complete || identityKept) && namespaceUnanswered) {
        // Silence is reported only if there was a complete identity to compare with; otherwise the
        // difference stays empty.
        check.difference = path + " did not answer when its identity was read again";
    } else if (!identityChange.empty()) {
        check.difference = path + identityChange;
    }
    return check;
}

// Without a device the answer is up to date, and with a device but no feature it is not supported.
// updateFirmware tests the feature alone, so a record without a device gets not supported from it.
morv::core::Status DriveRecord::getUpdateStatus() const {
    if (!device) {
        return morv::features::status::firmwareUpToDate();
    }
    if (!feature) {
        return morv::core::status::commandSetNotSupported();
    }
    return feature->getUpdateStatus();
}

morv::core::Status DriveRecord::updateFirmware() const {
    if (!feature) {
        return morv::core::status::commandSetNotSupported();
    }
    return feature->updateFirmware();
}

namespace {

enum class FormatStep { checksOnly, whole };

// The format feature with these inputs (they replace the drive's defaults):
// its checks alone, or the checks and the format; what `confirmed` names (when
// given) is what the format may erase. `note` gets the line that tells more
// about a refusal, `starting` is called as the format's checks have passed.
morv::core::Status runFormat(const std::shared_ptr<morv::core::Device>& device, FormatStep step,
                             uint8_t secureEraseSetting, uint8_t protectionInformation, uint8_t lbaFormat,
                             uint8_t protectionInformationLocation, uint8_t metadataSettings,
                             const FormatConfirmation* confirmed, std::string& note,
                             const std::function<void()>& starting) {
    morv::features::format::NVMeFormat formatter(device);
    formatter.onStarting(starting);
    if (confirmed != nullptr && !confirmed->erased.empty()) {
        formatter.expectErased(confirmed->erased, confirmed->unsure);
        formatter.expectIdentity(confirmed->identity);
    }
    formatter.setSecureEraseSetting(secureEraseSetting);
    formatter.setProtectionInformation(protectionInformation);
    formatter.setLBAFormat(lbaFormat);
    formatter.setProtectionInformationLocation(protectionInformationLocation);
    formatter.setMetadataSettings(metadataSettings);
    // The setters above have to come first, since both calls work with these inputs. The refusal
    // note is fetched after the call because it tells about that call, and it replaces what note
    // held before.
    const morv::core::Status result = step == FormatStep::whole ? formatter.format() : formatter.canRun();
    note = formatter.getRefusalNote();
    return result;
}

}  // namespace

morv::core::Status DriveRecord::format(uint8_t secureEraseSetting, uint8_t protectionInformation, uint8_t lbaFormat,
                                       uint8_t protectionInformationLocation, uint8_t metadataSettings,
                                       const FormatConfirmation& confirmed, std::string& note,
                                       const std::function<void()>& starting) const {
    return runFormat(device, FormatStep::whole, secureEraseSetting, protectionInformation, lbaFormat,
                     protectionInformationLocation, metadataSettings, &confirmed, note, starting);
}

morv::core::Status DriveRecord::checkFormat(uint8_t secureEraseSetting, uint8_t protectionInformation,
                                            uint8_t lbaFormat, uint8_t protectionInformationLocation,
                                            uint8_t metadataSettings, std::string& note) const {
    return runFormat(device, FormatStep::checksOnly, secureEraseSetting, protectionInformation, lbaFormat,
                     protectionInformationLocation, metadataSettings, nullptr, note, nullptr);
}

FormatConfirmation DriveRecord::formatConfirmation(uint8_t secureEraseSetting) const {
    FormatConfirmation confirmation;
    if (!device || !morv::core::hasProperty(device->getProperties(), device_attributes::NamespaceId())) {
        return confirmation;
    }
    const uint64_t namespaceId = morv::features::readUnsignedInput(
        device->getProperties(), device_attributes::NamespaceId().getKey(), sizeof(uint32_t));
    confirmation.lines.push_back("Namespace to format: " + getDeviceText(device_attributes::DevicePath()) +
                                 " (namespace id " + morv::core::strings::toString(namespaceId) + ")");
    morv::features::format::NVMeFormat formatter(device);
    // Set before the namespaces are asked for, so that the list is worked out for this kind of
    // erase. The caller has to pass the same setting to format, or the answer was given for
    // another erase.
    formatter.setSecureEraseSetting(secureEraseSetting);
    confirmation.erased = formatter.erasedNamespaces(confirmation.unsure);
    morv::core::Status unread;
    // What the checks after the answer compare the drive with: an answer
    // that tells nothing is asked again.
    confirmation.identity = formatter.driveIdentity(unread, morv::device_finders::nvme::UntoldAnswer::askedAgain);
    // A single namespace is already named by the first line, so the list appears from two on.
    if (confirmation.erased.size() > 1) {
        confirmation.lines.push_back("This format erases every namespace of the drive:");
        for (const std::string& node : confirmation.erased) {
            const bool maybe =
                std::find(confirmation.unsure.begin(), confirmation.unsure.end(), node) != confirmation.unsure.end();
            confirmation.lines.push_back(
                maybe ? node + " (may belong to the drive: its controller cannot be told apart from the drive's)"
                      : node);
        }
    }
    return confirmation;
}

morv::core::Status DriveRecord::getBackgroundProcessingStatus() const {
    morv::features::telemetry::Telemetry telemetry(device, true, false);
    morv::core::PropertyMap outputs;
    const morv::core::Status read = telemetry.getProperties(outputs);
    // A failed reading goes back with its own status. The missing property below needs another
    // one, because the reading itself succeeded there.
    if (read != morv::core::status::completedSuccessfully()) {
        return read;
    }
    const std::string key = morv::features::attributes::telemetry::BackgroundProcessing().getKey();
    if (!morv::core::hasProperty(outputs, key)) {
        return feature_status::failedRetrieveDataDevice();
    }
    const uint64_t value = morv::features::readUnsignedInput(outputs, key, 8);
    const std::string now = readingTime();
    const BackgroundState* state = &unknownBackgroundState;
    for (const BackgroundState& candidate : backgroundStates) {
        if (candidate.value == value) {
            state = &candidate;
        }
    }
    morv::core::Status result = state->running ? feature_status::backgroundProcessRunning()
                                               : feature_status::backgroundProcessNotRunning();
    // The time and the suffix become the status's message: a value of 2 gives the running status
    // and the time followed by ": Currently running stage 2/4". A value of 85, or one that the
    // table does not hold, gives the not-running status with its own suffix.
    result.setMessage(now + state->suffix);
    return result;
}
