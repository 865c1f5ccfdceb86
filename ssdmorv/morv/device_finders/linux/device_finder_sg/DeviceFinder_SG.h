// Finds the SATA and SAS drives behind SCSI generic nodes (/dev/sg0, ...).
// Every node that is a disk, exists and is not attached over USB (unless USB
// scanning is on) becomes a device with its sysfs model and revision; the
// ATA pass-through path is tried first, then plain SCSI generic, and the
// first that passes its test is bound with its protocol identifier. With the
// logical scan on it also lists each drive's partitions and marks those that
// hold the running operating system.
//
// Everything is read through the platform: directory listings, links, sysfs
// files, stat; no shell runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "morv/core/Connection.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceFinder.h"

namespace morv {
namespace device_finders {
namespace sg {

// The whole content of a file, or "" when it cannot be read. Logs nothing.
std::string readFileContents(const std::string& path);

class DeviceFinder : public core::DeviceFinder {
public:
    DeviceFinder();
    ~DeviceFinder() override;

    std::unique_ptr<core::DeviceFinder> clone() const override;
    using core::DeviceFinder::copyFrom;
    // Settings first, then the name and product identifier list.
    virtual void copyFrom(const DeviceFinder& other);

    bool getScanLogicalDevices() const override;
    void setScanLogicalDevices(bool enable);
    bool getScanUsbDevices() const;
    void setScanUsbDevices(bool enable);
    // Kept and copied; no step of the scan reads it.
    std::string getFilter() const;
    void setFilter(const std::string& filter);

    void scanPhysicalDevices(std::vector<std::unique_ptr<core::Device>>& devices) override;
    // Attaches the first command path that passes its test, with its
    // command-set binding and protocol identifier; false when none did.
    bool detectCommandPath(core::Device& device, std::shared_ptr<core::Connection>& connection);
    void scanLogicalDevices(std::vector<std::unique_ptr<core::Device>>& devices) override;
    void findOSPartition(std::vector<std::unique_ptr<core::Device>>& devices) override;

private:
    bool scanLogical = false;
    bool scanUsb = false;
    std::string filter;
};

}  // namespace sg
}  // namespace device_finders
}  // namespace morv
