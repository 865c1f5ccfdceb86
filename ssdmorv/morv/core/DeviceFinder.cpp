/*
 * Scans in stages over one working list: physical devices, then optionally logical devices and the
 * OS partition. The stage bodies here are empty and the logical part is off, so by themselves they
 * add no device.
 */
#include "morv/core/DeviceFinder.h"

#include "morv/core/Device.h"
#include "morv/core/GlobalLogging.h"

namespace morv {
namespace core {

DeviceFinder::DeviceFinder(const std::string& name) : name(name) {}

DeviceFinder::~DeviceFinder() = default;

void DeviceFinder::copyFrom(const DeviceFinder& other) {
    // Copies the pointers, so both finders share the same identifier objects.
    productIdentifiers = other.productIdentifiers;
    name = other.name;
}

void DeviceFinder::scan(std::vector<std::unique_ptr<Device>>& devices) {
    MORV_TRACE_SCOPE();
    // Keeps devices the caller already holds out of the stages' sight.
    std::vector<std::unique_ptr<Device>> found;
    scanPhysicalDevices(found);
    if (getScanLogicalDevices() && !found.empty()) {
        scanLogicalDevices(found);
        findOSPartition(found);
    }
    // Appends after the caller's earlier entries; each move hands over ownership.
    for (std::unique_ptr<Device>& device : found) {
        devices.push_back(std::move(device));
    }
}

void DeviceFinder::scanPhysicalDevices(std::vector<std::unique_ptr<Device>>&) {}

void DeviceFinder::scanLogicalDevices(std::vector<std::unique_ptr<Device>>&) {}

void DeviceFinder::findOSPartition(std::vector<std::unique_ptr<Device>>&) {}

bool DeviceFinder::getScanLogicalDevices() const { return false; }

std::string DeviceFinder::getName() const { return name; }

std::vector<std::shared_ptr<ProductIdentifier>>& DeviceFinder::getProductIdentifiers() {
    return productIdentifiers;
}

}  // namespace core
}  // namespace morv
