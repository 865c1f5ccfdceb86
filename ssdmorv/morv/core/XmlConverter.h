// The reader of XML text into element trees and of attribute lists into
// property maps.
#pragma once

#include <cstddef>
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

// What a text holds, found by one pass over it that follows the XML reader's
// own rules without recursing: a quote opens a quoted value only after "="
// inside a tag, and markup that begins inside a quoted value is part of the
// value; element names take any character but white space, "/", ">", "?" and
// NUL; a declaration or processing instruction ends at "?>", a comment at
// "-->", a CDATA section at "]]>", a DOCTYPE at the first ">" outside its
// brackets, any other "<!" at the first ">"; the text ends at its first NUL.
struct XmlScan {
    // Whether the reader takes the text. When it does not, `problem` is the
    // reader's word for why and `line` (from 1) where; nothing after that
    // point was looked at.
    bool followed = true;
    const char* problem = "";
    std::size_t line = 0;
    // Whether no element opens more than the limit deep; the scan stops at
    // the first that does.
    bool nestingWithin = true;
    // Whether the text holds only characters XML 1.0 allows: no raw control
    // byte other than tab, line feed and carriage return anywhere, and every
    // character reference the reader replaces (in attribute values and
    // element text) well formed ("&#" decimal digits ";" or "&#x" hex digits
    // ";") and naming an allowed character (`isXmlCharacter`).
    bool charactersAllowed = true;
};

XmlScan scanXml(const std::string& text, unsigned limit = maximumXmlNesting);

// Whether the reader takes `text` and no element of it lies more than
// `limit` levels deep (`scanXml`). Text the scan cannot follow gives false.
bool xmlNestingWithin(const std::string& text, unsigned limit = maximumXmlNesting);

// Whether the reader takes `text` and it holds only characters XML 1.0
// allows (`scanXml`). The reader refuses any other text as malformed.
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
