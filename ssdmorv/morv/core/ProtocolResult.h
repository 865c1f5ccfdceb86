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

protected:
    // The XML form of a result that holds one value: the protocol-result
    // category, this result's protocol name, and the value as a property.
    std::unique_ptr<xml::XmlObject> valueToXml(const Property& value) const;

private:
    std::string protocolName;
};

// The clone of a protocol result: a new one, given the source through its own
// copyFrom.
template <class Result>
std::unique_ptr<ProtocolResult> cloneResult(const Result& source) {
    auto copy = std::make_unique<Result>();
    copy->copyFrom(source);
    return copy;
}

}  // namespace core
}  // namespace morv
