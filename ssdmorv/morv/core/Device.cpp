/*
 * Routes each command to a path and keeps what is known about one device. Two maps work together:
 * commandSets gives the path name for a command set, and commandPaths gives the shared path object
 * for that name, so several command sets can share one path and its time-out. A send hands the
 * property map to the path and then pushes the record onto the history. identify() runs the
 * registered identifiers on the device and derives its status and size from the properties, so
 * identifiers must be added before it is called.
 */
#include "morv/core/Device.h"

#include "morv/core/Command.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"

namespace morv {
namespace core {

namespace {

constexpr int64_t nanosecondsPerSecond = 1000000000LL;
// What getTimeout() answers for a command set without a usable path; the nanosecond variant
// answers 0 in that case.
constexpr int64_t unboundTimeoutSeconds = 60;

// An absent key and an empty value both give false, and so does a first byte such as 2. The size
// is tested first because an empty value has no byte to read.
bool firstByteIsOne(const PropertyMap& map, const std::string& key) {
    auto found = findProperty(map, key);
    if (found == map.end()) {
        return false;
    }
    const Payload& value = found->second.getValue();
    return value.getSize() > 0 && *value.at(0) == 1;
}

// Up to the first eight bytes, little-endian; 0 when absent or empty.
uint64_t unsignedValue(const PropertyMap& map, const std::string& key) {
    auto found = findProperty(map, key);
    if (found == map.end()) {
        return 0;
    }
    return found->second.getUint64();
}

}  // namespace

Device::Device() = default;

Device::Device(const Device& other) : Device() { *this = other; }

// Paths, identifiers and alternatives stay shared with the source, so a time-out set through the
// copy also changes the source's paths. Child devices are copied in depth instead, each through
// the copy constructor.
Device& Device::operator=(const Device& other) {
    if (this == &other) {
        return *this;
    }
    properties = other.properties;
    commandPaths = other.commandPaths;
    commandSets = other.commandSets;
    protocolIdentifiers = other.protocolIdentifiers;
    productIdentifiers = other.productIdentifiers;
    partitions = other.partitions;
    commandHistory = other.commandHistory;
    alternatives = other.alternatives;
    // Copy the source's children before letting ours go: the source may be
    // one of them.
    std::vector<std::shared_ptr<Device>> sourceChildren = other.childDevices;
    // If the source was one of our children, this may destroy it, so nothing may be read from
    // other after this line.
    childDevices.clear();
    for (const auto& child : sourceChildren) {
        addChildDevice(*child);
    }
    return *this;
}

Device::~Device() = default;

bool Device::supportsCommandSet(const std::string& commandSet) const {
    return commandSets.count(commandSet) > 0;
}

CommandResult Device::sendCommand(const Command& command) {
    return sendCommand(command, Payload());
}

// Null has two causes: the command set has no binding, or it is bound to a name under which no
// path is registered. setCommandSet() does not check the name, so a binding may be made before its
// path is added.
std::shared_ptr<CommandPath> Device::boundPath(const std::string& commandSet) const {
    auto binding = commandSets.find(commandSet);
    if (binding == commandSets.end()) {
        return nullptr;
    }
    auto path = commandPaths.find(binding->second);
    if (path == commandPaths.end()) {
        return nullptr;
    }
    return path->second;
}

CommandResult Device::sendCommand(const Command& command, const Payload& payload) {
    std::shared_ptr<CommandPath> path = boundPath(command.getCommandSet());
    // The path's record is taken over as it is, not copied.
    CommandResult record = path ? path->sendCommand(command, payload, properties) : CommandResult();
    if (!path) {
        record.setCommand(command);
        record.setInputPayload(payload);
        record.setStatus(status::commandSetNotSupported());
    } else {
        record.setCommandPath(*path);
        // The flag is read after the send, so a change the path made to the properties during the
        // call already counts for this record.
        static const std::string quietXmlKey = attributes::CommandResultQuietXml().getKey();
        record.setQuietXml(firstByteIsOne(properties, quietXmlKey));
    }
    // Commands without a path enter the history too, carrying their command, input and refusal
    // status.
    commandHistory.push(record);
    return record;
}

PropertyMap& Device::getProperties() { return properties; }

const PropertyMap& Device::getProperties() const { return properties; }

void Device::setProperties(const PropertyMap& properties) { this->properties = properties; }

void Device::setProperty(const Property& property) { core::setProperty(properties, property); }

bool Device::hasProperty(const Property& definition) const {
    return core::hasProperty(properties, definition);
}

// When the property is absent the definition itself comes back, so its value serves as the
// default; hasProperty() tells the two cases apart.
Property Device::getProperty(const Property& definition) const {
    auto found = findProperty(properties, definition.getKey());
    return found == properties.end() ? definition : found->second;
}

void Device::removeProperty(const Property& definition) {
    erasePropertyIgnoreCase(properties, definition);
}

// A path with an already registered name replaces the earlier one. Command sets bound to that name
// then use the new path, since a binding holds only the name.
void Device::addCommandPath(const std::shared_ptr<CommandPath>& commandPath) {
    if (commandPath) {
        commandPaths[commandPath->getName()] = commandPath;
    }
}

std::shared_ptr<CommandPath> Device::getCommandPath(const std::string& name) const {
    auto found = commandPaths.find(name);
    return found == commandPaths.end() ? nullptr : found->second;
}

Device::CommandPathMap& Device::getCommandPaths() { return commandPaths; }

const Device::CommandPathMap& Device::getCommandPaths() const { return commandPaths; }

void Device::setCommandSet(const std::string& commandSet, const std::string& commandPathName) {
    commandSets[commandSet] = commandPathName;
}

void Device::removeCommandSet(const std::string& commandSet) { commandSets.erase(commandSet); }

Device::CommandSetMap& Device::getCommandSets() { return commandSets; }

const Device::CommandSetMap& Device::getCommandSets() const { return commandSets; }

void Device::addProtocolIdentifier(const ProtocolIdentifier& identifier) {
    protocolIdentifiers.push_back(std::shared_ptr<ProtocolIdentifier>(identifier.clone()));
}

std::vector<std::shared_ptr<ProtocolIdentifier>>& Device::getProtocolIdentifiers() {
    return protocolIdentifiers;
}

void Device::addProductIdentifier(const ProductIdentifier& identifier) {
    productIdentifiers.push_back(std::shared_ptr<ProductIdentifier>(identifier.clone()));
}

std::vector<std::shared_ptr<ProductIdentifier>>& Device::getProductIdentifiers() {
    return productIdentifiers;
}

// Stores a copy, so later changes to the argument do not reach the child.
void Device::addChildDevice(const Device& device) {
    childDevices.push_back(std::make_shared<Device>(device));
}

std::vector<std::shared_ptr<Device>>& Device::getChildDevices() { return childDevices; }

void Device::addAlternative(const std::shared_ptr<Device>& device) {
    // Alternatives are shared, not copied. The device itself is refused because an object holding
    // a shared pointer to itself would not be freed.
    if (device && device.get() != this) {
        alternatives.push_back(device);
    }
}

std::vector<std::shared_ptr<Device>>& Device::getAlternatives() { return alternatives; }

void Device::addPartition(const PropertyMap& partition) { partitions.push_back(partition); }

std::vector<PropertyMap>& Device::getPartitions() { return partitions; }

const std::vector<PropertyMap>& Device::getPartitions() const { return partitions; }

CommandHistory& Device::getCommandHistory() { return commandHistory; }

const CommandHistory& Device::getCommandHistory() const { return commandHistory; }

void Device::setCommandHistorySize(int32_t size) { commandHistory.setCapacity(size); }

void Device::setTimeout(int32_t seconds) {
    // The product is formed in 64 bits: 3 seconds already give 3000000000 ns, more than int32_t
    // holds.
    setTimeoutNanoseconds(static_cast<int64_t>(seconds) * nanosecondsPerSecond);
}

void Device::setTimeoutNanoseconds(int64_t nanoseconds) {
    for (auto& entry : commandPaths) {
        // The argument's type picks the unit: int64_t selects the nanosecond overload of the path,
        // uint32_t the one in seconds.
        entry.second->setTimeout(nanoseconds);
    }
}

void Device::setTimeout(uint32_t seconds, const std::string& commandSet) {
    if (std::shared_ptr<CommandPath> path = boundPath(commandSet)) {
        path->setTimeout(seconds);
    }
}

int64_t Device::getTimeout(const std::string& commandSet) const {
    std::shared_ptr<CommandPath> path = boundPath(commandSet);
    return path ? path->getTimeoutSeconds() : unboundTimeoutSeconds;
}

int64_t Device::getTimeoutNanoseconds(const std::string& commandSet) const {
    std::shared_ptr<CommandPath> path = boundPath(commandSet);
    return path ? path->getTimeout() : 0;
}

Device::TimeoutMap Device::getTimeouts() const {
    TimeoutMap timeouts;
    for (const auto& entry : commandPaths) {
        timeouts[entry.second] = static_cast<uint32_t>(entry.second->getTimeoutSeconds());
    }
    return timeouts;
}

// The keys are the path objects themselves, so the time-outs go to exactly those paths, without a
// lookup by name in this device.
void Device::setTimeouts(const TimeoutMap& timeouts) {
    for (const auto& entry : timeouts) {
        entry.first->setTimeout(entry.second);
    }
}

// Reports the path that comes first in the map, which speaks for the whole device only while all
// paths have the same time-out; -1 means there are no paths.
int64_t Device::getTimeout() const {
    TimeoutMap timeouts = getTimeouts();
    return timeouts.empty() ? -1 : static_cast<int64_t>(timeouts.begin()->second);
}

Status Device::identify() {
    // Set before the identifiers run so that they can replace it; set afterwards, it would
    // overwrite a size they had found.
    setProperty(Property(attributes::SectorSize(), uint32_t(512)));
    for (const auto& identifier : protocolIdentifiers) {
        identifier->identify(*this);
    }
    for (const auto& child : childDevices) {
        child->identify();
    }
    // Product identifiers run last, so they can build on the properties and on children that have
    // already been identified.
    for (const auto& identifier : productIdentifiers) {
        identifier->identify(*this);
    }

    std::string error = getPropertyString(properties, attributes::ErrorString());
    setProperty(Property(attributes::DeviceStatus(), error.empty() ? std::string("Healthy") : error));

    // The largest address counts from 0, so 999 means 1000 blocks, and with 512-byte sectors
    // 512000 bytes. Without this check an absent property would read as 0 and give a size of one
    // sector.
    if (findProperty(properties, attributes::MaximumLBA().getKey()) != properties.end()) {
        uint64_t blocks = unsignedValue(properties, attributes::MaximumLBA().getKey()) + 1;
        uint64_t sectorSize = unsignedValue(properties, attributes::SectorSize().getKey());
        setProperty(Property(attributes::PhysicalSize(), uint64_t(blocks * sectorSize)));
    }
    // The answer does not depend on what the identifiers found; callers read the outcome from the
    // device status property.
    return status::completedSuccessfully();
}

Status Device::checkForPartitions() {
    if (!partitions.empty()) {
        return status::deviceHasPartitions();
    }
    for (auto& entry : commandPaths) {
        Status answer = entry.second->checkForPartitions();
        // One path reporting partitions settles the question; after any other answer the next path
        // is asked.
        if (answer == status::deviceHasPartitions()) {
            return answer;
        }
    }
    return status::deviceHasNoPartitions();
}

bool Device::testCommandPaths() {
    // Without this check a device with no paths would pass, as the loop would find nothing that
    // fails. The loop stops at the first failure, leaving later paths untested.
    if (commandPaths.empty()) {
        return false;
    }
    for (auto& entry : commandPaths) {
        if (!entry.second->test(properties)) {
            return false;
        }
    }
    return true;
}

}  // namespace core
}  // namespace morv
