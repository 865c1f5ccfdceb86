// Finds the NVMe drives that the kernel's NVMe and LightNVM drivers and a
// user-space NVMe driver process expose, and makes one device per usable
// namespace node (or one per controller without a usable namespace node),
// with its command paths bound to their command sets, the NVMe protocol
// identifier and its path and PCI attributes. Nodes of one namespace reached
// through several controllers become one device, holding the others as
// alternatives for its identification. Listings, links, opens and the
// block-size request go through the platform; no shell is run.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "morv/core/Device.h"
#include "morv/core/DeviceFinder.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"

namespace morv {
namespace core {
class Connection;
}

namespace device_finders {
namespace nvme {

// The PCI address of a controller.
struct DomainBusDeviceFunction {
    uint16_t domain = 0;
    uint16_t bus = 0;
    uint16_t device = 0;
    uint16_t function = 0;
};

// Sets the definition's attribute to a 16-bit value (all four PCI attributes
// are stored as two bytes).
void insertIntegerProperty(core::PropertyMap& properties, const core::Property& definition, uint16_t value);

class DeviceFinder : public core::DeviceFinder {
public:
    DeviceFinder();
    ~DeviceFinder() override;

    std::unique_ptr<core::DeviceFinder> clone() const override;
    using core::DeviceFinder::copyFrom;
    // The logical-scan flag and the filter, then the base part.
    virtual void copyFrom(const DeviceFinder& other);

    bool getScanLogicalDevices() const override;
    void setScanLogicalDevices(bool scanLogical);
    std::string getFilter() const;
    void setFilter(const std::string& filter);

    // The physical discovery; appends.
    void scanPhysicalDevices(std::vector<std::unique_ptr<core::Device>>& devices) override;
    // A new, unopened connection: the user-space driver's socket connection
    // for paths containing "qrel" (any case), else a direct-I/O or plain
    // device-node connection.
    std::shared_ptr<core::Connection> getConnectionFromDevicePath(const std::string& path, bool direct);
    // The namespace node paths to try for a controller, without those in use.
    std::vector<std::string> getNamespacePathsFromAdminPath(const std::string& adminPath,
                                                            const std::set<std::string>& pathsInUse);
    // No entry or one.
    std::vector<DomainBusDeviceFunction> getDomainBusDeviceFunction(const std::string& adminPath);
    // Adds a partition map per partition node of each device.
    void scanLogicalDevices(std::vector<std::unique_ptr<core::Device>>& devices) override;
    // Marks the partitions that hold the running system.
    void findOSPartition(std::vector<std::unique_ptr<core::Device>>& devices) override;

private:
    // A namespace node a controller reaches; `shared` when the kernel shows
    // it as one node of a namespace that several controllers reach (a hidden
    // multipath name such as nvme0c1n1), so that commands sent through that
    // node may go to any of the controllers.
    struct NamespaceNode {
        std::string path;
        bool shared = false;
    };
    // Every namespace node of a controller that can be opened, in use or not.
    std::vector<NamespaceNode> namespaceNodes(const std::string& adminPath);
    // Those not yet in use, logging the others.
    std::vector<NamespaceNode> unusedNamespaceNodes(const std::string& adminPath,
                                                    const std::vector<NamespaceNode>& nodes,
                                                    const std::set<std::string>& pathsInUse);

    // Tries the Open-Channel path on the connection, hands the device the
    // product identifiers and appends it.
    void finishDevice(std::vector<std::unique_ptr<core::Device>>& devices, std::unique_ptr<core::Device> device,
                      const std::shared_ptr<core::Connection>& connection);
    void addControllerOnlyDevice(std::vector<std::unique_ptr<core::Device>>& devices, const std::string& adminPath,
                                 const std::shared_ptr<core::Connection>& connection,
                                 const std::shared_ptr<core::CommandPath>& nvmePath,
                                 const std::vector<DomainBusDeviceFunction>& address);
    void addNamespaceDevice(std::vector<std::unique_ptr<core::Device>>& devices, const NamespaceNode& node,
                            const std::string& adminPath, const std::shared_ptr<core::CommandPath>& nvmePath,
                            const std::vector<DomainBusDeviceFunction>& address,
                            std::set<std::string>& pathsInUse);

    bool scanLogical = false;
    std::string filter;
};

}  // namespace nvme
}  // namespace device_finders
}  // namespace morv
