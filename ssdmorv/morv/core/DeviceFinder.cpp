#include "morv/core/DeviceFinder.h"

namespace morv {
namespace core {

DeviceFinder::DeviceFinder(const std::string& name) : name(name) {}

DeviceFinder::~DeviceFinder() = default;

void DeviceFinder::copyFrom(const DeviceFinder& other) {
    productIdentifiers = other.productIdentifiers;
    name = other.name;
}

std::string DeviceFinder::getName() const { return name; }

std::vector<std::shared_ptr<ProductIdentifier>>& DeviceFinder::getProductIdentifiers() {
    return productIdentifiers;
}

}  // namespace core
}  // namespace morv
