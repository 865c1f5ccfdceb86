#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "morv/core/Device.h"
#include "morv/core/DeviceFinder.h"
#include "morv/core/DeviceFinderExtension.h"
#include "morv/core/ProductIdentifier.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"

namespace morv {
namespace core {

// Discovers the drives: runs the registered finders in order, lets the
// extensions post-process what they found, sorts the devices, has each
// identify itself when asked to (through another route to the same drive when
// the first does not answer), numbers them through their Index attribute
// and describes each in the log. It keeps clones of everything registered.
class DeviceManager {
public:
    using DeviceList = std::vector<std::shared_ptr<Device>>;

    DeviceManager();
    virtual ~DeviceManager();

    void setIdentifyDevices(bool identifyDevices);
    // A finder re-added under the same exact name replaces the old one and
    // moves to the end of the calling order.
    void addDeviceFinder(const DeviceFinder& finder);
    void addDeviceFinderExtension(const DeviceFinderExtension& extension);
    void addProductIdentifier(const ProductIdentifier& identifier);
    // Removes every finder of that exact name.
    void removeDeviceFinder(const DeviceFinder& finder);

    DeviceList& getDevices();
    std::vector<std::shared_ptr<DeviceFinder>>& getDeviceFinders();
    std::vector<std::shared_ptr<DeviceFinderExtension>>& getDeviceFinderExtensions();
    std::shared_ptr<DeviceFinder> getDeviceFinder(const std::string& name) const;
    std::shared_ptr<DeviceFinderExtension> getDeviceFinderExtension(const std::string& name) const;

    // Appends a copy, unsorted and unnumbered.
    void addDevice(const Device& device);
    // Remove the first match, then renumber every device by its position.
    bool removeDevice(int32_t index);
    bool removeDevice(const std::shared_ptr<Device>& device);

    virtual void scan();

    // Devices that are not RAID members first, then by DevicePath as bytes.
    static bool compareDevices(const std::shared_ptr<Device>& a, const std::shared_ptr<Device>& b);

    // The first device matching an identifier whose key names its kind
    // ("Index", "SerialNumber", "CSMIIdentifiers", "DriveId", "DriveLetter",
    // "Path") and whose value holds its text; empty when none does.
    std::shared_ptr<Device> GetDevice(const Property& identifier) const;
    std::shared_ptr<Device> findDeviceByIndex(int32_t index) const;
    std::shared_ptr<Device> findDeviceBySerialNumber(const std::string& serialNumber) const;
    std::shared_ptr<Device> findDeviceByPath(const std::string& path) const;
    std::shared_ptr<Device> findDeviceByDriveLetter(const std::string& partitionPath) const;
    std::shared_ptr<Device> findDeviceByDriveId(const std::string& driveId) const;
    std::shared_ptr<Device> findDeviceByCsmiIdentifier(int32_t portNumber, uint64_t sasAddress) const;
    std::shared_ptr<Device> findDeviceByPartitionPathAndSerialNumber(
        const std::string& partitionPath, const std::string& serialNumber) const;

private:
    void renumber();
    // Identifies the device. One that comes back without a model number (its
    // identification was not answered) is replaced by the first of its
    // alternatives, in order, that does answer; without one it stays.
    static std::shared_ptr<Device> identifyThroughAnyRoute(const std::shared_ptr<Device>& device);
    void describe(const Device& device, std::size_t position) const;

    std::vector<std::shared_ptr<DeviceFinder>> deviceFinders;
    std::vector<std::shared_ptr<DeviceFinderExtension>> deviceFinderExtensions;
    std::vector<std::shared_ptr<ProductIdentifier>> productIdentifiers;
    DeviceList devices;
    bool identifyDevices;
};

// A text attribute: the stored value without its terminating zero byte, or
// the empty text when the attribute is absent or its value has at most one byte.
std::string getPropertyString(const PropertyMap& map, const Property& definition);

}  // namespace core
}  // namespace morv
