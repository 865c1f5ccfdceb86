#pragma once

#include <memory>

#include "morv/core/Status.h"

namespace morv {
namespace core {

class Device;

// Decides from a device's attributes which product it is and adds the
// product attributes. The device does not examine the returned status: an
// identifier that fails says so in the attributes.
class ProductIdentifier {
public:
    ProductIdentifier();
    virtual ~ProductIdentifier();

    virtual Status identify(Device& device) = 0;
    virtual std::unique_ptr<ProductIdentifier> clone() const = 0;
};

}  // namespace core
}  // namespace morv
