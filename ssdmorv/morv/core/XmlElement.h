#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/property_tree/ptree_fwd.hpp>

namespace morv {
namespace core {
namespace xml {

// Attribute names.
namespace tags {
extern const std::string Category;
extern const std::string Description;
extern const std::string DisplayName;
extern const std::string Identifier;
extern const std::string Key;
extern const std::string Name;
extern const std::string Size;
extern const std::string MaxSize;
extern const std::string Type;
extern const std::string Value;
}  // namespace tags

// Values of the "category" attribute.
namespace categories {
extern const std::string Attribute;
extern const std::string AttributeList;
extern const std::string Command;
extern const std::string CommandHistory;
extern const std::string CommandPath;
extern const std::string CommandPathList;
extern const std::string CommandResult;
extern const std::string CommandResultList;
extern const std::string CommandSet;
extern const std::string CommandSetList;
extern const std::string Connection;
extern const std::string ConnectionList;
extern const std::string Device;
extern const std::string DeviceList;
extern const std::string Duration;
extern const std::string EndTime;
extern const std::string InputPayload;
extern const std::string Output;
extern const std::string OutputPayload;
extern const std::string Partition;
extern const std::string PartitionList;
extern const std::string Payload;
extern const std::string ProtocolResult;
extern const std::string QuietToXml;
extern const std::string StartTime;
extern const std::string Status;
}  // namespace categories

// Keys by which a device is looked up.
namespace identifiers {
extern const std::string CSMIIdentifier;
extern const std::string Device;
extern const std::string Devices;
extern const std::string DriveId;
extern const std::string DriveLetter;
extern const std::string Index;
extern const std::string Path;
extern const std::string SerialNumber;
}  // namespace identifiers

// Whether XML 1.0 allows `code` as a character of a document: tab, line feed,
// carriage return, and everything from the space up to 10FFFF except the
// surrogates, FFFE and FFFF. The writer leaves any other character out of the
// values it writes (no form of it would be read back); the reader refuses a
// document that holds one.
bool isXmlCharacter(uint32_t code);

// The root of the toolkit's small XML model: typed elements that carry named
// text attributes and, for the containers, owned children of fixed kinds. No
// element carries text content.
//
// `type` and `attributes` are open on purpose: code that builds trees sets
// attributes through the map's subscript operator. Attributes are kept (and
// written) in byte-wise order of their names.
class XmlElement {
public:
    explicit XmlElement(const std::string& type);
    virtual ~XmlElement();

    // Appends the element's compact XML text (no white space anywhere).
    virtual void writeXml(std::string& text) const = 0;
    // Deep copies of the matching elements of this tree. An element matches
    // when `elementName` is empty or equals its type, and `attributeName` is
    // empty or that attribute (missing reads as "") equals `attributeValue`.
    // Containers stop at depth 0; a Property matches at any depth.
    virtual std::vector<std::unique_ptr<XmlElement>> findElements(std::string elementName, std::string attributeName,
                                                                  std::string attributeValue, uint8_t depth) const;
    // A new deep copy, owned by the caller.
    virtual XmlElement* clone() const = 0;
    virtual bool isEmpty() const = 0;

    std::string getType() const;
    // The attribute's value, or "" when there is none (nothing is created).
    std::string getAttribute(const std::string& name) const;
    void removeAttribute(const std::string& name);
    void clearAttributes();
    // Sets every attribute found under the node's "<xmlattr>" child, in order.
    void setAttributes(const boost::property_tree::ptree& node);

    std::string type;
    std::map<std::string, std::string> attributes;

protected:
    XmlElement(const XmlElement& other) = default;
    XmlElement& operator=(const XmlElement& other) = default;

    bool matches(const std::string& elementName, const std::string& attributeName,
                 const std::string& attributeValue) const;
    // "<" + name + attributes, without the closing ">" or "/>".
    void writeOpening(const std::string& name, std::string& text) const;
};

}  // namespace xml
}  // namespace core
}  // namespace morv
