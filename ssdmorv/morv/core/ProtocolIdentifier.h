#pragma once

#include <memory>

#include "morv/core/Status.h"

namespace morv {
namespace core {

class Device;

// Fills a device's attributes from the answers to its protocol's identify
// commands. The device does not examine the returned status: an identifier
// that fails says so in the attributes (for example ErrorString).
class ProtocolIdentifier {
public:
    ProtocolIdentifier();
    virtual ~ProtocolIdentifier();

    virtual Status identify(Device& device) = 0;
    virtual std::unique_ptr<ProtocolIdentifier> clone() const = 0;
};

}  // namespace core
}  // namespace morv
