#pragma once

#include <memory>
#include <string>

namespace morv {
namespace core {

namespace xml {
class XmlObject;
}
class Property;

// What a transfer returned at protocol level (task-file registers, sense
// data, a completion entry). Each protocol's result class takes its clone
// from core::Clonable and copies by its copy constructor.
class ProtocolResult {
public:
    explicit ProtocolResult(const std::string& protocolName);
    virtual ~ProtocolResult();

    ProtocolResult(const ProtocolResult&) = default;
    ProtocolResult& operator=(const ProtocolResult&) = default;

    virtual std::unique_ptr<ProtocolResult> clone() const = 0;
    virtual std::string toString() const = 0;
    virtual std::unique_ptr<xml::XmlObject> toXml() const = 0;

    std::string getProtocolName() const;

protected:
    // The XML form of a result that holds one value: the protocol-result
    // category, this result's protocol name, and the value as a property.
    std::unique_ptr<xml::XmlObject> valueToXml(const Property& value) const;

private:
    std::string protocolName;
};

}  // namespace core
}  // namespace morv
