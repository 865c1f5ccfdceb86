/*
 * Holds the name, priority and identifier list that extensions share, while the concrete classes
 * supply scan() and clone(); the device manager overwrites the list through the mutable reference
 * before each scan.
 */
#include "morv/core/DeviceFinderExtension.h"

namespace morv {
namespace core {

DeviceFinderExtension::DeviceFinderExtension(const std::string& name)
    : DeviceFinderExtension(name, defaultPriority) {}

DeviceFinderExtension::DeviceFinderExtension(const std::string& name, uint8_t priority)
    : name(name), priority(priority) {}

DeviceFinderExtension::~DeviceFinderExtension() = default;

void DeviceFinderExtension::copyFrom(const DeviceFinderExtension& other) {
    productIdentifiers = other.productIdentifiers;
    // The copied name lets a clone replace its original when registered, because the manager
    // matches by name.
    name = other.name;
    priority = other.priority;
}

std::string DeviceFinderExtension::getName() const { return name; }

uint8_t DeviceFinderExtension::getPriority() const { return priority; }

std::vector<std::shared_ptr<ProductIdentifier>>& DeviceFinderExtension::getProductIdentifiers() {
    return productIdentifiers;
}

}  // namespace core
}  // namespace morv
