#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "morv/core/CommandHistory.h"
#include "morv/core/CommandPath.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Payload.h"
#include "morv/core/ProductIdentifier.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/ProtocolIdentifier.h"
#include "morv/core/Status.h"

namespace morv {
namespace core {

class Command;

// A discovered drive: its attributes, the command paths that reach it and the
// command set each path serves, the identifiers that fill its attributes, child
// devices, partitions and the history of the commands sent to it. Every
// command sent to the drive goes through sendCommand.
class Device {
public:
    using CommandPathMap = std::map<std::string, std::shared_ptr<CommandPath>>;
    using CommandSetMap = std::map<std::string, std::string>;
    using TimeoutMap = std::map<std::shared_ptr<CommandPath>, uint32_t>;

    Device();
    // Paths and identifiers are shared with the source; children are copied.
    Device(const Device& other);
    Device& operator=(const Device& other);
    virtual ~Device();

    virtual bool supportsCommandSet(const std::string& commandSet) const;
    virtual CommandResult sendCommand(const Command& command);
    // Sends through the path bound to the command's set and keeps a copy of
    // the record. A set without a usable path gives a record with code 35
    // "Device does not support this command set." and no path.
    virtual CommandResult sendCommand(const Command& command, const Payload& payload);

    PropertyMap& getProperties();
    const PropertyMap& getProperties() const;
    void setProperties(const PropertyMap& properties);
    void setProperty(const Property& property);
    bool hasProperty(const Property& definition) const;
    // The stored property with the definition's key, or the definition itself.
    Property getProperty(const Property& definition) const;
    void removeProperty(const Property& definition);

    void addCommandPath(const std::shared_ptr<CommandPath>& commandPath);
    std::shared_ptr<CommandPath> getCommandPath(const std::string& name) const;
    CommandPathMap& getCommandPaths();
    const CommandPathMap& getCommandPaths() const;
    void setCommandSet(const std::string& commandSet, const std::string& commandPathName);
    void removeCommandSet(const std::string& commandSet);
    CommandSetMap& getCommandSets();
    const CommandSetMap& getCommandSets() const;

    void addProtocolIdentifier(const ProtocolIdentifier& identifier);
    std::vector<std::shared_ptr<ProtocolIdentifier>>& getProtocolIdentifiers();
    void addProductIdentifier(const ProductIdentifier& identifier);
    std::vector<std::shared_ptr<ProductIdentifier>>& getProductIdentifiers();
    void addChildDevice(const Device& device);
    std::vector<std::shared_ptr<Device>>& getChildDevices();
    // Other routes to the same drive (a node of the same namespace through
    // another controller), in the order to try them when this device does not
    // answer its identification. Shared with copies; the device manager lets
    // them go at the end of its scan.
    void addAlternative(const std::shared_ptr<Device>& device);
    std::vector<std::shared_ptr<Device>>& getAlternatives();
    void addPartition(const PropertyMap& partition);
    std::vector<PropertyMap>& getPartitions();
    const std::vector<PropertyMap>& getPartitions() const;
    CommandHistory& getCommandHistory();
    const CommandHistory& getCommandHistory() const;
    void setCommandHistorySize(int32_t size);

    // Every path's time-out.
    void setTimeout(int32_t seconds);
    void setTimeoutNanoseconds(int64_t nanoseconds);
    // The time-out of the path bound to the set; nothing when unbound.
    void setTimeout(uint32_t seconds, const std::string& commandSet);
    // Seconds of the bound path; 60 when the set is unbound or its path missing.
    int64_t getTimeout(const std::string& commandSet) const;
    // Nanoseconds of the bound path; 0 when unbound or missing.
    int64_t getTimeoutNanoseconds(const std::string& commandSet) const;
    // Every path's time-out in seconds, to save and restore them all.
    TimeoutMap getTimeouts() const;
    void setTimeouts(const TimeoutMap& timeouts);
    // The first entry of getTimeouts, or -1 without paths.
    int64_t getTimeout() const;

    // Protocol identifiers, children, then product identifiers fill the
    // attributes; then DeviceStatus and PhysicalSize are derived. Always
    // answers success: failures show in the attributes.
    Status identify();
    Status checkForPartitions();
    // True only when every path's test passes; false without paths.
    bool testCommandPaths();

private:
    std::shared_ptr<CommandPath> boundPath(const std::string& commandSet) const;

    PropertyMap properties;
    CommandPathMap commandPaths;
    CommandSetMap commandSets;
    std::vector<std::shared_ptr<ProtocolIdentifier>> protocolIdentifiers;
    std::vector<std::shared_ptr<ProductIdentifier>> productIdentifiers;
    std::vector<std::shared_ptr<Device>> childDevices;
    std::vector<std::shared_ptr<Device>> alternatives;
    std::vector<PropertyMap> partitions;
    CommandHistory commandHistory;
};

}  // namespace core
}  // namespace morv
