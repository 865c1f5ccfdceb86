/*
 * Builds XML elements from properties, property maps and byte buffers, and writes an element tree
 * as text. A map becomes an Object by converting each entry in turn, and toXmlText then lets the
 * root element append itself and its children behind the declaration. The builders hand ownership
 * of a new element to the caller and only read their arguments.
 */
#include "morv/core/XmlConversions.h"

#include "morv/core/Command.h"
#include "morv/core/Payload.h"
#include "morv/core/Property.h"
#include "morv/core/ProtocolResult.h"
#include "morv/core/Strings.h"

namespace morv {
namespace core {
namespace xml {

std::string toXmlText(const XmlElement& element) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    element.writeXml(text);
    return text;
}

// The description is the one optional attribute: an empty one is left out rather than written as
// an empty text.
std::unique_ptr<XmlProperty> propertyToXmlProperty(const Property& property) {
    auto element = std::make_unique<XmlProperty>();
    // Inserted in the map's order, each at the end: no search per attribute.
    auto& attributes = element->attributes;
    attributes.emplace_hint(attributes.end(), tags::Category, categories::Attribute);
    if (!property.getDescription().empty()) {
        attributes.emplace_hint(attributes.end(), tags::Description, property.getDescription());
    }
    attributes.emplace_hint(attributes.end(), tags::DisplayName, property.getDisplayName());
    attributes.emplace_hint(attributes.end(), tags::Name, property.getKey());
    // An attribute added here belongs at its place in key order. The hint only saves the search,
    // so a misplaced line would still insert correctly, just more slowly.
    attributes.emplace_hint(attributes.end(), tags::Size, strings::toString(property.getSize()));
    attributes.emplace_hint(attributes.end(), tags::Type, property.getType());
    attributes.emplace_hint(attributes.end(), tags::Value, property.toString());
    return element;
}

// The size counts bytes, not the hexadecimal characters of the value. As the category is not the
// attribute one, xmlPropertyToProperty gives null for such an element.
std::unique_ptr<XmlProperty> payloadToXmlProperty(const uint8_t* bytes, uint32_t length) {
    auto element = std::make_unique<XmlProperty>();
    element->attributes[tags::Category] = categories::Payload;
    element->attributes[tags::DisplayName] = "payload";
    element->attributes[tags::Name] = "payload";
    element->attributes[tags::Size] = strings::toString(length);
    element->attributes[tags::Type] = property_types::bytepointer();
    element->attributes[tags::Value] = strings::bytesToHex(bytes, length);
    return element;
}

std::unique_ptr<XmlProperty> payloadToXmlProperty(const Payload& payload) {
    return payloadToXmlProperty(payload.getData(), payload.getSize());
}

// An empty map still gives an Object, with its category and no Property.
std::unique_ptr<XmlObject> propertiesToXmlObject(const PropertyMap& properties) {
    auto object = std::make_unique<XmlObject>();
    object->attributes[tags::Category] = categories::AttributeList;
    object->properties.reserve(properties.size());
    for (const auto& entry : properties) {
        object->properties.push_back(propertyToXmlProperty(entry.second));
    }
    return object;
}

std::unique_ptr<XmlObject> callToXml(const ProtocolResult& result) { return result.toXml(); }

std::unique_ptr<XmlObject> callToXmlOfHeld(const Command& command) { return command.toXml(); }

}  // namespace xml
}  // namespace core
}  // namespace morv
