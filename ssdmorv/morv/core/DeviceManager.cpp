/*
 * Turns the registered finders into one sorted, numbered device list and then answers lookups on
 * it. scan() rebuilds the list from nothing: the finders append to one vector, the extensions
 * rework it, and what is left is sorted, identified if asked for, numbered and logged. Lookups
 * read the attributes stored on the devices and not their vector positions, so an Index is current
 * only once scan() or renumber() has written it. GetDevice() chooses a find function by the
 * identifier's key; these walk the list from the front and give an empty pointer when nothing
 * fits.
 */
#include "morv/core/DeviceManager.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "morv/core/DeviceAttributes.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Memory.h"
#include "morv/core/Strings.h"
#include "morv/core/XmlElement.h"

namespace morv {
namespace core {

namespace {

// A 32-bit number attribute (Index, SCSIPortNumber): -1 when absent or empty,
// else the first bytes (at most four), little-endian, missing high bytes 0.
int32_t numberAttribute(const Device& device, const Property& definition) {
    const PropertyMap& map = device.getProperties();
    auto found = findProperty(map, definition.getKey());
    if (found == map.end() || found->second.getSize() == 0) {
        return -1;
    }
    const Payload& value = found->second.getValue();
    uint32_t count = std::min<uint32_t>(value.getSize(), 4);
    uint32_t number = 0;
    for (uint32_t i = 0; i < count; ++i) {
        // Bytes 2C 01 give 0x2C plus 0x01 << 8, which is 300. The cast keeps the shift by 24
        // unsigned; without it a byte of 0x80 or more would run into the sign bit of int.
        number |= static_cast<uint32_t>(*value.at(i)) << (8 * i);
    }
    return static_cast<int32_t>(number);
}

// Set means a first byte of exactly 1; an absent or empty attribute reads as false, and so does a
// first byte of 2.
bool flagAttribute(const Device& device, const Property& definition) {
    const PropertyMap& map = device.getProperties();
    auto found = findProperty(map, definition.getKey());
    return found != map.end() && found->second.getSize() > 0 && *found->second.getValue().at(0) == 1;
}

std::string textAttribute(const Device& device, const Property& definition) {
    return getPropertyString(device.getProperties(), definition);
}

}  // namespace

std::string getPropertyString(const PropertyMap& map, const Property& definition) {
    auto found = findProperty(map, definition.getKey());
    if (found == map.end() || found->second.getSize() == 0) {
        return std::string();
    }
    const Payload& value = found->second.getValue();
    // The last byte is dropped without looking at it, so values must be stored with their
    // terminator: the five bytes of "disk" and its zero give "disk". The size check above keeps
    // size - 1 from wrapping around on an empty value.
    return std::string(reinterpret_cast<const char*>(value.getData()), value.getSize() - 1);
}

// Identification starts switched off, so scan() calls identify() only after
// setIdentifyDevices(true).
DeviceManager::DeviceManager() : identifyDevices(false) {}

DeviceManager::~DeviceManager() = default;

void DeviceManager::setIdentifyDevices(bool identifyDevices) {
    this->identifyDevices = identifyDevices;
}

void DeviceManager::addDeviceFinder(const DeviceFinder& finder) {
    std::string name = finder.getName();
    auto known = std::find_if(deviceFinders.begin(), deviceFinders.end(),
                              [&](const auto& entry) { return entry->getName() == name; });
    if (known != deviceFinders.end()) {
        // Erasing one match is enough as long as finders enter through this method, which keeps
        // their names unique. getDeviceFinders() hands out the list itself, so code that edits it
        // must keep that rule.
        deviceFinders.erase(known);
    }
    deviceFinders.push_back(std::shared_ptr<DeviceFinder>(finder.clone()));
}

void DeviceManager::addDeviceFinderExtension(const DeviceFinderExtension& extension) {
    std::string name = extension.getName();
    auto known =
        std::find_if(deviceFinderExtensions.begin(), deviceFinderExtensions.end(),
                     [&](const auto& entry) { return entry->getName() == name; });
    if (known != deviceFinderExtensions.end()) {
        deviceFinderExtensions.erase(known);
    }
    deviceFinderExtensions.push_back(std::shared_ptr<DeviceFinderExtension>(extension.clone()));
}

void DeviceManager::addProductIdentifier(const ProductIdentifier& identifier) {
    // Identifiers have no replace-by-name rule: adding the same one twice keeps two entries.
    // Finders and extensions receive the list from the next scan().
    productIdentifiers.push_back(std::shared_ptr<ProductIdentifier>(identifier.clone()));
}

void DeviceManager::removeDeviceFinder(const DeviceFinder& finder) {
    std::string name = finder.getName();
    // Unlike addDeviceFinder(), this sweeps the whole list, so duplicates put in through
    // getDeviceFinders() go as well. The argument serves only for its name and need not be the
    // registered object.
    deviceFinders.erase(std::remove_if(deviceFinders.begin(), deviceFinders.end(),
                                       [&](const auto& entry) { return entry->getName() == name; }),
                        deviceFinders.end());
}

// The caller gets the list itself, and edits made through it are not followed by a renumbering.
DeviceManager::DeviceList& DeviceManager::getDevices() { return devices; }

std::vector<std::shared_ptr<DeviceFinder>>& DeviceManager::getDeviceFinders() {
    return deviceFinders;
}

std::vector<std::shared_ptr<DeviceFinderExtension>>& DeviceManager::getDeviceFinderExtensions() {
    return deviceFinderExtensions;
}

// The result is the registered object and not a copy, so changes made through it affect the next
// scan. Its identifier list is the exception, because scan() overwrites that.
std::shared_ptr<DeviceFinder> DeviceManager::getDeviceFinder(const std::string& name) const {
    for (const auto& finder : deviceFinders) {
        if (finder->getName() == name) {
            return finder;
        }
    }
    return nullptr;
}

std::shared_ptr<DeviceFinderExtension> DeviceManager::getDeviceFinderExtension(
    const std::string& name) const {
    for (const auto& extension : deviceFinderExtensions) {
        if (extension->getName() == name) {
            return extension;
        }
    }
    return nullptr;
}

void DeviceManager::addDevice(const Device& device) {
    devices.push_back(std::make_shared<Device>(device));
}

// Makes Index equal to the list position again. After the middle one of devices 0, 1 and 2 is
// removed, the former 2 becomes 1, so an Index kept from before a removal may name another device.
void DeviceManager::renumber() {
    for (std::size_t position = 0; position < devices.size(); ++position) {
        devices[position]->setProperty(
            Property(attributes::Index(), static_cast<int32_t>(position)));
    }
}

bool DeviceManager::removeDevice(int32_t index) {
    // The match is on the stored Index and not on the position, because the two can differ after
    // addDevice() or an edit through getDevices().
    auto match = std::find_if(devices.begin(), devices.end(), [&](const auto& device) {
        return numberAttribute(*device, attributes::Index()) == index;
    });
    bool removed = match != devices.end();
    if (removed) {
        devices.erase(match);
    }
    // Runs even when nothing matched, so a failed removal still numbers devices that addDevice()
    // appended.
    renumber();
    return removed;
}

bool DeviceManager::removeDevice(const std::shared_ptr<Device>& device) {
    // Compares the pointers, so only the very object held in the list matches, not a copy with
    // equal attributes.
    auto match = std::find(devices.begin(), devices.end(), device);
    bool removed = match != devices.end();
    if (removed) {
        devices.erase(match);
    }
    renumber();
    return removed;
}

std::shared_ptr<Device> DeviceManager::identifyThroughAnyRoute(const std::shared_ptr<Device>& device) {
    device->identify();
    // The presence of a model number is the sign that the drive answered; the return value of
    // identify() is not used.
    if (device->hasProperty(attributes::ModelNumber())) {
        return device;
    }
    const std::string path = textAttribute(*device, attributes::DevicePath());
    for (const std::shared_ptr<Device>& other : device->getAlternatives()) {
        const std::string otherPath = textAttribute(*other, attributes::DevicePath());
        MORV_LOG(info) << path << " did not answer its identification; trying " << otherPath
                       << ", another route to the same drive";
        other->identify();
        if (other->hasProperty(attributes::ModelNumber())) {
            // Returning copies the shared pointer, which keeps this alternative alive when the
            // caller drops the first device along with its list of alternatives.
            return other;
        }
    }
    return device;
}

bool DeviceManager::compareDevices(const std::shared_ptr<Device>& a,
                                   const std::shared_ptr<Device>& b) {
    bool aMember = flagAttribute(*a, attributes::RAIDMember());
    bool bMember = flagAttribute(*b, attributes::RAIDMember());
    // Membership decides alone when it differs, so a non-member at /dev/sdb comes before a member
    // at /dev/sda. Otherwise the paths decide, byte by byte: /dev/nvme10n1 comes before
    // /dev/nvme2n1 because '1' is less than '2'. Equal devices give false both ways, as std::sort
    // requires.
    if (aMember != bMember) {
        return !aMember;
    }
    // std::string compares its bytes as unsigned char.
    return textAttribute(*a, attributes::DevicePath()) < textAttribute(*b, attributes::DevicePath());
}

void DeviceManager::scan() {
    // Devices that callers still hold live on through their shared pointers but no longer belong
    // to the list.
    devices.clear();
    // Entries have a single owner during discovery, so an extension can remove or replace them
    // freely; they become shared only once all extensions have run.
    std::vector<std::unique_ptr<Device>> found;

    for (const auto& finder : deviceFinders) {
        MORV_LOG(info) << "Calling device finder: " << finder->getName();
        // Assigned at every scan, so identifiers added after the finder was registered reach it
        // too. Anything put into the finder's own list beforehand is lost.
        finder->getProductIdentifiers() = productIdentifiers;
        finder->scan(found);
    }

    // This reorders the registered list itself. std::sort does not keep the order of equal
    // elements, so extensions with the same priority must not depend on each other's order.
    std::sort(deviceFinderExtensions.begin(), deviceFinderExtensions.end(),
              [](const auto& a, const auto& b) { return a->getPriority() < b->getPriority(); });
    for (const auto& extension : deviceFinderExtensions) {
        MORV_LOG(info) << "Calling device finder extension: " << extension->getName();
        extension->getProductIdentifiers() = productIdentifiers;
        extension->scan(found);
    }

    for (auto& device : found) {
        // An extension may leave an empty pointer behind, for example by moving a device out. Such
        // entries are dropped here because the sort and the loop below dereference each one.
        if (device) {
            devices.push_back(std::shared_ptr<Device>(std::move(device)));
        }
    }
    found.clear();

    // Sorting precedes identification, so an alternative chosen below takes over the place of the
    // device it replaces, even if its own path would sort elsewhere.
    std::sort(devices.begin(), devices.end(), &DeviceManager::compareDevices);

    for (std::size_t position = 0; position < devices.size(); ++position) {
        if (identifyDevices) {
            devices[position] = identifyThroughAnyRoute(devices[position]);
        }
        // Taken only after a possible replacement, so that the Index and the log records belong to
        // the device that stays in the list.
        Device& device = *devices[position];
        // The other routes were only needed to identify the drive; their
        // nodes close here.
        device.getAlternatives().clear();
        device.setProperty(Property(attributes::Index(), static_cast<int32_t>(position)));
        describe(device, position);
    }
}

void DeviceManager::describe(const Device& device, std::size_t position) const {
    // Records carry the function name of the scan that writes them.
    const char* const scanFunction = "scan";
    auto record = [&](const std::string& text) {
        // The stream is written only while the statement is active, but the caller has built the
        // text by then either way.
        for (global_logging::LogStatement statement(__FILE__, __LINE__, scanFunction,
                                                    global_logging::severity::info);
             statement.isActive(); statement.finish()) {
            statement.stream() << text;
        }
    };
    record("Device " + std::to_string(position));
    for (const auto& entry : device.getProperties()) {
        record(entry.second.getDisplayName() + " = " + entry.second.toString());
    }
    for (const PropertyMap& partition : device.getPartitions()) {
        // A partition without a Path still gets its record, with nothing after the colon.
        record("Partition: " + getPropertyString(partition, attributes::Path()));
    }
    for (const auto& binding : device.getCommandSets()) {
        record("Command Set = " + binding.first + " supported by Command Path = " + binding.second);
    }
    for (const auto& path : device.getCommandPaths()) {
        record("Command Path: " + path.first);
    }
}

std::shared_ptr<Device> DeviceManager::GetDevice(const Property& identifier) const {
    std::string key = identifier.getKey();
    const Payload& value = identifier.getValue();
    // Same rule as in getPropertyString(): the last byte is dropped as the terminator, and an
    // empty value gives the empty text instead of a size of minus one.
    std::string text = value.getSize() == 0
                           ? std::string()
                           : std::string(reinterpret_cast<const char*>(value.getData()),
                                         value.getSize() - 1);

    if (key == xml::identifiers::Index) {
        // Text that is not a number ends the lookup here, so it is not converted and mistaken for
        // some index.
        if (!strings::isNumber(text)) {
            return nullptr;
        }
        return findDeviceByIndex(static_cast<int32_t>(strings::toInt64(text)));
    }
    if (key == xml::identifiers::SerialNumber) {
        return findDeviceBySerialNumber(text);
    }
    if (key == xml::identifiers::CSMIIdentifier) {
        // The text has the form port,address, the address in hexadecimal without a prefix, since
        // "0x" is added below.
        std::vector<std::string> parts = strings::split(text, ",");
        if (parts.size() != 2) {
            MORV_LOG(debug)
                << "Failed to split passed in CSMI string into the two recognized identifiers";
            return nullptr;
        }
        int32_t port = static_cast<int32_t>(strings::toInt64(parts[0]));
        // The address is written with its highest byte first, and its bytes are reversed to the
        // order in which the stored attribute is compared: 5000C50012345678 becomes
        // 0x7856341200C50050.
        uint64_t address = swapBytes64(strings::hexToUint64("0x" + parts[1]));
        return findDeviceByCsmiIdentifier(port, address);
    }
    if (key == xml::identifiers::DriveId) {
        return findDeviceByDriveId(text);
    }
    if (key == xml::identifiers::DriveLetter) {
        return findDeviceByDriveLetter(text);
    }
    if (key == xml::identifiers::Path) {
        return findDeviceByPath(text);
    }
    // An unknown key gives the same empty result as a search without a match.
    return nullptr;
}

// Reads the attribute instead of using index as a position, so it stays right when the list was
// reordered through getDevices(). A device without an Index counts as -1.
std::shared_ptr<Device> DeviceManager::findDeviceByIndex(int32_t index) const {
    for (const auto& device : devices) {
        if (numberAttribute(*device, attributes::Index()) == index) {
            return device;
        }
    }
    return nullptr;
}

std::shared_ptr<Device> DeviceManager::findDeviceBySerialNumber(
    const std::string& serialNumber) const {
    for (const auto& device : devices) {
        if (strings::equals(textAttribute(*device, attributes::SerialNumber()), serialNumber, true)) {
            return device;
        }
    }
    return nullptr;
}

std::shared_ptr<Device> DeviceManager::findDeviceByPath(const std::string& path) const {
    for (const auto& device : devices) {
        if (strings::equals(textAttribute(*device, attributes::DevicePath()), path, true)) {
            return device;
        }
    }
    return nullptr;
}

// Despite its parameter's use for drive letters, the text must equal a partition's Path attribute
// byte for byte.
std::shared_ptr<Device> DeviceManager::findDeviceByDriveLetter(
    const std::string& partitionPath) const {
    for (const auto& device : devices) {
        for (const PropertyMap& partition : device->getPartitions()) {
            if (getPropertyString(partition, attributes::Path()) == partitionPath) {
                return device;
            }
        }
    }
    return nullptr;
}

// Brings an interface path or a plain identifier into the form of the PNPString attribute. With
// the prefix, \\?\ide#disk#abc#{guid} becomes \\?\ide\disk\abc\{guid}, then ide\disk\abc\{guid},
// then ide\disk\abc, and finally IDE\DISK\ABC. Text without the prefix is only put into upper
// case.
std::shared_ptr<Device> DeviceManager::findDeviceByDriveId(const std::string& driveId) const {
    std::string text = driveId;
    if (strings::contains(text, "\\\\?\\", true)) {
        std::replace(text.begin(), text.end(), '#', '\\');
        // Four characters are the bare prefix, which leaves nothing to search for.
        if (text.size() <= 4) {
            return nullptr;
        }
        text.erase(0, 4);
        // "ide\disk\abc\{guid}" keeps "ide\disk\abc".
        std::size_t brace = text.find('{');
        // The check for brace > 0 protects brace - 1, which also removes the backslash in front of
        // the brace.
        if (brace != std::string::npos && brace > 0) {
            text.erase(brace - 1);
        }
    } else if (text.size() <= 4) {
        return nullptr;
    }
    for (char& c : text) {
        // std::toupper is undefined for negative values other than EOF, so a plain char above 127
        // has to pass through unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    for (const auto& device : devices) {
        // Only the searched text was changed to upper case; the stored attribute is compared as it
        // stands.
        if (textAttribute(*device, attributes::PNPString()) == text) {
            return device;
        }
    }
    return nullptr;
}

std::shared_ptr<Device> DeviceManager::findDeviceByCsmiIdentifier(int32_t portNumber,
                                                                  uint64_t sasAddress) const {
    for (const auto& device : devices) {
        if (!flagAttribute(*device, attributes::CSMI()) ||
            numberAttribute(*device, attributes::SCSIPortNumber()) != portNumber) {
            continue;
        }
        const PropertyMap& map = device->getProperties();
        auto address = findProperty(map, attributes::SASAddress().getKey());
        // The address must be exactly eight bytes before it is read as a 64-bit number; a device
        // with any other length is passed over.
        if (address == map.end() || address->second.getSize() != 8) {
            continue;
        }
        // Direct callers must pass the address in the byte order that GetDevice() produces with
        // swapBytes64().
        if (address->second.getUint64() == sasAddress) {
            return device;
        }
    }
    return nullptr;
}

std::shared_ptr<Device> DeviceManager::findDeviceByPartitionPathAndSerialNumber(
    const std::string& partitionPath, const std::string& serialNumber) const {
    for (const auto& device : devices) {
        if (!strings::equals(textAttribute(*device, attributes::SerialNumber()), serialNumber,
                             true)) {
            continue;
        }
        for (const PropertyMap& partition : device->getPartitions()) {
            if (getPropertyString(partition, attributes::Path()) == partitionPath) {
                return device;
            }
        }
        // The first device with this serial number decides: when it has no such partition the
        // search ends, and later devices with the same number are not tried.
        return nullptr;
    }
    return nullptr;
}

}  // namespace core
}  // namespace morv
