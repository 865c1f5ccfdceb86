#include "morv/features/firmware_update/FirmwareUpdate.h"

#include "morv/commands/ata/Command.h"
#include "morv/commands/nvme/Command.h"
#include "morv/commands/scsi/Command.h"
#include "morv/connections/linux/connection_dll_linux.h"
#include "morv/core/AttributeDocument.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/FileAccess.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/Memory.h"
#include "morv/core/RunScope.h"
#include "morv/core/Strings.h"
#include "morv/core/System.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/firmware_update/FirmwareUpdateAttributes.h"
#include "morv/features/firmware_update/ModuleTrust.h"
#include "morv/features/firmware_update/SendFirmware.h"
#include "morv/features/firmware_update/SendFirmware_ATA.h"
#include "morv/features/firmware_update/SendFirmware_NVMe.h"
#include "morv/features/firmware_update/SendFirmware_SCSI.h"
#include "morv/features/ppid/PPID.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductQuirks.h"


#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>

namespace morv {
namespace features {
namespace firmware_update {

const std::string moduleDirectoryName = "FirmPacks";

namespace {

namespace fw = ::morv::features::attributes::firmware_update;
namespace catalog = ::morv::features::product_identifiers::vaxel_ssd::catalog;
using product_identifiers::getBoolProperty;

// A module that asks for a larger attribute document than this is not
// believed: the tool would otherwise allocate whatever a module asks for.
constexpr uint64_t largestAttributeDocument = 16777216;
// The first call of each export offers this many bytes.
constexpr uint32_t firstCallCapacity = 1024;
// The buffers a module writes into go to no driver: no page alignment.
constexpr uint32_t moduleBufferAlignment = alignof(std::max_align_t);
// The largest image accepted from a firmware file.
constexpr uint32_t largestFirmwareFile = 10485760;
// Every command path carries this time-out while an image is sent.
constexpr int32_t sendTimeoutSeconds = 20;

// The Status values of a firmware mapping.
namespace mapping_status {
constexpr uint64_t currentFirmware = 64;
constexpr uint64_t updateAvailable = 65;
constexpr uint64_t unsupportedFirmware = 66;
constexpr uint64_t preProductionFirmware = 67;
constexpr uint64_t contactCustomerSupport = 68;
constexpr uint64_t needsFerrow = 69;
constexpr uint64_t contactRepresentative = 70;
constexpr uint64_t noFirmwareModule = 71;
constexpr uint64_t needsTarrox = 158;
}  // namespace mapping_status

// A module export's answer when the buffer it was given is too small; it has
// written the size it needs.
constexpr int exportNeedsLargerBuffer = 37;

// What a mapping status means for the update: the feature status it reads
// as, whether it stops an update before anything is sent (canRun), and
// whether the update status reports it before the user is asked
// (getUpdateStatus; a value it does not report, or one not listed here, reads
// as current firmware).
struct MappingAnswer {
    uint64_t mappingStatus;
    core::Status (*featureStatus)();
    bool stopsUpdate;
    bool reported;
};

const MappingAnswer mappingAnswers[] = {
    {mapping_status::currentFirmware, status::firmwareUpToDate, true, true},
    {mapping_status::updateAvailable, status::firmwareUpdateAvailable, false, true},
    {mapping_status::unsupportedFirmware, status::unsupportedFirmware, true, true},
    {mapping_status::preProductionFirmware, status::preProductionFirmware, true, true},
    {mapping_status::contactCustomerSupport, status::contactCustomerSupport, true, true},
    {mapping_status::needsFerrow, status::firmwareUpdateNeedsFerrow, true, true},
    {mapping_status::contactRepresentative, status::contactRepresentative, true, true},
    {mapping_status::noFirmwareModule, status::noFirmwareModuleFound, false, true},
    {mapping_status::needsTarrox, status::firmwareUpdateNeedsTarrox, true, false},
};

const MappingAnswer* answerFor(uint64_t mappingStatus) {
    for (const MappingAnswer& answer : mappingAnswers) {
        if (answer.mappingStatus == mappingStatus) {
            return &answer;
        }
    }
    return nullptr;
}

// Revisions after which a drive of a line with the no-reset quirk is not
// reset: the update only takes effect after a hard reboot.
const char* const noResetRevisions[] = {"QVTL4N01", "QVTL4N02", "QVTL4N03", "QVTL4N05", "QVTL4N08", "QVTL4N13"};
// Revisions that are the first of two updates on SUSE systems, for the lines
// with the two-step quirk.
const char* const twoStepRevisions[] = {"QKZ2ST01", "QKZ2ST02", "QKZ2ST03", "QKZ2ST04",
                                        "QKZ2ST05", "QKZ2ST06", "QKZ2ST07"};

bool isSuccess(const core::Status& status) {
    return status == core::status::completedSuccessfully();
}

bool listed(const std::string& revision, const char* const* begin, const char* const* end) {
    return std::any_of(begin, end, [&](const char* entry) { return core::strings::equals(revision, entry, true); });
}

std::string deviceText(const core::Device& device, const core::Property& definition) {
    return core::getPropertyString(device.getProperties(), definition);
}

// The images fetched in one run (see core::RunScope). Drives of one kind get
// the same images: a module's answer for one image key is fetched once in a
// run and every record that names the key shares it, and a record whose key
// brings bytes already held shares them instead of holding a copy of its own.
// An image is the very buffer the module wrote it into, never a copy;
// only when the bytes are already held is that buffer kept, as the one the
// module writes the next image into, so a run of many drives does not touch
// fresh memory for each.
class ImageShelf {
public:
    static std::shared_ptr<ImageShelf> ofThisRun() {
        return core::RunScope::remember<std::shared_ptr<ImageShelf>>(
            "firmware images", []() { return std::make_shared<ImageShelf>(); });
    }

    // A zero-filled buffer of at least `size` bytes for the module to write
    // into; null when it cannot be allocated. A reused buffer held an earlier
    // image of this run: its first `size` bytes are zeroed again, so a module
    // that writes fewer bytes than it announced hands on zeros after them,
    // never the earlier image's bytes.
    uint8_t* scratch(uint32_t size) {
        if (buffer.getData() == nullptr || buffer.getSize() < size) {
            buffer = core::Payload(size, moduleBufferAlignment);
            if (buffer.getSize() != size) {
                buffer = core::Payload();
                return nullptr;
            }
        } else {
            std::memset(buffer.getData(), 0, size);
        }
        return buffer.getData();
    }

    // The first `size` bytes of the scratch buffer as an image: the one held
    // with the same bytes, or the scratch buffer itself, which the shelf then
    // holds and no longer writes into.
    core::Payload keep(uint32_t size) {
        for (const core::Payload& image : held) {
            if (image.getSize() == size && std::memcmp(image.getData(), buffer.getData(), size) == 0) {
                return image;
            }
        }
        held.emplace_back(buffer, 0, size);
        buffer = core::Payload();
        return held.back();
    }

    std::mutex mutex;

    // The answer already fetched in this run for `key` from the module at
    // `module`, if any.
    const core::Payload* fetched(const std::string& module, const std::string& key) const {
        auto found = answers.find(std::make_pair(module, key));
        return found == answers.end() ? nullptr : &found->second;
    }
    core::Payload remember(const std::string& module, const std::string& key, core::Payload image) {
        answers[std::make_pair(module, key)] = image;
        return image;
    }

private:
    core::Payload buffer;
    std::vector<core::Payload> held;
    std::map<std::pair<std::string, std::string>, core::Payload> answers;
};

}  // namespace

FirmwareUpdate::FirmwareUpdate(std::shared_ptr<core::Device> device)
    : Feature(), device(std::move(device)), source(1) {
    setSendFWObject();
    initialize();
}

FirmwareUpdate::FirmwareUpdate(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties)
    : Feature(inputProperties), device(std::move(device)), source(1) {
    setSendFWObject();
    initialize();
}

FirmwareUpdate::~FirmwareUpdate() = default;

void FirmwareUpdate::setSendFWObject() {
    MORV_TRACE_SCOPE();
    sender.reset();
    if (device->supportsCommandSet(commands::ata::commandSetName)) {
        MORV_LOG(info) << "Drive has ATA protocol.";
        sender.reset(new SendFirmware_ATA(device, inputProperties));
    } else if (device->supportsCommandSet(commands::nvme::commandSetName)) {
        MORV_LOG(info) << "Drive has NVMe protocol.";
        sender.reset(new SendFirmware_NVMe(device, inputProperties));
    } else if (device->supportsCommandSet(commands::scsi::commandSetName)) {
        MORV_LOG(info) << "Drive has SCSI protocol.";
        sender.reset(new SendFirmware_SCSI(device, inputProperties));
    }
}

void FirmwareUpdate::initialize() {
    MORV_TRACE_SCOPE();
    mapping.reset(new core::PropertyMap());
    core::setProperty(*mapping, core::Property(fw::Status(), mapping_status::noFirmwareModule));

    if (hasInput(fw::FirmwareFile())) {
        source = 0;
    }
    if (hasInput(fw::FirmwareBinaryPayloads())) {
        source = 2;
    }

    if (source == 1) {
        std::vector<std::string> directories = moduleDirectoryList(
            core::getExecutablePath(), getStringList(inputProperties, fw::AdditionalModuleDirs()));
        std::shared_ptr<connections::dll::Connection> connection = setAttributesFromModule(directories, 0);
        if (getInt32Property(*mapping, fw::Status()) != static_cast<int32_t>(mapping_status::noFirmwareModule)) {
            for (const std::string& key : getStringList(*mapping, fw::Package())) {
                MORV_LOG(info) << "Reading firmware binary: " << key;
                core::Payload image = getTargetFirmwareFromModules(key, connection);
                MORV_LOG(info) << "FW Binary size = " << image.getSize();
                binaries.push_back(image);
            }
        }
        connection.reset();
    } else if (source == 0) {
        std::string path = core::getPropertyString(inputProperties, fw::FirmwareFile());
        MORV_LOG(info) << "Loading firmware binary from file: " << path;
        core::Payload image = core::readFile(path);
        if (image.getData() != nullptr) {
            MORV_LOG(debug) << "Successfully loaded firmware binary.";
            binaries.push_back(image);
        } else {
            MORV_LOG(debug) << "Failed to load firmware binary.";
        }
    } else {
        decodeHandedInImages();
    }
}

void FirmwareUpdate::decodeHandedInImages() {
    binaries.clear();
    auto entry = core::findProperty(inputProperties, fw::FirmwareBinaryPayloads().getKey());
    if (entry == inputProperties.end()) {
        return;
    }
    const core::Payload& value = entry->second.getValue();
    const uint8_t* bytes = value.getData();
    const uint32_t size = bytes ? value.getSize() : 0;
    uint32_t offset = 0;
    while (offset < size) {
        const uint32_t remaining = size - offset;
        if (remaining < 4) {
            binaries.push_back(core::Payload());
            return;
        }
        const uint32_t length = core::readLittleEndian32(bytes, offset);
        // Compared with what follows the length, so a huge length cannot
        // wrap the offset arithmetic.
        if (length > remaining - 4) {
            return;
        }
        // Each image is a part of the input's own bytes, not a copy.
        binaries.push_back(length == 0 ? core::Payload() : core::Payload(value, offset + 4, length));
        offset += 4 + length;
    }
}

core::Status FirmwareUpdate::canRun() {
    MORV_TRACE_SCOPE();
    core::Status result = core::status::completedSuccessfully();
    const int32_t mappingStatus = getInt32Property(*mapping, fw::Status());
    const core::PropertyMap& attributes = device->getProperties();
    // -1: the mapping holds no status.
    const MappingAnswer* answer = mappingStatus < 0 ? nullptr : answerFor(static_cast<uint64_t>(mappingStatus));

    if (!getBoolProperty(attributes, core::attributes::Vaxel())) {
        result = status::driveNotVaxelSsd();
    } else if (!core::getPropertyString(attributes, core::attributes::ErrorString()).empty()) {
        result = status::driveDisableLogicalState();
    } else if (getBoolProperty(attributes, core::attributes::RAID())) {
        result = status::cannotRunOnRaidVolume();
    } else if (answer != nullptr && answer->stopsUpdate) {
        result = answer->featureStatus();
    } else if (source == 0 && binaries.empty()) {
        result = status::failedLoadFirmware();
    } else if (source == 0 && binaries.front().getSize() > largestFirmwareFile) {
        result = status::providedFirmwareBinaryTooLarge();
    } else if (binaries.empty() && mappingStatus == static_cast<int32_t>(mapping_status::noFirmwareModule) &&
               !hasInput(fw::CommitAction()) && !hasInput(fw::FirmwareSlot())) {
        result = status::noFirmwareModuleFound();
    } else if (!sender) {
        result = core::status::commandSetNotSupported();
    } else {
        result = sender->canRun();
    }

    setStatusAndNotify(result);
    MORV_LOG(info) << "Status: " << result.toString();
    return result;
}

std::shared_ptr<connections::dll::Connection> FirmwareUpdate::setAttributesFromModule(
    const std::vector<std::string>& directories, uint8_t expectedModuleType) {
    MORV_TRACE_SCOPE();
    const std::string deviceDocument = core::xml::attributeDocumentText(device->getProperties());

    uint64_t bestDate = 0;
    bool oemSeen = false;
    std::shared_ptr<connections::dll::Connection> selected;

    for (const std::string& path : trustedModuleFiles(directories)) {
        examineModule(path, expectedModuleType, deviceDocument, bestDate, oemSeen, selected);
    }
    return selected;
}

bool FirmwareUpdate::examineModule(const std::string& path, uint8_t expectedModuleType,
                                   const std::string& deviceDocument, uint64_t& bestDate, bool& oemSeen,
                                   std::shared_ptr<connections::dll::Connection>& selected) {
    auto connection = std::make_shared<connections::dll::Connection>(path);
    connection->open();
    if (!connection->isOpen()) {
        return false;
    }
    auto configurationExport =
        reinterpret_cast<AttributeExport>(connection->loadFunction("GetFirmwareConfigurationAttributes"));
    auto mappingExport =
        reinterpret_cast<AttributeExport>(connection->loadFunction("GetTargetFirmwareMappingAttributes"));
    if (configurationExport == nullptr || mappingExport == nullptr) {
        return false;
    }
    MORV_LOG(debug) << "Found module: " << path;
    if (!selected) {
        core::setProperty(*mapping,
                          core::Property(fw::Status(), static_cast<int32_t>(mapping_status::currentFirmware)));
    }

    // A module's configuration cannot change while the tool runs: it is
    // asked once per module file in a run.
    const std::shared_ptr<const core::PropertyMap> configuration =
        core::RunScope::remember<std::shared_ptr<const core::PropertyMap>>(
            "module configuration " + path, [this, configurationExport]() {
                return std::shared_ptr<const core::PropertyMap>(
                    retrieveMappingAttributes(configurationExport, nullptr, 0));
            });
    auto moduleType = core::findProperty(*configuration, attributes::ModuleType().getKey());
    if (moduleType == configuration->end()) {
        return false;
    }
    const core::Payload& typeValue = moduleType->second.getValue();
    const uint8_t type = (typeValue.getData() && typeValue.getSize() > 0) ? typeValue.getData()[0] : 0;
    if (type != expectedModuleType) {
        return false;
    }
    const std::string audience = core::getPropertyString(*configuration, attributes::Audience());
    const std::string wantedAudience = core::getPropertyString(inputProperties, fw::TargetModuleAudience());
    if (!wantedAudience.empty() && wantedAudience != audience) {
        return false;
    }
    const uint64_t date =
        static_cast<uint32_t>(getUint64Property(*configuration, attributes::Date()) & 0xFFFFFFFFu);
    const bool matchesOem =
        core::strings::equals(audience, deviceText(*device, core::attributes::OEM()), true);
    if (matchesOem) {
        oemSeen = true;
    }

    std::unique_ptr<core::PropertyMap> moduleMapping = retrieveMappingAttributes(
        mappingExport, deviceDocument.c_str(), static_cast<uint32_t>(deviceDocument.size()));
    const uint64_t moduleStatus = getUint64Property(*moduleMapping, fw::Status());
    MORV_LOG(info) << "Temp FW Mapping Attribute Status = " << moduleStatus;

    if ((oemSeen && !matchesOem) || moduleStatus == mapping_status::currentFirmware || date <= bestDate) {
        return false;
    }
    mapping = std::move(moduleMapping);
    bestDate = date;
    selected = connection;
    MORV_LOG(info) << "Found module with build date: " << bestDate;
    MORV_LOG(info) << "Loaded firmware update mapping attributes: ";
    return true;
}

std::unique_ptr<core::PropertyMap> FirmwareUpdate::retrieveMappingAttributes(AttributeExport function,
                                                                             const char* input,
                                                                             uint32_t inputLength) {
    MORV_TRACE_SCOPE();
    core::Payload buffer(firstCallCapacity, moduleBufferAlignment);
    uint64_t size = buffer.getSize();
    int answer = function(input, inputLength, reinterpret_cast<char*>(buffer.getData()), &size);
    if (answer == exportNeedsLargerBuffer) {
        if (size <= largestAttributeDocument) {
            buffer = core::Payload(static_cast<uint32_t>(size), moduleBufferAlignment);
            // The module is told exactly what was allocated.
            size = buffer.getSize();
            answer = function(input, inputLength, reinterpret_cast<char*>(buffer.getData()), &size);
        } else {
            MORV_LOG(warning) << "A module asked for an attribute buffer of " << size << " bytes.";
        }
    }
    if (answer == 0 && buffer.getData() != nullptr) {
        const std::string text = core::strings::fromCharArray(reinterpret_cast<const char*>(buffer.getData()),
                                                              std::min<uint64_t>(size, buffer.getSize()));
        auto properties = std::make_unique<core::PropertyMap>();
        if (core::xml::readAttributeDocument(text, *properties)) {
            return properties;
        }
    }
    MORV_LOG(info) << "Failed to retrieve attributes from the module";
    return std::unique_ptr<core::PropertyMap>(new core::PropertyMap());
}

static core::Payload fetchImage(FirmwareUpdate::BinaryExport function, const std::string& key, ImageShelf& shelf);

core::Payload FirmwareUpdate::getTargetFirmwareFromModules(
    const std::string& key, const std::shared_ptr<connections::dll::Connection>& connection) {
    MORV_TRACE_SCOPE();
    if (!connection || !connection->isOpen()) {
        return core::Payload();
    }
    auto function = reinterpret_cast<BinaryExport>(connection->loadFunction("GetTargetFirmwareBinary"));
    if (function == nullptr) {
        return core::Payload();
    }
    // The module answers each key once in a run; without a run, the shelf
    // is this record's own and every record asks.
    std::shared_ptr<ImageShelf> shelf = ImageShelf::ofThisRun();
    std::lock_guard<std::mutex> lock(shelf->mutex);
    const std::string module = connection->getPath();
    if (const core::Payload* image = shelf->fetched(module, key)) {
        MORV_LOG(info) << "Firmware binary already retrieved in this run. " << image->getSize() << " bytes.";
        return *image;
    }
    return shelf->remember(module, key, fetchImage(function, key, *shelf));
}

// One image from the module, written into the shelf's buffer when it does
// not fit the first one.
static core::Payload fetchImage(FirmwareUpdate::BinaryExport function, const std::string& key, ImageShelf& shelf) {
    // The first call offers a real buffer, so an image that fits in it is
    // not lost to a size query.
    core::Payload image(firstCallCapacity, moduleBufferAlignment);
    uint32_t size = image.getSize();
    int answer = function(key.c_str(), static_cast<uint32_t>(key.size()), image.getData(), &size);
    if (answer == exportNeedsLargerBuffer) {
        const uint32_t offered = size;
        uint8_t* scratch = shelf.scratch(offered);
        if (scratch == nullptr) {
            return core::Payload();
        }
        answer = function(key.c_str(), static_cast<uint32_t>(key.size()), scratch, &size);
        if (answer != 0) {
            return core::Payload();
        }
        MORV_LOG(info) << "Retrieved firmware binary. " << size << " bytes.";
        // A module that claims more than it was offered wrote no more.
        return size == 0 ? core::Payload() : shelf.keep(std::min(size, offered));
    }
    if (answer != 0) {
        return core::Payload();
    }
    MORV_LOG(info) << "Retrieved firmware binary. " << size << " bytes.";
    if (size == 0) {
        return core::Payload();
    }
    // A module that claims more than it was offered wrote no more.
    return core::Payload(image, 0, std::min(size, image.getSize()));
}

core::Status FirmwareUpdate::updateFirmware() {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (!isSuccess(result)) {
        setStatusAndNotify(result);
        return result;
    }
    MORV_LOG(info) << "Retrieving firmware data.";

    if (binaries.empty()) {
        if (catalog::quirksOf(device->getProperties()).has(catalog::Quirk::ppidOnlyUpdate) &&
            core::hasProperty(*mapping, fw::PPID())) {
            MORV_LOG(error) << "Gisor PPID binary check bypass.";
        } else {
            MORV_LOG(error) << "Failed to get the firmware data.";
            result = status::failedReadingFeatureFile();
        }
    }

    const uint32_t count = static_cast<uint32_t>(binaries.size());
    for (uint32_t index = 0; index < count; ++index) {
        const uint32_t base = 5 + 100 * index;
        reportProgress(static_cast<uint8_t>(base / count));
        sender->setFirmwareBinary(binaries[index]);
        const core::Device::TimeoutMap timeouts = device->getTimeouts();
        const std::string before = deviceText(*device, core::attributes::Firmware());
        device->setTimeout(sendTimeoutSeconds);
        result = sender->sendFirmware();
        device->setTimeouts(timeouts);
        MORV_LOG(info) << "Finished sending data.";
        reportProgress(static_cast<uint8_t>((base + 85) / count));
        MORV_LOG(debug) << "Re-identifying the drive.";
        device->identify();
        reportProgress(static_cast<uint8_t>((base + 88) / count));
        const std::string after = deviceText(*device, core::attributes::Firmware());

        // The product's own rule: on these revisions its drives are left without a reset.
        const bool productNoReset =
            catalog::quirksOf(device->getProperties()).has(catalog::Quirk::noResetAfterUpdate) &&
            listed(after, std::begin(noResetRevisions), std::end(noResetRevisions));
        if (result == status::firmwareUpdateSuccessfulReboot() && sender->resetSkipped() && !productNoReset &&
            runsNewRevision(before, after)) {
            // Not reset, yet the drive already runs the image it was given.
            MORV_LOG(info) << "No reset performed on drive; it reports the new revision " << after;
            result = core::status::completedSuccessfully();
        }
        if (result == status::firmwareUpdateSuccessfulReboot()) {
            MORV_LOG(info) << "No reset performed on drive.";
            if (productNoReset) {
                result.setMessage(
                    "No reset performed after firmware update. Please perform hard reboot as soon as possible to "
                    "avoid risk of degrading the drive!");
            }
            result.setCode(0);
            result.setCategory(0);
            break;
        }

        // A drive the sender has just reset runs the image it was given, or
        // it did not take it: its revision must have changed.
        const bool unchangedAfterReset = isSuccess(result) && sender->resetAfterCommit() && after == before;
        if (unchangedAfterReset) {
            MORV_LOG(error) << "Firmware revision unchanged after the reset: " << after;
        }
        const bool passed =
            !unchangedAfterReset && (isSuccess(result) || (before.size() == after.size() && before != after));
        if (!passed) {
            MORV_LOG(error) << "Failed to update the firmware.";
            if (getBoolProperty(device->getProperties(), core::attributes::SecurityEnabled())) {
                result = status::firmwareUpdateBlockedByAtaSecurity();
            } else if (result != status::resetFailedAfterFirmwareActivate()) {
                result = status::firmwareUpdateFailed();
            }
            break;
        }

        MORV_LOG(info) << "Passed.";
        reportProgress(static_cast<uint8_t>((base + 95) / count));
        result = core::status::completedSuccessfully();
        if (core::strings::equals(getOS(), core::operatingSystems::SUSE, true)) {
            if (listed(after, std::begin(twoStepRevisions), std::end(twoStepRevisions)) &&
                catalog::quirksOf(device->getProperties()).has(catalog::Quirk::twoStepRevisions)) {
                result.setMessage(
                    "This is a 2-Step firmware update. Please IMMEDIATELY perform a reboot and run firmware update "
                    "AGAIN to avoid complications to the drive!");
            }
        } else {
            result.setMessage("Firmware updated successfully. Please reboot the system.");
        }
        if (getBoolProperty(device->getProperties(), core::attributes::KPMeNVMeRAID())) {
            MORV_LOG(info) << "Drive is on KPMe NVMe RAID. Stopping other updates.";
            std::vector<std::string> package = getStringList(*mapping, fw::Package());
            if (package.size() >= 2) {
                core::setProperty(*mapping, core::Property(fw::Destination(), package.front()));
            }
            break;
        }
    }

    if (isSuccess(result)) {
        updatePPID(result);
    }
    reportProgress(100);
    if (isSuccess(result) && core::hasProperty(*mapping, fw::CustomMessage())) {
        result.setMessage(core::getPropertyString(*mapping, fw::CustomMessage()));
    }
    setStatusAndNotify(result);
    return result;
}

void FirmwareUpdate::updatePPID(core::Status& result) {
    std::string wanted;
    if (core::hasProperty(*mapping, fw::PPID())) {
        wanted = core::getPropertyString(*mapping, fw::PPID());
    } else if (hasInput(fw::PPID())) {
        wanted = core::getPropertyString(inputProperties, fw::PPID());
    } else {
        return;
    }
    ppid::PPID feature(device);
    std::string current;
    core::Status kept = feature.getPPID(current);
    MORV_LOG(info) << "PPID from device = " << current;
    MORV_LOG(info) << "PPID from mapping = " << wanted;
    if (isSuccess(kept) && wanted.size() <= current.size()) {
        kept = feature.setPPID(current.substr(0, current.size() - wanted.size()) + wanted);
    }
    if (!isSuccess(kept)) {
        result = status::failedSetPpid();
    }
}

bool FirmwareUpdate::runsNewRevision(const std::string& before, const std::string& after) const {
    const std::string target = core::getPropertyString(*mapping, fw::Destination());
    if (target.empty()) {
        // An image from a file names no revision: any other one is new.
        return !after.empty() && after != before;
    }
    return core::strings::equals(after, target, true);
}

core::Status FirmwareUpdate::getUpdateStatus() {
    if (!mapping) {
        return status::firmwareUpToDate();
    }
    const uint64_t mappingStatus = getUint64Property(*mapping, fw::Status());
    const MappingAnswer* answer = answerFor(mappingStatus);
    // A firmware file stands in for the module that was not found.
    if (answer == nullptr || !answer->reported ||
        (mappingStatus == mapping_status::noFirmwareModule &&
         !core::getPropertyString(inputProperties, fw::FirmwareFile()).empty())) {
        return status::firmwareUpToDate();
    }
    return answer->featureStatus();
}

core::PropertyMap& FirmwareUpdate::getMappingAttributes() { return *mapping; }

core::Status FirmwareUpdate::activateFirmware() {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (isSuccess(result) && !hasInput(fw::CommitAction())) {
        result = sender->setCommitAction(2);
    }
    if (isSuccess(result)) {
        result = sender->activateFirmware();
    }
    return result;
}

bool FirmwareUpdate::hasInput(const core::Property& definition) const {
    return core::hasProperty(inputProperties, definition);
}

int32_t FirmwareUpdate::getInt32Property(const core::PropertyMap& map, const core::Property& definition) {
    auto entry = core::findProperty(map, definition.getKey());
    if (entry == map.end() || entry->second.getSize() == 0 || entry->second.getValue().getData() == nullptr) {
        return -1;
    }
    const core::Payload& value = entry->second.getValue();
    uint32_t number = 0;
    std::memcpy(&number, value.getData(), std::min<uint32_t>(value.getSize(), sizeof number));
    return static_cast<int32_t>(number);
}

uint64_t FirmwareUpdate::getUint64Property(const core::PropertyMap& map, const core::Property& definition) {
    auto entry = core::findProperty(map, definition.getKey());
    if (entry == map.end()) {
        return 0;
    }
    return entry->second.getUint64();
}

std::vector<std::string> FirmwareUpdate::getStringList(const core::PropertyMap& map,
                                                       const core::Property& definition) {
    auto entry = core::findProperty(map, definition.getKey());
    if (entry == map.end() || entry->second.getSize() == 0 || entry->second.getValue().getData() == nullptr) {
        return {};
    }
    const core::Payload& value = entry->second.getValue();
    const std::string text(reinterpret_cast<const char*>(value.getData()), value.getSize() - 1);
    if (text.empty()) {
        return {};
    }
    return core::strings::split(text, "~");
}

}  // namespace firmware_update
}  // namespace features
}  // namespace morv
