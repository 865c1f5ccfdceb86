#include "morv/features/format/NVMeFormat.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>

#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"
#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVMENamespace.h"
#include "morv/commands/nvme/Command.h"
#include "morv/commands/nvme/FormatNVM.h"
#include "morv/commands/nvme/Identify.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/CommandResult.h"
#include "morv/core/DateTime.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/Strings.h"
#include "morv/core/System.h"
#include "morv/device_finders/linux/device_finder_nvme/NvmeSysfs.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureInputs.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/format/DriverSubsystem.h"
#include "morv/features/format/KernelNames.h"
#include "morv/features/nvme_features/NVMeFeature.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductQuirks.h"
#include "morv/protocol_results/protocol_result_nvme/Completion.h"

namespace morv {
namespace features {
namespace format {

namespace {

namespace inputs = ::morv::features::attributes::format;
namespace catalog = ::morv::features::product_identifiers::vaxel_ssd::catalog;
using product_identifiers::getBoolProperty;

constexpr uint8_t secureEraseCryptographic = 2;
constexpr uint8_t secureEraseUserData = 1;
constexpr uint32_t allNamespaces = 0xFFFFFFFFu;

constexpr uint8_t quickFormatFeature = 0xE3;
constexpr uint32_t quickFormatEnable = 0x80;
constexpr uint32_t quickFormatPollSeconds = 1880;
constexpr uint32_t quickFormatPollEvery = 5;

constexpr int32_t formatTimeoutSeconds = 7200;

// A namespace offers at most 64 LBA formats; Format NVM carries the index's
// low four bits in CDW10 bits 3:0 and the upper two in bits 13:12.
constexpr uint8_t highestLbaFormat = 63;

// Without the attribute every protection type and location counts as supported.
constexpr uint32_t allCapabilities = 0xFFFFFFFFu;
constexpr uint32_t protectionType1 = 0x1;
constexpr uint32_t protectionType2 = 0x2;
constexpr uint32_t protectionType3 = 0x4;
constexpr uint32_t protectionFirstBytes = 0x8;

// Identify Namespace and Identify Controller, and the controller's Format
// NVM Attributes byte: bit 0, a format reaches every namespace; bit 1, a
// secure erase does.
constexpr uint8_t cnsNamespace = 0;
constexpr uint8_t cnsController = 1;
constexpr size_t formatAttributesOffset = 524;
constexpr uint8_t formatsAllNamespaces = 0x1;
constexpr uint8_t erasesAllNamespaces = 0x2;

bool isOk(const core::Status& status) { return status == core::status::completedSuccessfully(); }

// The refusal for a read the controller did not answer: a time-out says so,
// any other failure (an error status, a driver that hung up, ...) is a read
// that failed.
core::Status unanswered(int errorNumber) {
    return errorNumber == ETIMEDOUT ? core::status::commandTimedOut() : status::failedRetrieveDataDevice();
}

core::Status unanswered(const core::Status& cause) {
    return unanswered(cause == core::systemError(ETIMEDOUT) ? ETIMEDOUT : 0);
}

bool contains(const std::vector<std::string>& sorted, const std::string& item) {
    return std::binary_search(sorted.begin(), sorted.end(), item);
}

// The first difference between the nodes a confirmation named (`named`,
// those of them marked as possibly not of the drive in `namedUnsure`) and
// those the format erases now (`erased`, `unsure`), as a line that tells
// it: a node not named first, then one marked otherwise, then one named
// that would not be erased. Empty when they agree.
std::string confirmationDifference(const std::vector<std::string>& named, const std::vector<std::string>& namedUnsure,
                                   const std::vector<std::string>& erased, std::vector<std::string> unsure) {
    std::sort(unsure.begin(), unsure.end());
    for (const std::string& node : erased) {
        if (!contains(named, node)) {
            return node + (contains(unsure, node) ? " may belong to the drive and would be erased too" :
                                                    " would be erased too") +
                   ", but the confirmation did not name it";
        }
    }
    for (const std::string& node : erased) {
        if (contains(unsure, node) && !contains(namedUnsure, node)) {
            return "the confirmation named " + node +
                   " as the drive's, but its controller cannot be told apart from the drive's now";
        }
        if (!contains(unsure, node) && contains(namedUnsure, node)) {
            return "the confirmation named " + node +
                   " as one that may belong to the drive, but its controller tells that it is the drive's now";
        }
    }
    std::vector<std::string> erasedSorted(erased);
    std::sort(erasedSorted.begin(), erasedSorted.end());
    for (const std::string& node : named) {
        if (!contains(erasedSorted, node)) {
            return "the confirmation named " + node + ", but the format would not erase it now";
        }
    }
    return std::string();
}

std::string lastComponent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

template <size_t N>
std::string hexText(const std::array<uint8_t, N>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

std::string nqnText(const device_finders::nvme::DriveIdentity& identity) {
    return identity.subsystemNqn.empty() ? "(none)" : detail::printable(identity.subsystemNqn);
}

// A serial or model number as a refusal line shows it: every byte that is
// not printable ASCII escaped.
std::string identityText(const std::string& text) { return detail::printableAscii(text); }

std::string serialAndModel(const std::string& serial, const std::string& model) {
    return "serial " + identityText(serial) + " model " + identityText(model);
}

// Which earlier read of the drive a refusal line compares with.
const std::string notConfirmed = ", not the drive that was confirmed (";
const std::string notListed = ", not the drive that was listed (";

// How the identity the drive's node `node` answers with now (`now`) differs
// from an earlier one (`earlier`: what the confirmation read, or what the
// listing read, `notEarlier` naming which), `change` telling how, as a line
// that names both. Empty when they agree.
std::string identityDifference(const std::string& node, device_finders::nvme::DriveIdentity::Change change,
                               const device_finders::nvme::DriveIdentity& earlier,
                               const device_finders::nvme::DriveIdentity& now, const std::string& notEarlier) {
    using Change = device_finders::nvme::DriveIdentity::Change;
    switch (change) {
    case Change::none:
    case Change::untold:
        break;
    case Change::serialOrModel:
        return node + " now answers as " + serialAndModel(now.serial, now.model) + notEarlier +
               serialAndModel(earlier.serial, earlier.model) + ")";
    case Change::subsystemNqn:
        return node + " now answers with NQN " + nqnText(now) + notEarlier + "NQN " + nqnText(earlier) + ")";
    case Change::namespaceIdentifiers:
        return node + " now answers with NGUID " + hexText(now.guid) + " EUI64 " + hexText(now.eui) + notEarlier +
               "NGUID " + hexText(earlier.guid) + " EUI64 " + hexText(earlier.eui) + ")";
    }
    return std::string();
}

// How the serial and model numbers the drive's node `node` answers with now
// (from sysfs or from Identify Controller) differ from those the listing
// read and the drive's block showed. The confirmation reads the identity
// after the listing, so a drive that took the names in between would agree
// with it. Empty when they agree, or when the listing read none.
std::string listedNumbersDifference(const std::string& node, const core::PropertyMap& drive,
                                    const device_finders::nvme::DriveIdentity& now) {
    if (!core::hasProperty(drive, core::attributes::SerialNumber()) ||
        !core::hasProperty(drive, core::attributes::ModelNumber())) {
        return std::string();
    }
    const std::string serial = core::getPropertyString(drive, core::attributes::SerialNumber());
    const std::string model = core::getPropertyString(drive, core::attributes::ModelNumber());
    if (core::strings::cleanAscii(now.serial) == serial && core::strings::cleanAscii(now.model) == model) {
        return std::string();
    }
    return node + " now answers as " + serialAndModel(now.serial, now.model) + notListed +
           serialAndModel(serial, model) + ")";
}

// The same for the rest of the identity, where the listing read it (see
// keepListedIdentity): the NQN, or without one the namespace's NGUID and
// EUI64, as the same source tells them now (sysfs for a kernel controller,
// Identify data for a socket of the user-space driver).
std::string listedIdentityDifference(const std::string& node, const core::PropertyMap& drive,
                                     const device_finders::nvme::DriveIdentity& now) {
    device_finders::nvme::DriveIdentity listed;
    const auto change = device_finders::nvme::changeFromListed(drive, now, listed);
    return identityDifference(node, change, listed, now, notListed);
}

}  // namespace

NVMeFormat::NVMeFormat(std::shared_ptr<core::Device> device)
    : Format(std::move(device)), quickFormatRequired(false), namespaceChosen(false), keepHold(false),
      formatAttributesAsked(false), controllerAnswersAsked(false), erasedExpected(false), identityExpected(false),
      ownIdentityRead(false) {
    applyDriveDefaults(false);
}

NVMeFormat::NVMeFormat(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties)
    : Format(std::move(device), inputProperties), quickFormatRequired(false), namespaceChosen(false),
      keepHold(false), formatAttributesAsked(false), controllerAnswersAsked(false), erasedExpected(false),
      identityExpected(false), ownIdentityRead(false) {
    namespaceChosen = core::hasProperty(this->inputProperties, inputs::NamespaceId());
    applyDriveDefaults(true);
}

NVMeFormat::~NVMeFormat() = default;

void NVMeFormat::applyDriveDefaults(bool keepGivenInputs) {
    const core::PropertyMap& drive = device->getProperties();
    const auto missing = [&](const core::Property& definition) {
        return !keepGivenInputs || !core::hasProperty(inputProperties, definition);
    };
    if (missing(inputs::LBAFormat())) {
        setLBAFormat(getUint8Property(drive, core::attributes::LBAFormat()));
    }
    if (missing(inputs::MetadataSettings())) {
        setMetadataSettings(getUint8Property(drive, core::attributes::MetadataSetting()));
    }
    if (missing(inputs::ProtectionInformation())) {
        setProtectionInformation(getUint8Property(drive, core::attributes::ProtectionInformation()));
    }
    if (missing(inputs::ProtectionInformationLocation())) {
        setProtectionInformationLocation(getUint8Property(drive, core::attributes::ProtectionInformationLocation()));
    }
    if (missing(inputs::SecureEraseSetting())) {
        setSecureEraseSetting(catalog::quirksOf(drive).has(catalog::Quirk::userDataEraseByDefault) ? secureEraseUserData
                                                                                          : secureEraseCryptographic);
    }
    if (missing(inputs::NamespaceId())) {
        storeNamespaceId(
            static_cast<uint32_t>(readUnsignedInput(drive, core::attributes::NamespaceId().getKey(), 4)));
    }
}

void NVMeFormat::setLBAFormat(uint8_t value) {
    replaceInput(core::Property(inputs::LBAFormat(), value));
}

void NVMeFormat::setMetadataSettings(uint8_t value) {
    replaceInput(core::Property(inputs::MetadataSettings(), value));
}

void NVMeFormat::setProtectionInformation(uint8_t value) {
    replaceInput(core::Property(inputs::ProtectionInformation(), value));
}

void NVMeFormat::setProtectionInformationLocation(uint8_t value) {
    replaceInput(core::Property(inputs::ProtectionInformationLocation(), value));
}

void NVMeFormat::setSecureEraseSetting(uint8_t value) {
    replaceInput(core::Property(inputs::SecureEraseSetting(), value));
}

void NVMeFormat::setNamespaceId(uint32_t value) {
    storeNamespaceId(value);
    namespaceChosen = true;
}

void NVMeFormat::storeNamespaceId(uint32_t value) { replaceInput(core::Property(inputs::NamespaceId(), value)); }

void NVMeFormat::replaceInput(const core::Property& input) {
    // Keys are compared ignoring case: a caller's "lbaformat" is the same input.
    core::erasePropertyIgnoreCase(inputProperties, input);
    core::setProperty(inputProperties, input);
}

uint8_t NVMeFormat::getUint8Property(const core::PropertyMap& map, const core::Property& definition) {
    return static_cast<uint8_t>(readUnsignedInput(map, definition.getKey(), 1));
}

void NVMeFormat::applyKernelRule() {
    const std::string os = operatingSystem.getOS();
    bool linuxName = false;
    for (const std::string* name : {&core::operatingSystems::RedHat, &core::operatingSystems::Ubuntu,
                                    &core::operatingSystems::CentOS, &core::operatingSystems::SUSE,
                                    &core::operatingSystems::Linux}) {
        if (core::strings::equals(os, *name, true)) {
            linuxName = true;
            break;
        }
    }
    // The quick-format handshake is needed on these lines under this kernel only.
    if (linuxName && core::strings::contains(operatingSystem.getVersion(), "3.10.0-327", true)) {
        quickFormatRequired = true;
    }
}

core::Status NVMeFormat::canRun() {
    MORV_TRACE_SCOPE();
    const core::PropertyMap& drive = device->getProperties();
    const bool force = getBoolProperty(inputProperties, inputs::Force());
    const uint8_t protection = getUint8Property(inputProperties, inputs::ProtectionInformation());
    const uint8_t location = getUint8Property(inputProperties, inputs::ProtectionInformationLocation());
    const auto capabilities =
        core::propertyValueSize(drive, core::attributes::EndToEndDataProtCapabilities()) == 0
            ? allCapabilities
            : static_cast<uint32_t>(
                  readUnsignedInput(drive, core::attributes::EndToEndDataProtCapabilities().getKey(), 4));
    const auto formatCount =
        static_cast<uint8_t>(readUnsignedInput(drive, core::attributes::NumLBAFormats().getKey(), 2));
    const auto namespaceId =
        static_cast<uint32_t>(readUnsignedInput(inputProperties, inputs::NamespaceId().getKey(), 4));
    const catalog::Quirks quirks = catalog::quirksOf(drive);

    hold.release();
    refusalNote.clear();
    formatAttributesAsked = false;
    controllerAnswersAsked = false;
    ownIdentityRead = false;
    core::Status result = core::status::completedSuccessfully();
    core::Status erasedUse = result;
    if (!getBoolProperty(drive, core::attributes::Vaxel())) {
        result = status::driveNotVaxelSsd();
    } else if (!core::getPropertyString(drive, core::attributes::ErrorString()).empty()) {
        result = status::driveDisableLogicalState();
    } else if (!device->supportsCommandSet(commands::nvme::commandSetName)) {
        result = core::status::commandSetNotSupported();
    } else if (getBoolProperty(drive, core::attributes::StorageSpaceMember())) {
        result = status::driveInStorageSpace();
    } else if (!isOk(erasedUse = checkErasedNamespaces(force))) {
        result = erasedUse;
    } else if (getUint8Property(inputProperties, inputs::SecureEraseSetting()) > 2) {
        result = status::invalidSettingSecureErase();
    } else if (getUint8Property(inputProperties, inputs::LBAFormat()) > formatCount ||
               getUint8Property(inputProperties, inputs::LBAFormat()) > highestLbaFormat) {
        result = status::invalidLbaFormat();
    } else if (protection > 3 || (protection == 1 && (capabilities & protectionType1) == 0) ||
               (protection == 2 && (capabilities & protectionType2) == 0) ||
               (protection == 3 && (capabilities & protectionType3) == 0)) {
        result = status::invalidProtectionInformationValue();
    } else if (location > 1 || (location == 1 && (capabilities & protectionFirstBytes) == 0)) {
        result = status::invalidProtectionInformationLocation();
    } else if (getUint8Property(inputProperties, inputs::MetadataSettings()) > 1) {
        result = status::invalidMetadataSettings();
    } else if ((namespaceId == 0 || namespaceId == allNamespaces) && !namespaceChosen) {
        // Format NVM would format every namespace of the controller.
        MORV_LOG(error) << "The drive has no usable namespace id; refusing to format all namespaces.";
        result = core::status::invalidArguments();
    } else if (getBoolProperty(drive, core::attributes::IsCommandPathNVMeMSFT()) ||
               getBoolProperty(drive, core::attributes::IsCommandPathNVMeKPM())) {
        result = status::featureNeedsVaxelNvmeDriver();
    } else if (quirks.has(catalog::Quirk::quickFormatKernelRule)) {
        applyKernelRule();
    } else if (quirks.has(catalog::Quirk::refusesFormat)) {
        result = status::driveDoesNotSupportFeature();
    }
    if (isOk(result) && keepHold) {
        // The answer may have come long after the listing: a controller that
        // has stopped answering gets no Format NVM, whose two-hour time-out
        // would follow.
        result = controllerAnswers(namespaceId);
    }
    formatAttributesAsked = false;
    controllerAnswersAsked = false;
    ownIdentityRead = false;
    if (!isOk(result) || !keepHold) {
        hold.release();
    }

    setStatusAndNotify(result);
    MORV_LOG(info) << result.toString();
    return result;
}

bool NVMeFormat::formatsEveryNamespace(uint8_t secureErase) {
    core::Status failure;
    const std::optional<uint8_t> attributes = readFormatAttributes(failure);
    if (!attributes) {
        MORV_LOG(warning) << "Format NVM attributes unknown; the format may reach every namespace";
        return true;
    }
    return (*attributes & formatsAllNamespaces) != 0 || ((*attributes & erasesAllNamespaces) != 0 && secureErase != 0);
}

std::optional<uint8_t> NVMeFormat::readFormatAttributes(core::Status& failure) {
    if (formatAttributesAsked) {
        failure = formatAttributesFailure;
        return formatAttributes;
    }
    commands::nvme::Identify identify;
    identify.setCns(cnsController);
    const core::CommandResult record = device->sendCommand(identify);
    const core::Payload& data = record.getOutputPayload();
    std::optional<uint8_t> attributes;
    failure = core::status::completedSuccessfully();
    if (isOk(record.getStatus()) && data.getData() != nullptr && data.getSize() > formatAttributesOffset) {
        attributes = data.getData()[formatAttributesOffset];
    } else {
        failure = unanswered(record.getStatus());
    }
    if (keepHold) {
        formatAttributesAsked = true;
        formatAttributes = attributes;
        formatAttributesFailure = failure;
        controllerData = attributes ? data : core::Payload();
    }
    return attributes;
}

core::Status NVMeFormat::checkControllerAnswers(uint32_t namespaceId) {
    // Identify Controller first: the checks may have asked it already, and a
    // controller that did not answer then is not asked anything more.
    core::Status failure;
    if (!readFormatAttributes(failure)) {
        MORV_LOG(error) << "Identify Controller is not answered: " << failure.getMessage();
        return failure;
    }
    // The node's driver tells which namespace it serves, as the listing
    // asked; a drive without a namespace node has nothing to ask.
    const auto* namespacePath = dynamic_cast<const command_paths::nvme_namespace::CommandPath*>(
        device->getCommandPath(command_paths::nvme_namespace::commandPathName).get());
    if (namespacePath != nullptr) {
        errno = 0;
        const std::optional<int> served = namespacePath->requestNamespaceId();
        const int error = errno;
        if (served && *served <= 0) {
            MORV_LOG(error) << "The namespace node does not tell its namespace id (" << *served << ")";
            return unanswered(error);
        }
    }
    // A namespace the caller chose may be any id; the drive's own must be
    // there.
    if (!namespaceChosen) {
        commands::nvme::Identify identify;
        identify.setCns(cnsNamespace);
        identify.setNamespaceId(namespaceId);
        const core::CommandResult record = device->sendCommand(identify);
        if (!isOk(record.getStatus()) || record.getOutputPayload().getData() == nullptr) {
            MORV_LOG(error) << "Identify Namespace " << namespaceId << " is not answered";
            return unanswered(record.getStatus());
        }
    }
    return core::status::completedSuccessfully();
}

bool NVMeFormat::namespaceUsable(uint32_t namespaceId) const {
    // An id that would reach every namespace is refused by the checks
    // unless the caller chose it; nothing is asked about it before then.
    return namespaceChosen || (namespaceId != 0 && namespaceId != allNamespaces);
}

core::Status NVMeFormat::controllerAnswers(uint32_t namespaceId) {
    if (!controllerAnswersAsked) {
        controllerAnswersResult = checkControllerAnswers(namespaceId);
        controllerAnswersAsked = keepHold;
    }
    return controllerAnswersResult;
}

std::vector<std::string> NVMeFormat::erasedNamespaces() {
    std::vector<std::string> unsure;
    return erasedNamespaces(unsure);
}

std::vector<std::string> NVMeFormat::erasedNamespaces(std::vector<std::string>& unsure) {
    unsure.clear();
    const core::PropertyMap& drive = device->getProperties();
    const std::string node = core::getPropertyString(drive, core::attributes::DevicePath());
    std::vector<std::string> nodes;
    std::vector<std::string> otherControllers;
    if (NamespaceUse::isKernelNode(node)) {
        std::string controller = lastComponent(core::getPropertyString(drive, core::attributes::AdminPath()));
        if (controller.empty()) {
            controller = lastComponent(node);
        }
        nodes = NamespaceUse::subsystemNamespaces(controller);
    } else {
        nodes = NamespaceUse::driverNamespaces(node);
        otherControllers = otherDriverControllers(node);
    }
    if (std::find(nodes.begin(), nodes.end(), node) == nodes.end()) {
        nodes.push_back(node);
    }
    if (nodes.size() == 1 && otherControllers.empty()) {
        return {node};
    }
    // Right before a format the controller's own answers come first: one
    // that has stopped answering costs one time-out, not one more for each
    // other controller asked its identity. The checks refuse with its
    // failure.
    const uint32_t nsid =
        static_cast<uint32_t>(readUnsignedInput(inputProperties, inputs::NamespaceId().getKey(), 4));
    if (keepHold && namespaceUsable(nsid) && !isOk(controllerAnswers(nsid))) {
        return {node};
    }
    if (!formatsEveryNamespace(getUint8Property(inputProperties, inputs::SecureEraseSetting()))) {
        return {node};
    }
    if (!otherControllers.empty()) {
        // The driver knows nothing of subsystems: the drive's other
        // controllers are those that tell the drive's identity.
        namespace nvme_finder = device_finders::nvme;
        const std::shared_ptr<core::CommandPath> adminPath =
            device->getCommandPath(command_paths::nvme::commandPathName);
        // Right before a format the checks have read the drive's identity
        // already (see checkIdentity), for the drive's own namespace.
        const nvme_finder::DriveIdentity identity =
            ownIdentityRead && !namespaceChosen ? ownIdentity
            : adminPath     ? nvme_finder::reportedIdentity(*adminPath, nsid)
                            : nvme_finder::DriveIdentity();
        const DriverSockets others = driveSockets(otherControllers, identity, nsid);
        nodes.insert(nodes.end(), others.sockets.begin(), others.sockets.end());
        nodes.insert(nodes.end(), others.unsure.begin(), others.unsure.end());
        unsure = others.unsure;
    }
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    return nodes;
}

core::Status NVMeFormat::checkErasedNamespaces(bool force) {
    const std::string node = core::getPropertyString(device->getProperties(), core::attributes::DevicePath());
    if (!force && device->checkForPartitions() == core::status::deviceHasPartitions()) {
        return status::driveContainsPartition();
    }
    // What is compared with the confirmation rests on the controller's
    // answers: right before a format they come first.
    const auto namespaceId =
        static_cast<uint32_t>(readUnsignedInput(inputProperties, inputs::NamespaceId().getKey(), 4));
    if (keepHold && (erasedExpected || identityExpected) && namespaceUsable(namespaceId)) {
        if (!isOk(controllerAnswers(namespaceId))) {
            return controllerAnswersResult;
        }
        // The drive that answers is the one confirmed before anything else
        // is compared: the same names may have been given to another drive.
        const core::Status same = identityExpected ? checkIdentity() : core::status::completedSuccessfully();
        if (!isOk(same)) {
            return same;
        }
    }
    std::vector<std::string> unsure;
    const std::vector<std::string> erased = erasedNamespaces(unsure);
    if (controllerAnswersAsked && !isOk(controllerAnswersResult)) {
        return controllerAnswersResult;
    }
    if (erasedExpected) {
        refusalNote = confirmationDifference(expectedNodes, expectedUnsure, erased, unsure);
        if (!refusalNote.empty()) {
            MORV_LOG(info) << refusalNote;
            return status::driveChangedWhileConfirming();
        }
    }
    if (!force) {
        // A partition table written through another node of a namespace
        // shows only under that node until the others read theirs again.
        for (const std::string& other : NamespaceUse::namespaceNodes(erased)) {
            // The user-space driver's sockets have no kernel node to look at.
            if (other == node || !NamespaceUse::isKernelNode(other)) {
                continue;
            }
            connections::path::Connection otherNode(other);
            if (otherNode.checkForPartitions() == core::status::deviceHasPartitions()) {
                MORV_LOG(info) << "The format erases " << other << ", which has partitions";
                return status::driveContainsPartition();
            }
        }
    }
    // Formatting would pull the blocks from under a file system, a swap area,
    // a volume or a program that stays in use.
    if (NamespaceUse::inUse(erased, hold, refusalNote)) {
        return status::driveInUse();
    }
    return core::status::completedSuccessfully();
}

void NVMeFormat::expectErased(std::vector<std::string> nodes, std::vector<std::string> unsure) {
    std::sort(nodes.begin(), nodes.end());
    std::sort(unsure.begin(), unsure.end());
    expectedNodes = std::move(nodes);
    expectedUnsure = std::move(unsure);
    erasedExpected = true;
}

void NVMeFormat::expectIdentity(device_finders::nvme::DriveIdentity identity) {
    expectedIdentity = std::move(identity);
    identityExpected = true;
}

device_finders::nvme::DriveIdentity NVMeFormat::driveIdentity(core::Status& failure,
                                                              device_finders::nvme::UntoldAnswer untold) {
    namespace nvme_finder = device_finders::nvme;
    const core::PropertyMap& drive = device->getProperties();
    const std::string node = core::getPropertyString(drive, core::attributes::DevicePath());
    failure = core::status::completedSuccessfully();
    if (NamespaceUse::isKernelNode(node)) {
        const std::string controller = lastComponent(core::getPropertyString(drive, core::attributes::AdminPath()));
        const std::string nodeName = lastComponent(node);
        std::map<std::string, std::string> subsystems;
        if (nvme_finder::isControllerName(controller)) {
            subsystems = nvme_finder::kernelSubsystems();
            // A controller outside every subsystem entry still shows its own
            // serial, model and NQN.
            subsystems.emplace(controller, std::string());
        }
        nvme_finder::DriveIdentity identity =
            nvme_finder::kernelIdentity(controller, nodeName == controller ? std::string() : nodeName, subsystems);
        // Entries the kernel keeps apart for one drive come and go with it.
        identity.route.clear();
        if (!identity.complete) {
            failure = status::failedRetrieveDataDevice();
        }
        return identity;
    }
    const std::shared_ptr<core::CommandPath> adminPath = device->getCommandPath(command_paths::nvme::commandPathName);
    if (!adminPath) {
        failure = status::failedRetrieveDataDevice();
        return nvme_finder::DriveIdentity();
    }
    const auto nsid = static_cast<uint32_t>(readUnsignedInput(drive, core::attributes::NamespaceId().getKey(), 4));
    core::Status cause;
    nvme_finder::DriveIdentity identity = nvme_finder::reportedIdentity(*adminPath, nsid, cause, untold);
    if (!identity.complete) {
        failure = unanswered(cause);
    }
    return identity;
}

core::Status NVMeFormat::checkIdentity() {
    const std::string node = core::getPropertyString(device->getProperties(), core::attributes::DevicePath());
    core::Status failure;
    ownIdentity = driveIdentity(failure);
    if (!ownIdentity.complete) {
        if (!expectedIdentity.complete && NamespaceUse::isKernelNode(node)) {
            // sysfs showed the controller's identity neither then nor now:
            // its Identify Controller answer, which the checks have just read
            // through the node as the listing did, tells its serial and model
            // numbers.
            MORV_LOG(warning) << "sysfs shows no identity of the controller of " << node
                              << "; its Identify Controller data is compared with the listing";
            device_finders::nvme::DriveIdentity answered;
            std::string revision;
            if (!device_finders::nvme::controllerDataIdentity(controllerData, answered, revision)) {
                MORV_LOG(error) << "The Identify Controller data of " << node << " does not hold its identity";
                return status::failedRetrieveDataDevice();
            }
            // What the listing kept beyond the serial and model numbers came
            // from sysfs, which the Identify data does not tell alike.
            refusalNote = listedNumbersDifference(node, device->getProperties(), answered);
            if (!refusalNote.empty()) {
                MORV_LOG(info) << refusalNote;
                return status::driveChangedWhileConfirming();
            }
            return core::status::completedSuccessfully();
        }
        MORV_LOG(error) << "The identity of the controller of " << node << " is not answered: " << failure.getMessage();
        return failure;
    }
    ownIdentityRead = !NamespaceUse::isKernelNode(node);
    if (!expectedIdentity.complete) {
        if (NamespaceUse::isKernelNode(node)) {
            MORV_LOG(warning) << "sysfs showed no identity of the controller of " << node << " at the confirmation";
        } else {
            refusalNote = node + " did not tell its identity when the format was confirmed, so it cannot be told to "
                                 "be the drive that was confirmed";
        }
    } else {
        refusalNote = identityDifference(node, ownIdentity.changeFrom(expectedIdentity), expectedIdentity,
                                         ownIdentity, notConfirmed);
    }
    // Then with everything the listing read of the drive.
    if (refusalNote.empty()) {
        refusalNote = listedNumbersDifference(node, device->getProperties(), ownIdentity);
    }
    if (refusalNote.empty()) {
        refusalNote = listedIdentityDifference(node, device->getProperties(), ownIdentity);
    }
    if (!refusalNote.empty()) {
        MORV_LOG(info) << refusalNote;
        return status::driveChangedWhileConfirming();
    }
    return core::status::completedSuccessfully();
}

const std::string& NVMeFormat::getRefusalNote() const { return refusalNote; }

void NVMeFormat::onStarting(std::function<void()> notice) { startingNotice = std::move(notice); }

core::Status NVMeFormat::enableQuickFormat() {
    MORV_TRACE_SCOPE();
    nvme_features::NVMeFeature quickFormat(device, quickFormatFeature, 0, quickFormatEnable);
    const core::Status result = quickFormat.sendSetFeature();
    return isOk(result) ? result : status::failedFormatDrive();
}

core::Status NVMeFormat::getQuickFormatStatus() {
    MORV_TRACE_SCOPE();
    nvme_features::NVMeFeature quickFormat(device, quickFormatFeature, 0, 0);
    for (uint32_t n = quickFormatPollSeconds; n >= 1; --n) {
        if (n % quickFormatPollEvery == 0) {
            const core::Status polled = quickFormat.sendGetFeature();
            if (!isOk(polled)) {
                return polled;
            }
            // The completion's command-specific dword is the feature's value; 0
            // once the drive is done.
            const core::Payload& entry = quickFormat.getCompletionQueueEntry();
            if (entry.getData() != nullptr && entry.getSize() >= protocol_results::nvme::Completion::entrySize &&
                protocol_results::nvme::Completion::fromEntry(entry.getData()).commandSpecific == 0) {
                return core::status::completedSuccessfully();
            }
        }
        core::sleepSeconds(1);
    }
    return status::failedFormatDrive();
}

core::Status NVMeFormat::format() {
    MORV_TRACE_SCOPE();
    keepHold = true;
    core::Status result = canRun();
    keepHold = false;
    // What a program wrote through the page cache before the checks goes to
    // the drive now, not over the format when the kernel writes it back.
    if (isOk(result) && !hold.flush(refusalNote)) {
        result = status::cacheNotFlushedBeforeFormat();
    }
    reportProgress(10);
    if (isOk(result) && startingNotice) {
        startingNotice();
    }
    if (isOk(result) && quickFormatRequired) {
        result = enableQuickFormat();
    }
    if (isOk(result)) {
        commands::nvme::FormatNVM command;
        const uint8_t lbaFormat = getUint8Property(inputProperties, inputs::LBAFormat());
        const uint8_t metadata = getUint8Property(inputProperties, inputs::MetadataSettings());
        const uint8_t protection = getUint8Property(inputProperties, inputs::ProtectionInformation());
        const uint8_t location = getUint8Property(inputProperties, inputs::ProtectionInformationLocation());
        const uint8_t secureErase = getUint8Property(inputProperties, inputs::SecureEraseSetting());
        const auto namespaceId =
            static_cast<uint32_t>(readUnsignedInput(inputProperties, inputs::NamespaceId().getKey(), 4));
        MORV_LOG(info) << "LBA Format = " << unsigned(lbaFormat);
        MORV_LOG(info) << "Metadata setting = " << unsigned(metadata);
        MORV_LOG(info) << "Protection Information = " << unsigned(protection);
        MORV_LOG(info) << "Protection Information Location = " << unsigned(location);
        MORV_LOG(info) << "Secure Erase Setting = " << unsigned(secureErase);
        MORV_LOG(info) << "Namespace Id = " << namespaceId;
        command.setLbaFormat(lbaFormat & 0x0F);
        command.setLbaFormatUpper(static_cast<uint8_t>(lbaFormat >> 4));
        command.setMetadataSettings(metadata);
        command.setProtectionInformation(protection);
        command.setProtectionInformationLocation(location);
        command.setSecureEraseSettings(secureErase);
        command.setNamespaceId(namespaceId);
        reportProgress(50);

        const int64_t savedTimeout = device->getTimeout();
        device->setTimeout(formatTimeoutSeconds);
        result = device->sendCommand(command, core::Payload()).getStatus();
        if (isOk(result) && quickFormatRequired) {
            result = getQuickFormatStatus();
        }
        device->setTimeout(static_cast<int32_t>(savedTimeout));
        // No reader may see the blocks from before the format in the cache.
        std::string cacheKept;
        if (!hold.dropCaches(cacheKept) && refusalNote.empty()) {
            refusalNote = cacheKept;
        }
        reportProgress(100);
    }
    hold.release();
    setStatusAndNotify(result);
    return result;
}

}  // namespace format
}  // namespace features
}  // namespace morv
