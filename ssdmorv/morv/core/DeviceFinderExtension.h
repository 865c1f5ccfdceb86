#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "morv/core/ProductIdentifier.h"

namespace morv {
namespace core {

class Device;

// Post-processes the devices that all finders found; the device manager runs
// extensions by ascending priority.
class DeviceFinderExtension {
public:
    static constexpr uint8_t defaultPriority = 100;

    explicit DeviceFinderExtension(const std::string& name);
    DeviceFinderExtension(const std::string& name, uint8_t priority);
    virtual ~DeviceFinderExtension();

    // May change, add or remove entries.
    virtual void scan(std::vector<std::unique_ptr<Device>>& devices) = 0;
    virtual std::unique_ptr<DeviceFinderExtension> clone() const = 0;
    // The product identifier list (objects shared), the name and the priority.
    virtual void copyFrom(const DeviceFinderExtension& other);

    std::string getName() const;
    uint8_t getPriority() const;
    std::vector<std::shared_ptr<ProductIdentifier>>& getProductIdentifiers();

private:
    std::string name;
    uint8_t priority;
    std::vector<std::shared_ptr<ProductIdentifier>> productIdentifiers;
};

}  // namespace core
}  // namespace morv
