/*
 * Turns XML text into a tree of elements, and elements into properties. XmlConverter::toXml first
 * has ReaderScan walk the text by the rules of the Boost.PropertyTree reader, counting depth
 * instead of recursing, and calls read_xml only if the scan accepts syntax, nesting and
 * characters. elementFromTree then builds the typed elements recursively. The property functions
 * work on finished elements and choose the value's conversion by its type name. The scan must stay
 * in step with the reader: where the two differ, its verdict no longer tells what the reader will
 * do.
 */
#include "morv/core/XmlConverter.h"

#include "morv/core/AttributeDocument.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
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
    // The type is tested before release(), so a mismatch loses nothing and the caller can try the
    // next type. A null element casts to null and is answered the same way.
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

// Reads only the container's own Property elements and does not descend into its Objects or Lists.
// An element that gives no property is skipped and the rest are still read.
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
    // Two digits make a byte, so an odd count gets a leading zero: "123" becomes "0123", the bytes
    // 01 23.
    if (text.size() % 2 != 0) {
        text.insert(text.begin(), '0');
    }
    return strings::hexToPayload(text, "");
}

// One pass over a text as the XML reader parses it (see XmlScan). The
// reader recurses per element; this keeps a count instead, so no text is too
// deep for it.
class ReaderScan {
public:
    // Without a NUL, find gives npos, the largest value, and min falls back to the size of the
    // text. The scan keeps a reference, so the text must outlive it.
    ReaderScan(const std::string& text, unsigned limit)
        : text(text), limit(limit), inputEnd(std::min(text.find('\0'), text.size())) {}

    XmlScan run() {
        // This pass covers the whole text, even beyond a NUL. The cast to unsigned matters: where
        // char is signed, bytes from 0x80 up would otherwise count as below 0x20.
        for (char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 && !isXmlCharacter(byte)) {
                result.charactersAllowed = false;
                break;
            }
        }
        // A UTF-8 byte order mark is no markup; left in place, it would be refused as something
        // other than "<".
        if (at(0) == '\xEF' && at(1) == '\xBB' && at(2) == '\xBF') {
            pos = 3;
        }
        // Each call makes one step and keeps its state in pos, depth and result. A step that
        // returns true has moved pos forward, so the loop ends.
        while (document()) {
        }
        return result;
    }

private:
    // The reader's input ends at its first NUL.
    char at(std::size_t index) const { return index < inputEnd ? text[index] : '\0'; }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    // NUL is excluded so that skipName stops at the end of the input, where at() gives NUL.
    static bool isNameCharacter(char c) { return c != '\0' && !isSpace(c) && c != '/' && c != '>' && c != '?'; }
    static bool isAttributeNameCharacter(char c) {
        return isNameCharacter(c) && c != '<' && c != '=' && c != '!';
    }
    // A digit of a character reference as the reader takes it: hex letters
    // count in decimal references too. 16 for anything else.
    static unsigned digitValue(char c) {
        // The result 16 lies outside both bases, so a loop running while the digit is below 16
        // stops at the first character that is no digit.
        if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
        if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
        if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
        return 16;
    }

    // Needs no length check: past the input at() gives NUL, which differs from every character of
    // the prefix.
    bool startsWith(std::size_t from, const char* prefix) const {
        for (std::size_t i = 0; prefix[i] != '\0'; ++i) {
            if (at(from + i) != prefix[i]) {
                return false;
            }
        }
        return true;
    }

    void skipSpace() {
        while (isSpace(at(pos))) {
            ++pos;
        }
    }
    // May move over nothing. Where a name is required, the caller has to compare the position
    // before and after.
    void skipName() {
        while (isNameCharacter(at(pos))) {
            ++pos;
        }
    }

    // Ends the scan: the reader refuses the text here.
    bool refuse(const char* problem) {
        result.followed = false;
        result.problem = problem;
        const std::size_t end = std::min(pos, inputEnd);
        result.line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + end, '\n'));
        return false;
    }

    // Past the first `terminator` from here on, within the reader's input.
    bool skipPast(const char* terminator) {
        const std::size_t found = text.find(terminator, pos);
        // The search runs over the whole text, so a terminator found beyond the NUL has to be
        // turned down here; the reader would never see it.
        if (found == std::string::npos || found >= inputEnd) {
            pos = inputEnd;
            return refuse("unexpected end of data");
        }
        pos = found + std::char_traits<char>::length(terminator);
        return true;
    }

    // One step at the current level: a node at the top, or inside an element
    // a child, a closing tag or a run of text. False once the scan ends.
    bool document() {
        if (depth == 0) {
            skipSpace();
            // Only here, with no element open, may the input end without a refusal. Several
            // top-level nodes in a row are accepted too, since the loop simply comes back.
            if (at(pos) == '\0') {
                return false;
            }
            if (at(pos) != '<') {
                return refuse("expected <");
            }
            ++pos;
            return node();
        }
        skipSpace();
        const char c = at(pos);
        if (c == '\0') {
            return refuse("unexpected end of data");
        }
        if (c != '<') {
            // Stops in front of the "<" and leaves it to the next step. If the input ends first,
            // that next step refuses.
            return characters('<');
        }
        if (at(pos + 1) != '/') {
            ++pos;
            return node();
        }
        // A closing tag closes the open element whatever name it gives.
        pos += 2;
        skipName();
        skipSpace();
        if (at(pos) != '>') {
            return refuse("expected >");
        }
        ++pos;
        // Depth is at least 1 here, as level 0 was handled above, so the unsigned count cannot
        // wrap.
        --depth;
        return true;
    }

    // The node whose "<" was just passed.
    bool node() {
        const char c = at(pos);
        if (c == '?') {
            // A declaration or a processing instruction.
            ++pos;
            return skipPast("?>");
        }
        if (c == '!') {
            if (startsWith(pos + 1, "--")) {
                // Steps over "!--" before searching, so the opening dashes cannot serve as the
                // closing ones: "<!-->" is still an open comment.
                pos += 3;
                return skipPast("-->");
            }
            if (startsWith(pos + 1, "[CDATA[")) {
                // Eight characters are "![CDATA[". The content is passed over unread, so "&#" in
                // it is not taken for a character reference.
                pos += 8;
                return skipPast("]]>");
            }
            // The white space after the word is part of the test, and the nine characters skipped
            // include it. Without it the node falls through to the general case below, which ends
            // at the first ">".
            if (startsWith(pos + 1, "DOCTYPE") && isSpace(at(pos + 8))) {
                pos += 9;
                return doctype();
            }
            ++pos;
            return skipPast(">");
        }
        return element();
    }

    bool doctype() {
        while (at(pos) != '>') {
            const char c = at(pos);
            if (c == '\0') {
                return refuse("unexpected end of data");
            }
            ++pos;
            if (c == '[') {
                // A ">" between the brackets does not end the node, so they are counted: "[a[b]c]"
                // goes 1, 2, 1, 0. The increment also runs after the last "]", which leaves pos
                // just behind it.
                for (unsigned brackets = 1; brackets > 0; ++pos) {
                    const char inner = at(pos);
                    if (inner == '\0') {
                        return refuse("unexpected end of data");
                    }
                    brackets += inner == '[' ? 1 : 0;
                    brackets -= inner == ']' ? 1 : 0;
                }
            }
        }
        ++pos;
        return true;
    }

    bool element() {
        const std::size_t name = pos;
        skipName();
        if (pos == name) {
            return refuse("expected element name");
        }
        skipSpace();
        while (isAttributeNameCharacter(at(pos))) {
            ++pos;
            while (isAttributeNameCharacter(at(pos))) {
                ++pos;
            }
            skipSpace();
            if (at(pos) != '=') {
                return refuse("expected =");
            }
            ++pos;
            skipSpace();
            const char quote = at(pos);
            if (quote != '\'' && quote != '"') {
                return refuse("expected ' or \"");
            }
            ++pos;
            if (!characters(quote)) {
                return false;
            }
            // characters() also returns true at the end of the input, so an unclosed value is
            // caught only by this test.
            if (at(pos) != quote) {
                return refuse("expected ' or \"");
            }
            ++pos;
            skipSpace();
        }
        // An element closed in its own tag never changes the depth, so it is not held against the
        // limit: with a limit of 2, "<a><b><c/>" goes on while "<a><b><c>" stops.
        if (at(pos) == '/') {
            ++pos;
            if (at(pos) != '>') {
                return refuse("expected >");
            }
            ++pos;
            return true;
        }
        if (at(pos) != '>') {
            return refuse("expected >");
        }
        ++pos;
        if (++depth > limit) {
            // Stops without refuse(), so followed and problem say nothing about this case; callers
            // must look at nestingWithin.
            result.nestingWithin = false;
            return false;
        }
        return true;
    }

    // An attribute value or element text up to `end` (or the end of the
    // input), its character references as the reader replaces them.
    bool characters(char end) {
        for (char c = at(pos); c != end && c != '\0'; c = at(pos)) {
            // Named references such as "&amp;" pass as ordinary characters; only numeric ones are
            // worked out.
            if (c != '&' || at(pos + 1) != '#') {
                ++pos;
                continue;
            }
            pos += 2;
            // Only a small x marks hexadecimal. In "&#X41;" the X is no digit, so the missing ";"
            // is refused.
            const bool hexadecimal = at(pos) == 'x';
            pos += hexadecimal ? 1 : 0;
            const unsigned base = hexadecimal ? 16 : 10;
            // The reader's number wraps as its unsigned long does; the number
            // XML means stops counting past 10FFFF, where nothing is a
            // character.
            uint64_t code = 0;
            uint32_t meant = 0;
            bool wellFormed = true;
            std::size_t digits = 0;
            for (unsigned digit = digitValue(at(pos)); digit < 16; digit = digitValue(at(pos))) {
                code = code * base + digit;
                // Letters are counted in a decimal reference but spoil its form: "&#4A;" gives
                // code 4 * 10 + 10 = 50, which the reader takes, yet the text is marked as not
                // allowed below.
                wellFormed = wellFormed && digit < base;
                // Holding the value once it passes 10FFFF also keeps it within 32 bits, as the
                // largest step is 10FFFF * 16 + 15.
                meant = meant > 0x10FFFF ? meant : meant * base + digit;
                ++pos;
                ++digits;
            }
            // Tests the wrapped number, as the reader would. A reference to 2^64 + 65 has code 65
            // and gets past this point, but its meant value stays above 10FFFF and fails the test
            // below.
            if (code > 0x10FFFF) {
                return refuse("invalid numeric character entity");
            }
            if (at(pos) != ';') {
                return refuse("expected ;");
            }
            ++pos;
            // Unlike a refusal this only sets a flag and the scan goes on, because the reader
            // itself would accept the reference. "&#;" has no digits and ends here.
            if (digits == 0 || !wellFormed || !isXmlCharacter(meant)) {
                result.charactersAllowed = false;
            }
        }
        return true;
    }

    const std::string& text;
    const unsigned limit;
    const std::size_t inputEnd;
    std::size_t pos = 0;
    unsigned depth = 0;
    XmlScan result;
};

}  // namespace

XmlScan scanXml(const std::string& text, unsigned limit) { return ReaderScan(text, limit).run(); }

bool xmlNestingWithin(const std::string& text, unsigned limit) {
    const XmlScan scan = scanXml(text, limit);
    // Both are needed: a text refused halfway has shown nothing about the depth of its remainder.
    return scan.followed && scan.nestingWithin;
}

bool xmlCharactersAllowed(const std::string& text) {
    // With the largest unsigned value as limit the depth test cannot stop the scan, so references
    // in deeply nested parts are checked too.
    const XmlScan scan = scanXml(text, std::numeric_limits<unsigned>::max());
    return scan.followed && scan.charactersAllowed;
}

std::unique_ptr<XmlElement> XmlConverter::toXml(const std::string& text) {
    try {
        // The reader is handed only text this scan followed to its end.
        const XmlScan scan = scanXml(text);
        // Has to come before the test of followed, because the depth stop sets no problem text.
        // Each throw here leads to the handler below, which logs the text and returns null.
        if (!scan.nestingWithin) {
            throw std::runtime_error("elements nest too deep");
        }
        if (!scan.followed) {
            throw std::runtime_error(scan.problem);
        }
        if (!scan.charactersAllowed) {
            throw std::runtime_error("a character XML does not allow");
        }
        std::istringstream stream(text);
        ptree tree;
        boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::trim_whitespace);
        // A text without any node is no error: it gives null and nothing is logged.
        if (tree.empty()) {
            return nullptr;
        }
        // Only the first top-level node is converted; later ones are ignored.
        const auto& first = tree.front();
        return elementFromTree(first.second, first.first);
    } catch (const std::exception&) {
        MORV_LOG(error) << "Unable to convert the given xml string to an XmlElement";
        MORV_LOG(error) << text;
        return nullptr;
    }
}

// Gives null for any name but the four element types. That includes the "<xmlattr>" child in which
// Boost.PropertyTree keeps attributes, so the child loops can pass every child through here. The
// recursion goes as deep as the tree, which is why toXml checks the nesting beforehand.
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
        // A List takes only Objects; a child of another kind stays in the local pointer and is
        // freed with it.
        if (auto object = take<XmlObject>(element)) {
            list.objects.push_back(std::move(object));
        }
    }
}

std::unique_ptr<Property> xmlPropertyToProperty(const XmlProperty& element) {
    // Other categories, such as the payload elements payloadToXmlProperty writes, are not
    // properties and give null.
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

    // Created before the type is known to be valid; for an unknown type it is dropped again and
    // the caller gets null.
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
        // The cast keeps the low 16 bits, so "65537" is stored as 1.
        property->setUint16(static_cast<uint16_t>(strings::toUint64(value)));
    } else if (type == uint32) {
        property->setUint32(static_cast<uint32_t>(strings::toUint64(value)));
    } else if (type == uint64) {
        property->setUint64(strings::toUint64(value));
    } else if (type == string || type == vectorOfStrings) {
        // A vector of strings is kept as the single text it arrived as, not split here.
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

// Never returns null: a null root, or an element that is neither Object nor Message, gives an
// empty map.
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
        // Objects without usable properties still add an empty map, so the map at an index belongs
        // to the Object at the same index.
        maps.push_back(xmlObjectToProperties(object.get()));
    }
    return maps;
}

}  // namespace xml
}  // namespace core
}  // namespace morv
