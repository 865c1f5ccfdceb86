#pragma once

#include <memory>
#include <string>
#include <vector>

#include "morv/core/ProductIdentifier.h"

namespace morv {
namespace core {

class Device;

// Looks for devices of one kind and creates them, each wired with its
// attributes, paths, command-set bindings, protocol identifiers, partitions
// and this finder's product identifier list.
class DeviceFinder {
public:
    explicit DeviceFinder(const std::string& name);
    virtual ~DeviceFinder();

    // Appends every device found; never removes what others appended. By
    // default: the physical discovery into a list of its own, then, when the
    // logical scan is on and something was found, the partitions and the
    // marking of the running system's partitions, then the devices in order.
    virtual void scan(std::vector<std::unique_ptr<Device>>& devices);
    // The steps of the default scan; each does nothing here.
    virtual void scanPhysicalDevices(std::vector<std::unique_ptr<Device>>& devices);
    virtual void scanLogicalDevices(std::vector<std::unique_ptr<Device>>& devices);
    virtual void findOSPartition(std::vector<std::unique_ptr<Device>>& devices);
    // Whether the default scan runs its two logical steps; false here.
    virtual bool getScanLogicalDevices() const;
    virtual std::unique_ptr<DeviceFinder> clone() const = 0;
    // The product identifier list (the identifier objects are shared) and the name.
    virtual void copyFrom(const DeviceFinder& other);

    std::string getName() const;
    // The device manager assigns its own list here before every scan.
    std::vector<std::shared_ptr<ProductIdentifier>>& getProductIdentifiers();

private:
    std::vector<std::shared_ptr<ProductIdentifier>> productIdentifiers;
    std::string name;
};

}  // namespace core
}  // namespace morv
