/*
 * Supplies scripted device discovery: the finder adds devices from a fixed table and the extension
 * then may remove one. When both are given the same journal, its entries show the order in which
 * they ran.
 */
#include "support/core/FakeDeviceFinder.h"

namespace morv {
namespace test {

// A null journal is replaced by a new one, so scan can write to it unconditionally.
FakeDeviceFinder::FakeDeviceFinder(const std::string& name, std::vector<core::Device> table,
                                   std::shared_ptr<std::vector<std::string>> journal)
    : core::DeviceFinder(name),
      table(std::move(table)),
      journal(journal ? journal : std::make_shared<std::vector<std::string>>()) {}

void FakeDeviceFinder::scan(std::vector<std::unique_ptr<core::Device>>& devices) {
    journal->push_back("finder " + getName());
    for (const core::Device& device : table) {
        // The list takes ownership of a copy, leaving the table intact for further scans.
        auto found = std::make_unique<core::Device>(device);
        // Overwrites whatever identifier list the table's device had.
        found->getProductIdentifiers() = getProductIdentifiers();
        devices.push_back(std::move(found));
    }
}

std::unique_ptr<core::DeviceFinder> FakeDeviceFinder::clone() const {
    auto copy = std::make_unique<FakeDeviceFinder>(getName(), table, journal);
    copy->copyFrom(*this);
    return copy;
}

// Unlike the finder, this takes the journal as given, so it must not be null.
FakeDeviceFinderExtension::FakeDeviceFinderExtension(
    const std::string& name, uint8_t priority, std::shared_ptr<std::vector<std::string>> journal,
    bool dropFirst)
    : core::DeviceFinderExtension(name, priority), journal(std::move(journal)), dropFirst(dropFirst) {}

void FakeDeviceFinderExtension::scan(std::vector<std::unique_ptr<core::Device>>& devices) {
    journal->push_back("extension " + getName());
    // The empty check matters because erasing begin() of an empty vector is undefined. Devices A,
    // B become B.
    if (dropFirst && !devices.empty()) {
        devices.erase(devices.begin());
    }
}

std::unique_ptr<core::DeviceFinderExtension> FakeDeviceFinderExtension::clone() const {
    auto copy = std::make_unique<FakeDeviceFinderExtension>(getName(), getPriority(), journal,
                                                            dropFirst);
    copy->copyFrom(*this);
    return copy;
}

}  // namespace test
}  // namespace morv
