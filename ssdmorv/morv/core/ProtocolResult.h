#pragma once

#include <memory>
#include <string>

namespace morv {
namespace core {

namespace xml {
class XmlObject;
}

// What a transfer returned at protocol level (task-file registers, sense
// data, a completion entry). Each protocol's result class adds its own
// copyFrom and ends it by calling this one.
class ProtocolResult {
public:
    explicit ProtocolResult(const std::string& protocolName);
    virtual ~ProtocolResult();

    virtual std::unique_ptr<ProtocolResult> clone() const = 0;
    virtual std::string toString() const = 0;
    virtual std::unique_ptr<xml::XmlObject> toXml() const = 0;
    virtual void copyFrom(const ProtocolResult& other);

    std::string getProtocolName() const;

private:
    std::string protocolName;
};

}  // namespace core
}  // namespace morv
