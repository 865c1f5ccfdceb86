/*
 * Defines the shared name constants and the part of the XML model common to its element types: the
 * attribute map, matching and the writing of an opening tag. Attributes come in from a parsed
 * property tree through `setAttributes` with their values unescaped, and go out through
 * `writeOpening`, which escapes each value as it appends it. A search asks `matches` about one
 * element and hands back a clone, so results stay independent of the tree searched.
 */
#include "morv/core/XmlElement.h"

#include "morv/core/AttributeDocument.h"

#include <boost/property_tree/ptree.hpp>

namespace morv {
namespace core {
namespace xml {

// Built before main, in this order.
namespace tags {
const std::string Category = "category";
const std::string Description = "description";
const std::string DisplayName = "displayName";
const std::string Identifier = "identifier";
const std::string Key = "key";
const std::string Name = "name";
const std::string Size = "size";
const std::string MaxSize = "maxSize";
const std::string Type = "type";
const std::string Value = "value";
}  // namespace tags

namespace categories {
const std::string Attribute = "attribute";
const std::string AttributeList = "attributeList";
const std::string Command = "command";
const std::string CommandHistory = "commandHistory";
const std::string CommandPath = "commandPath";
const std::string CommandPathList = "commandPathList";
const std::string CommandResult = "commandResult";
const std::string CommandResultList = "commandResultList";
const std::string CommandSet = "commandSet";
const std::string CommandSetList = "commandSetList";
const std::string Connection = "connection";
const std::string ConnectionList = "connectionList";
const std::string Device = "device";
const std::string DeviceList = "deviceList";
const std::string Duration = "duration";
const std::string EndTime = "endTime";
const std::string InputPayload = "inputPayload";
// Capitalized, unlike the other categories. Attribute values are compared byte for byte in
// `matches`, so a search for "output" does not find it.
const std::string Output = "Output";
const std::string OutputPayload = "outputPayload";
const std::string Partition = "partition";
const std::string PartitionList = "partitionList";
const std::string Payload = "payload";
const std::string ProtocolResult = "protocolResult";
const std::string QuietToXml = "quietToXml";
const std::string StartTime = "startTime";
const std::string Status = "status";
}  // namespace categories

namespace identifiers {
const std::string CSMIIdentifier = "CSMIIdentifiers";
const std::string Device = "Device";
const std::string Devices = "Devices";
const std::string DriveId = "DriveId";
const std::string DriveLetter = "DriveLetter";
const std::string Index = "Index";
const std::string Path = "Path";
const std::string SerialNumber = "SerialNumber";
}  // namespace identifiers

// Each special character becomes its entity exactly once; a control
// character XML does not allow is left out (raw or as a reference, it would
// make the text unreadable); every other byte (bytes above 127 included) is
// written as it is.
void appendXmlEscaped(const std::string& value, std::string& text) {
    // One pass over the input keeps the "&" of an entity just written from being escaped again:
    // `a<b` becomes `a&lt;b`, never `a&amp;lt;b`.
    for (char c : value) {
        // Where char is signed, bytes above 127 are negative and would pass the test below 0x20;
        // the cast keeps them out of it.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && !isXmlCharacter(byte)) {
            continue;
        }
        switch (c) {
            case '&': text += "&amp;"; break;
            case '<': text += "&lt;"; break;
            case '>': text += "&gt;"; break;
            case '"': text += "&quot;"; break;
            case '\'': text += "&apos;"; break;
            default: text += c; break;
        }
    }
}

bool isXmlCharacter(uint32_t code) {
    if (code < 0x20) {
        return code == '\t' || code == '\n' || code == '\r';
    }
    // D7FF and E000, on either side of the surrogates, are allowed; D800 and 110000 are not.
    return (code < 0xD800 || code > 0xDFFF) && code != 0xFFFE && code != 0xFFFF && code <= 0x10FFFF;
}

XmlElement::XmlElement(const std::string& type) : type(type) {}

XmlElement::~XmlElement() = default;

// Tests this element alone and ignores the depth, which is why a type that does not override it
// matches at any depth. Containers call it for themselves and then add their children's matches.
// The virtual `clone` gives the copy its full derived type.
std::vector<std::unique_ptr<XmlElement>> XmlElement::findElements(std::string elementName, std::string attributeName,
                                                                  std::string attributeValue, uint8_t) const {
    std::vector<std::unique_ptr<XmlElement>> found;
    if (matches(elementName, attributeName, attributeValue)) {
        found.emplace_back(clone());
    }
    return found;
}

std::string XmlElement::getType() const { return type; }

// Uses `find` because the map's subscript operator would insert a missing name. An absent
// attribute and one set to "" look the same to the caller.
std::string XmlElement::getAttribute(const std::string& name) const {
    auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
}

void XmlElement::removeAttribute(const std::string& name) { attributes.erase(name); }

void XmlElement::clearAttributes() { attributes.clear(); }

// Merges into the present attributes: a name already there is overwritten, other names stay, and
// of a repeated name the last value wins. Call `clearAttributes` first to replace the whole set.
void XmlElement::setAttributes(const boost::property_tree::ptree& node) {
    auto xmlAttributes = node.get_child_optional("<xmlattr>");
    if (!xmlAttributes) {
        return;
    }
    for (const auto& attribute : *xmlAttributes) {
        attributes[attribute.first] = attribute.second.data();
    }
}

// With an empty `attributeName` the value is ignored. An empty `attributeValue` with a name given
// also matches elements that lack the attribute.
bool XmlElement::matches(const std::string& elementName, const std::string& attributeName,
                         const std::string& attributeValue) const {
    return (elementName.empty() || elementName == type) &&
           (attributeName.empty() || getAttribute(attributeName) == attributeValue);
}

// Only values are escaped; the element name and attribute names go out as they are, so they must
// already be valid XML names. The attribute name=`a&b` on a Property gives `<Property
// name="a&amp;b"`.
void XmlElement::writeOpening(const std::string& name, std::string& text) const {
    text += '<';
    text += name;
    for (const auto& attribute : attributes) {
        text += ' ';
        text += attribute.first;
        text += "=\"";
        appendXmlEscaped(attribute.second, text);
        text += '"';
    }
}

}  // namespace xml
}  // namespace core
}  // namespace morv
