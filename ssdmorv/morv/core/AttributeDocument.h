// The reader of attribute-list documents, the documents the tool and its
// firmware modules hand each other.
#pragma once

#include <memory>
#include <string>

#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"

namespace morv {
namespace core {
namespace xml {

// Replaces `properties` with the attributes of `text`, the same answer as
// XmlConverter::toXml followed by xmlObjectToProperties: false (with the same
// error records, and no properties) when toXml gives no element. A document
// of the plain form the toolkit writes (an optional declaration, one Object
// holding only empty Property elements, entity references only for the five
// named entities) is read straight into the map; any other text goes through
// the XML reader.
bool readAttributeDocument(const std::string& text, PropertyMap& properties);

// The attribute-list document of `properties`, byte for byte the text
// toXmlText(*propertiesToXmlObject(properties)) gives, written straight from
// the map.
std::string attributeDocumentText(const PropertyMap& properties);

// Appends an attribute value as the element writer writes it: each special
// character as its entity, control characters XML does not allow left out.
void appendXmlEscaped(const std::string& value, std::string& text);

// The property that an attribute Property element with these attributes
// describes; null for a type the reader does not know.
std::unique_ptr<Property> propertyFromAttributes(const std::string& type, const std::string& value,
                                                 const std::string& name, const std::string& displayName,
                                                 const std::string& description);

}  // namespace xml
}  // namespace core
}  // namespace morv
