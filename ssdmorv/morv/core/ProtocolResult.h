#pragma once

#include <memory>

namespace morv {
namespace core {

namespace xml {
class XmlObject;
}

// The base of the results that a command's protocol returns.
class ProtocolResult {
public:
    virtual ~ProtocolResult();

    // A new Object describing the result, owned by the caller; never null.
    virtual std::unique_ptr<xml::XmlObject> toXml() const = 0;
};

}  // namespace core
}  // namespace morv
