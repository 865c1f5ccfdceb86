// Writers between the property model and the XML element model, and the
// XML text of an element tree.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morv/core/PropertyMap.h"
#include "morv/core/XmlElement.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace core {

class Command;
class Payload;
class Property;
class ProtocolResult;

namespace xml {

// The XML declaration followed directly by the element's compact text.
std::string toXmlText(const XmlElement& element);

// category="attribute", description (only when set), displayName, name (the
// key), size (value bytes), type and value (the property's text form).
std::unique_ptr<XmlProperty> propertyToXmlProperty(const Property& property);

// A byte buffer as a Property of category "payload", type "bytepointer", its
// bytes as upper-case hexadecimal text.
std::unique_ptr<XmlProperty> payloadToXmlProperty(const uint8_t* bytes, uint32_t length);
std::unique_ptr<XmlProperty> payloadToXmlProperty(const Payload& payload);

// The attribute-list document root: an Object of category "attributeList"
// holding one Property per entry, in the map's iteration order.
std::unique_ptr<XmlObject> propertiesToXmlObject(const PropertyMap& properties);

std::unique_ptr<XmlObject> callToXml(const ProtocolResult& result);
std::unique_ptr<XmlObject> callToXmlOfHeld(const Command& command);

}  // namespace xml
}  // namespace core
}  // namespace morv
