#include "morv/core/AttributeDocument.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "morv/core/Strings.h"
#include "morv/core/XmlConverter.h"

namespace morv {
namespace core {
namespace xml {

namespace {

// The attributes of one Property element that reading it needs; a later
// attribute of the same name replaces an earlier one, as in an element tree.
struct PropertyAttributes {
    std::string category;
    std::string type;
    std::string value;
    std::string name;
    std::string displayName;
    std::string description;

    std::string* slot(std::string_view attribute) {
        if (attribute == tags::Category) return &category;
        if (attribute == tags::Type) return &type;
        if (attribute == tags::Value) return &value;
        if (attribute == tags::Name) return &name;
        if (attribute == tags::DisplayName) return &displayName;
        if (attribute == tags::Description) return &description;
        return nullptr;
    }
};

// Reads the plain form of an attribute-list document. Every step refuses
// (returns false) at anything outside that form, whether or not the XML
// reader would accept it; the caller then hands the text to the XML reader,
// so that any text the plain form does not cover gets exactly its answer.
class PlainDocument {
public:
    explicit PlainDocument(std::string_view text) : text(text) {}

    // Leaves partly read properties behind when it refuses.
    bool read(PropertyMap& properties) {
        // Bytes the XML reader treats in ways of its own: NUL ends its input,
        // and control characters are left to its rules.
        for (char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                return false;
            }
        }
        skipSpace();
        if (startsWith("<?xml") && at + 5 < text.size() && isSpace(text[at + 5])) {
            const size_t end = text.find("?>", at);
            if (end == std::string_view::npos) {
                return false;
            }
            at = end + 2;
            skipSpace();
        }
        if (!openTag("Object")) {
            return false;
        }
        PropertyAttributes ignored;
        bool empty = false;
        if (!attributes(ignored, empty)) {
            return false;
        }
        properties.clear();
        if (!empty) {
            for (;;) {
                skipSpace();
                if (startsWith("</Object>")) {
                    at += 9;
                    break;
                }
                if (!openTag("Property")) {
                    return false;
                }
                PropertyAttributes property;
                bool childEmpty = false;
                if (!attributes(property, childEmpty) || !childEmpty) {
                    return false;
                }
                if (property.category != categories::Attribute) {
                    continue;
                }
                std::unique_ptr<Property> converted = propertyFromAttributes(
                    property.type, property.value, property.name, property.displayName, property.description);
                if (converted) {
                    setProperty(properties, *converted);
                }
            }
        }
        skipSpace();
        return at == text.size();
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // The first '&' or '<' from `from` on (values are long hexadecimal runs:
    // one pass, not a search of the pair for every character).
    static size_t findMarkup(std::string_view value, size_t from) {
        for (size_t at = from; at < value.size(); ++at) {
            if (value[at] == '&' || value[at] == '<') {
                return at;
            }
        }
        return std::string_view::npos;
    }

    static bool isNameCharacter(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == ':';
    }

    bool startsWith(std::string_view prefix) const { return text.substr(at, prefix.size()) == prefix; }

    void skipSpace() {
        while (at < text.size() && isSpace(text[at])) {
            ++at;
        }
    }

    // "<name" followed by a space, "/" or ">".
    bool openTag(std::string_view name) {
        if (at >= text.size() || text[at] != '<' || text.substr(at + 1, name.size()) != name) {
            return false;
        }
        const size_t next = at + 1 + name.size();
        if (next >= text.size() || !(isSpace(text[next]) || text[next] == '/' || text[next] == '>')) {
            return false;
        }
        at = next;
        return true;
    }

    // The attributes up to and including ">" or "/>" (then `empty`).
    bool attributes(PropertyAttributes& into, bool& empty) {
        for (;;) {
            skipSpace();
            if (at >= text.size()) {
                return false;
            }
            if (text[at] == '>') {
                ++at;
                empty = false;
                return true;
            }
            if (text[at] == '/') {
                if (at + 1 >= text.size() || text[at + 1] != '>') {
                    return false;
                }
                at += 2;
                empty = true;
                return true;
            }
            const size_t nameStart = at;
            while (at < text.size() && isNameCharacter(text[at])) {
                ++at;
            }
            if (at == nameStart) {
                return false;
            }
            const std::string_view name = text.substr(nameStart, at - nameStart);
            skipSpace();
            if (at >= text.size() || text[at] != '=') {
                return false;
            }
            ++at;
            skipSpace();
            if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) {
                return false;
            }
            const char quote = text[at++];
            const size_t end = text.find(quote, at);
            if (end == std::string_view::npos) {
                return false;
            }
            std::string* slot = into.slot(name);
            if (slot != nullptr) {
                if (!decode(text.substr(at, end - at), *slot)) {
                    return false;
                }
            } else if (findMarkup(text.substr(at, end - at), 0) != std::string_view::npos) {
                return false;
            }
            at = end + 1;
        }
    }

    // The value with the five named entities replaced; false for "<" or any
    // other reference.
    static bool decode(std::string_view raw, std::string& value) {
        value.clear();
        value.reserve(raw.size());
        size_t from = 0;
        for (;;) {
            const size_t special = findMarkup(raw, from);
            value.append(raw.data() + from, (special == std::string_view::npos ? raw.size() : special) - from);
            if (special == std::string_view::npos) {
                return true;
            }
            if (raw[special] == '<') {
                return false;
            }
            static const struct {
                const char* reference;
                char character;
            } named[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool known = false;
            for (const auto& entity : named) {
                const size_t length = std::strlen(entity.reference);
                if (raw.substr(special, length) == entity.reference) {
                    value += entity.character;
                    from = special + length;
                    known = true;
                    break;
                }
            }
            if (!known) {
                return false;
            }
        }
    }

    std::string_view text;
    size_t at = 0;
};

}  // namespace

std::string attributeDocumentText(const PropertyMap& properties) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><" + XmlObject::_type + " " + tags::Category + "=\"";
    appendXmlEscaped(categories::AttributeList, text);
    text += "\">";
    // The attributes of each Property in the order the element writer keeps
    // them (by name).
    auto attribute = [&text](const std::string& name, const std::string& value) {
        text += ' ';
        text += name;
        text += "=\"";
        appendXmlEscaped(value, text);
        text += '"';
    };
    for (const auto& entry : properties) {
        const Property& property = entry.second;
        text += '<';
        text += XmlProperty::_type;
        attribute(tags::Category, categories::Attribute);
        if (!property.getDescription().empty()) {
            attribute(tags::Description, property.getDescription());
        }
        attribute(tags::DisplayName, property.getDisplayName());
        attribute(tags::Name, property.getKey());
        attribute(tags::Size, strings::toString(property.getSize()));
        attribute(tags::Type, property.getType());
        attribute(tags::Value, property.toString());
        text += "/>";
    }
    text += "</" + XmlObject::_type + ">";
    return text;
}

bool readAttributeDocument(const std::string& text, PropertyMap& properties) {
    if (PlainDocument(text).read(properties)) {
        return true;
    }
    properties.clear();
    const std::unique_ptr<XmlElement> root = XmlConverter::toXml(text);
    if (!root) {
        return false;
    }
    properties = std::move(*xmlObjectToProperties(root.get()));
    return true;
}

}  // namespace xml
}  // namespace core
}  // namespace morv
