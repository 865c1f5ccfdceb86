/*
 * Keeps the protocol name of a result and wraps a single value in an XML object labelled with it,
 * for derived classes to use in their toXml.
 */
#include "morv/core/ProtocolResult.h"

#include "morv/core/Property.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace core {

ProtocolResult::ProtocolResult(const std::string& protocolName) : protocolName(protocolName) {}

ProtocolResult::~ProtocolResult() = default;

std::string ProtocolResult::getProtocolName() const { return protocolName; }

// The caller owns the new object; its one property carries the value.
std::unique_ptr<xml::XmlObject> ProtocolResult::valueToXml(const Property& value) const {
    auto object = std::make_unique<xml::XmlObject>();
    object->attributes[xml::tags::Category] = xml::categories::ProtocolResult;
    object->attributes[xml::tags::Name] = getProtocolName();
    object->properties.push_back(xml::propertyToXmlProperty(value));
    return object;
}

}  // namespace core
}  // namespace morv
