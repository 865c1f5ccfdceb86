// The reader of XML text into element trees and of attribute lists into
// property maps.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/property_tree/ptree_fwd.hpp>

#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/XmlElement.h"
#include "morv/core/XmlList.h"
#include "morv/core/XmlMessage.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace core {
namespace xml {

class XmlConverter {
public:
    // The element tree of the first top-level element of `text`; null when
    // there is none or it is not a List, Message, Object or Property. Text the
    // XML reader rejects gives null and two error records; nothing is thrown.
    static std::unique_ptr<XmlElement> toXml(const std::string& text);

private:
    static std::unique_ptr<XmlElement> elementFromTree(const boost::property_tree::ptree& node,
                                                       const std::string& name);
    static void readTreeAttributes(const boost::property_tree::ptree& node, XmlElement& element);
    static void readMessageChildren(const boost::property_tree::ptree& node, XmlMessage& message);
    static void readObjectChildren(const boost::property_tree::ptree& node, XmlObject& object);
    static void readListChildren(const boost::property_tree::ptree& node, XmlList& list);
};

// How deep elements may nest in a text the toolkit reads. The XML reader
// recurses once per level, so a text nested many thousand levels deep would
// exhaust the stack; every document the toolkit reads nests a few levels.
constexpr unsigned maximumXmlNesting = 256;

// Whether no element of `text` lies more than `limit` levels deep, counted
// before the text is parsed (tags, quoted attribute values, comments, CDATA
// sections and declarations are told apart; text that is no XML gives no
// level it does not open).
bool xmlNestingWithin(const std::string& text, unsigned limit = maximumXmlNesting);

// Whether `text` holds only characters XML 1.0 allows (`isXmlCharacter`):
// no raw control byte other than tab, line feed and carriage return, and every
// character reference outside comments, CDATA sections, declarations and
// processing instructions well formed ("&#" decimal digits ";" or "&#x" hex
// digits ";") and naming an allowed character. The reader refuses any other
// text as malformed.
bool xmlCharactersAllowed(const std::string& text);

// The property an attribute Property element describes; null for another
// category or a type the reader does not know.
std::unique_ptr<Property> xmlPropertyToProperty(const XmlProperty& element);

// The attributes of an attribute-list root (an Object, or a Message read the
// same way). Anything else, null included, gives an empty map.
std::unique_ptr<PropertyMap> xmlObjectToProperties(const XmlElement* root);

// One map per Object of the List, in order.
std::vector<std::unique_ptr<PropertyMap>> xmlListToPropertyMaps(const XmlList& list);

}  // namespace xml
}  // namespace core
}  // namespace morv
