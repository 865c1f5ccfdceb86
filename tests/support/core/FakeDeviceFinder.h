#pragma once

#include <memory>
#include <string>
#include <vector>

#include "morv/core/Device.h"
#include "morv/core/DeviceFinder.h"
#include "morv/core/DeviceFinderExtension.h"

namespace morv {
namespace test {

// A finder that appends a copy of each device of its table, handing on its
// product identifier list as a real finder does. Calls are noted in a journal
// shared by its clones.
class FakeDeviceFinder : public core::DeviceFinder {
public:
    explicit FakeDeviceFinder(const std::string& name, std::vector<core::Device> table = {},
                              std::shared_ptr<std::vector<std::string>> journal = nullptr);

    void scan(std::vector<std::unique_ptr<core::Device>>& devices) override;
    std::unique_ptr<core::DeviceFinder> clone() const override;

    std::vector<core::Device> table;
    std::shared_ptr<std::vector<std::string>> journal;
};

// An extension that notes its calls and can drop the first device found.
class FakeDeviceFinderExtension : public core::DeviceFinderExtension {
public:
    FakeDeviceFinderExtension(const std::string& name, uint8_t priority,
                              std::shared_ptr<std::vector<std::string>> journal,
                              bool dropFirst = false);

    void scan(std::vector<std::unique_ptr<core::Device>>& devices) override;
    std::unique_ptr<core::DeviceFinderExtension> clone() const override;

    std::shared_ptr<std::vector<std::string>> journal;
    bool dropFirst;
};

}  // namespace test
}  // namespace morv
