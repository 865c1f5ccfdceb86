/*
 * Implements an element whose children sit in three typed vectors. Writing, searching, cloning and
 * the emptiness test hand the whole object to the shared helpers in children, while adding and
 * removing Properties works directly on the vectors. Both removal methods find their target
 * through firstNamed, so of several Properties with one name the earliest goes first.
 */
#include "morv/core/XmlObject.h"

#include <algorithm>

#include "morv/core/Strings.h"
#include "morv/core/XmlChildren.h"
#include "morv/core/XmlList.h"

namespace morv {
namespace core {
namespace xml {

namespace {

// Reads "name" through the subscript operator on purpose: a Property passed
// over without one gains an empty "name", as callers have always seen.
std::vector<std::unique_ptr<XmlProperty>>::iterator firstNamed(std::vector<std::unique_ptr<XmlProperty>>& properties,
                                                               const std::string& name) {
    // The search stops at the first match, so Properties behind it are not touched. Looking for an
    // empty name also matches a Property that had none.
    return std::find_if(properties.begin(), properties.end(), [&name](std::unique_ptr<XmlProperty>& property) {
        return property->attributes[tags::Name] == name;
    });
}

}  // namespace

const std::string XmlObject::_type = "Object";

XmlObject::XmlObject() : XmlElement(_type) {}

XmlObject::XmlObject(const std::string& name, const std::string& description, const std::string& value)
    : XmlElement(_type) {
    attributes[tags::Name] = name;
    attributes[tags::Description] = description;
    attributes[tags::Value] = value;
}

// Defined here, where XmlList.h is included, because deleting the owned lists needs the complete
// type.
XmlObject::~XmlObject() = default;

void XmlObject::writeXml(std::string& text) const {
    writeOpening(_type, text);
    // The opening tag is left unclosed until here, so an Object without children still gets a
    // separate closing tag.
    text += '>';
    children::writeGroups(*this, text);
    text += "</" + _type + ">";
}

std::vector<std::unique_ptr<XmlElement>> XmlObject::findElements(std::string elementName, std::string attributeName,
                                                                 std::string attributeValue, uint8_t depth) const {
    return children::findInGroups(*this, elementName, attributeName, attributeValue, depth);
}

XmlObject* XmlObject::clone() const { return children::cloneGroups(*this); }

bool XmlObject::isEmpty() const { return children::groupsEmpty(*this); }

void XmlObject::addProperty(const std::string& name, const std::string& value) {
    auto property = std::make_unique<XmlProperty>();
    property->attributes[tags::Name] = name;
    // Only the value is cleaned; the name is stored as given, and removal later compares it
    // exactly.
    property->attributes[tags::Value] = strings::cleanAscii(value);
    properties.push_back(std::move(property));
}

void XmlObject::addProperty(const std::string& name, const std::string& description, const std::string& value) {
    auto property = std::make_unique<XmlProperty>();
    property->attributes[tags::Name] = name;
    property->attributes[tags::Description] = description;
    property->attributes[tags::Value] = strings::cleanAscii(value);
    properties.push_back(std::move(property));
}

bool XmlObject::removeProperty(const std::string& name) {
    auto found = firstNamed(properties, name);
    if (found == properties.end()) {
        return false;
    }
    (*found)->clearAttributes();
    properties.erase(found);
    return true;
}

void XmlObject::removeProperties(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // Searched afresh for each name, since erase invalidates iterators. A name given twice
        // removes two Properties.
        auto found = firstNamed(properties, name);
        if (found != properties.end()) {
            properties.erase(found);
        }
    }
    // The full list goes down to each child Object, whether or not a name was already found at
    // this level.
    for (auto& object : objects) {
        object->removeProperties(names);
    }
}

}  // namespace xml
}  // namespace core
}  // namespace morv
