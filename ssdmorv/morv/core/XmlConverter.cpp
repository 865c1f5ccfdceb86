#include "morv/core/XmlConverter.h"

#include "morv/core/AttributeDocument.h"

#include <exception>
#include <sstream>
#include <stdexcept>
#include <string>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "morv/core/GlobalLogging.h"
#include "morv/core/Payload.h"
#include "morv/core/Strings.h"

namespace morv {
namespace core {
namespace xml {

namespace {

using boost::property_tree::ptree;

// The element as a T when it is one (ownership moves), else null (the
// element stays where it was).
template <typename T>
std::unique_ptr<T> take(std::unique_ptr<XmlElement>& element) {
    if (dynamic_cast<T*>(element.get()) == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<T>(static_cast<T*>(element.release()));
}

// Children of a Message or an Object go to the vector of their kind; a
// Message, or anything that is no element, is dropped.
template <typename Container>
void addGroupedChild(std::unique_ptr<XmlElement> child, Container& container) {
    if (auto list = take<XmlList>(child)) {
        container.lists.push_back(std::move(list));
    } else if (auto object = take<XmlObject>(child)) {
        container.objects.push_back(std::move(object));
    } else if (auto property = take<XmlProperty>(child)) {
        container.properties.push_back(std::move(property));
    }
}

template <typename Container>
void readGroups(const Container& root, PropertyMap& properties) {
    for (const auto& element : root.properties) {
        std::unique_ptr<Property> property = xmlPropertyToProperty(*element);
        if (property) {
            setProperty(properties, *property);
        }
    }
}

// "hexValue": every "0x" goes; a zero number is one zero byte, anything else
// the bytes its hexadecimal digits give, in text order. An odd count of digits
// is a number like any other ("0xABC" is 0A BC), not a value to drop.
Payload hexValueBytes(std::string text) {
    strings::replaceAll(text, "0x", "");
    if (strings::toInt64(text) == 0) {
        return Payload(1);
    }
    if (text.size() % 2 != 0) {
        text.insert(text.begin(), '0');
    }
    return strings::hexToPayload(text, "");
}

// The position just past the first `terminator` from `from` on, or the end.
std::size_t pastTerminator(const std::string& text, std::size_t from, const char* terminator) {
    const std::size_t found = text.find(terminator, from);
    return found == std::string::npos ? text.size() : found + std::char_traits<char>::length(terminator);
}

}  // namespace

bool xmlNestingWithin(const std::string& text, unsigned limit) {
    unsigned depth = 0;
    const std::size_t end = text.size();
    std::size_t at = 0;
    auto after = [&text](std::size_t from, const char* terminator) { return pastTerminator(text, from, terminator); };
    while ((at = text.find('<', at)) != std::string::npos) {
        const char next = at + 1 < end ? text[at + 1] : '\0';
        if (text.compare(at, 4, "<!--") == 0) {
            at = after(at + 4, "-->");
        } else if (text.compare(at, 9, "<![CDATA[") == 0) {
            at = after(at + 9, "]]>");
        } else if (next == '?' || next == '!') {
            at = after(at + 2, ">");
        } else if (next == '/') {
            if (depth > 0) {
                --depth;
            }
            at = after(at + 2, ">");
        } else {
            // An opening tag: its end is the first '>' outside quotes.
            char quote = '\0';
            std::size_t i = at + 1;
            for (; i < end; ++i) {
                const char c = text[i];
                if (quote != '\0') {
                    quote = c == quote ? '\0' : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            if (i >= end) {
                return true;
            }
            if (text[i - 1] != '/' && ++depth > limit) {
                return false;
            }
            at = i + 1;
        }
    }
    return true;
}

bool xmlCharactersAllowed(const std::string& text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && !isXmlCharacter(byte)) {
            return false;
        }
    }
    const std::size_t end = text.size();
    std::size_t at = 0;
    auto after = [&text](std::size_t from, const char* terminator) { return pastTerminator(text, from, terminator); };
    while (at < end) {
        if (text.compare(at, 4, "<!--") == 0) {
            at = after(at + 4, "-->");
        } else if (text.compare(at, 9, "<![CDATA[") == 0) {
            at = after(at + 9, "]]>");
        } else if (text.compare(at, 2, "<?") == 0) {
            at = after(at + 2, "?>");
        } else if (text.compare(at, 2, "<!") == 0) {
            at = after(at + 2, ">");
        } else if (text.compare(at, 2, "&#") == 0) {
            at += 2;
            const bool hexadecimal = at < end && text[at] == 'x';
            at += hexadecimal ? 1 : 0;
            const unsigned base = hexadecimal ? 16 : 10;
            uint32_t code = 0;
            std::size_t digits = 0;
            for (; at < end; ++at, ++digits) {
                const char c = text[at];
                unsigned digit = base;
                if (c >= '0' && c <= '9') {
                    digit = static_cast<unsigned>(c - '0');
                } else if (hexadecimal && c >= 'a' && c <= 'f') {
                    digit = static_cast<unsigned>(c - 'a' + 10);
                } else if (hexadecimal && c >= 'A' && c <= 'F') {
                    digit = static_cast<unsigned>(c - 'A' + 10);
                }
                if (digit >= base) {
                    break;
                }
                // Past 10FFFF nothing is a character; stop counting before
                // the number overflows.
                code = code > 0x10FFFF ? code : code * base + digit;
            }
            if (digits == 0 || at >= end || text[at] != ';' || !isXmlCharacter(code)) {
                return false;
            }
            ++at;
        } else {
            ++at;
        }
    }
    return true;
}

std::unique_ptr<XmlElement> XmlConverter::toXml(const std::string& text) {
    try {
        if (!xmlNestingWithin(text)) {
            throw std::runtime_error("elements nest too deep");
        }
        if (!xmlCharactersAllowed(text)) {
            throw std::runtime_error("a character XML does not allow");
        }
        std::istringstream stream(text);
        ptree tree;
        boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::trim_whitespace);
        if (tree.empty()) {
            return nullptr;
        }
        const auto& first = tree.front();
        return elementFromTree(first.second, first.first);
    } catch (const std::exception&) {
        MORV_LOG(error) << "Unable to convert the given xml string to an XmlElement";
        MORV_LOG(error) << text;
        return nullptr;
    }
}

std::unique_ptr<XmlElement> XmlConverter::elementFromTree(const ptree& node, const std::string& name) {
    if (name == XmlMessage::_type) {
        auto message = std::make_unique<XmlMessage>();
        readTreeAttributes(node, *message);
        readMessageChildren(node, *message);
        return message;
    }
    if (name == XmlList::_type) {
        auto list = std::make_unique<XmlList>();
        readTreeAttributes(node, *list);
        readListChildren(node, *list);
        return list;
    }
    if (name == XmlObject::_type) {
        auto object = std::make_unique<XmlObject>();
        readTreeAttributes(node, *object);
        readObjectChildren(node, *object);
        return object;
    }
    if (name == XmlProperty::_type) {
        auto property = std::make_unique<XmlProperty>();
        readTreeAttributes(node, *property);
        return property;
    }
    return nullptr;
}

void XmlConverter::readTreeAttributes(const ptree& node, XmlElement& element) { element.setAttributes(node); }

void XmlConverter::readMessageChildren(const ptree& node, XmlMessage& message) {
    for (const auto& child : node) {
        addGroupedChild(elementFromTree(child.second, child.first), message);
    }
}

void XmlConverter::readObjectChildren(const ptree& node, XmlObject& object) {
    for (const auto& child : node) {
        addGroupedChild(elementFromTree(child.second, child.first), object);
    }
}

void XmlConverter::readListChildren(const ptree& node, XmlList& list) {
    for (const auto& child : node) {
        std::unique_ptr<XmlElement> element = elementFromTree(child.second, child.first);
        if (auto object = take<XmlObject>(element)) {
            list.objects.push_back(std::move(object));
        }
    }
}

std::unique_ptr<Property> xmlPropertyToProperty(const XmlProperty& element) {
    if (element.getAttribute(tags::Category) != categories::Attribute) {
        return nullptr;
    }
    return propertyFromAttributes(element.getAttribute(tags::Type), element.getAttribute(tags::Value),
                                  element.getAttribute(tags::Name), element.getAttribute(tags::DisplayName),
                                  element.getAttribute(tags::Description));
}

std::unique_ptr<Property> propertyFromAttributes(const std::string& type, const std::string& value,
                                                 const std::string& name, const std::string& displayName,
                                                 const std::string& description) {
    // The type names, built once rather than for each comparison.
    static const std::string boolean = property_types::boolean();
    static const std::string sint16 = property_types::sint16();
    static const std::string sint32 = property_types::sint32();
    static const std::string sint64 = property_types::sint64();
    static const std::string uint8 = property_types::uint8();
    static const std::string uint16 = property_types::uint16();
    static const std::string uint32 = property_types::uint32();
    static const std::string uint64 = property_types::uint64();
    static const std::string string = property_types::string();
    static const std::string vectorOfStrings = property_types::vectorOfStrings();
    static const std::string bytepointer = property_types::bytepointer();
    static const std::string list_uint64 = property_types::list_uint64();
    static const std::string hexValue = property_types::hexValue();

    auto property = std::make_unique<Property>(name, displayName, type);
    if (type == boolean) {
        property->setBoolean(strings::toBool(value));
    } else if (type == sint16) {
        property->setSint16(static_cast<int16_t>(strings::toInt64(value)));
    } else if (type == sint32) {
        property->setSint32(static_cast<int32_t>(strings::toInt64(value)));
    } else if (type == sint64) {
        property->setSint64(strings::toInt64(value));
    } else if (type == uint8) {
        // Unsigned types are read unsigned, so values of 2^63 and more survive.
        property->setUint8(static_cast<uint8_t>(strings::toUint64(value)));
    } else if (type == uint16) {
        property->setUint16(static_cast<uint16_t>(strings::toUint64(value)));
    } else if (type == uint32) {
        property->setUint32(static_cast<uint32_t>(strings::toUint64(value)));
    } else if (type == uint64) {
        property->setUint64(strings::toUint64(value));
    } else if (type == string || type == vectorOfStrings) {
        property->setString(value);
    } else if (type == bytepointer || type == list_uint64) {
        property->setPayload(strings::hexToPayload(value, ""));
    } else if (type == hexValue) {
        property->setPayload(hexValueBytes(value));
    } else {
        return nullptr;
    }
    property->setDescription(description);
    return property;
}

std::unique_ptr<PropertyMap> xmlObjectToProperties(const XmlElement* root) {
    auto properties = std::make_unique<PropertyMap>();
    if (const auto* object = dynamic_cast<const XmlObject*>(root)) {
        readGroups(*object, *properties);
    } else if (const auto* message = dynamic_cast<const XmlMessage*>(root)) {
        readGroups(*message, *properties);
    }
    return properties;
}

std::vector<std::unique_ptr<PropertyMap>> xmlListToPropertyMaps(const XmlList& list) {
    std::vector<std::unique_ptr<PropertyMap>> maps;
    for (const auto& object : list.objects) {
        maps.push_back(xmlObjectToProperties(object.get()));
    }
    return maps;
}

}  // namespace xml
}  // namespace core
}  // namespace morv
