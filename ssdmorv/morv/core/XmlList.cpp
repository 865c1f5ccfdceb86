/*
 * Writes, searches, copies and tests a List by handling its own attributes here and passing its
 * owned Objects to the shared child helpers.
 */
#include "morv/core/XmlList.h"

#include "morv/core/XmlChildren.h"

namespace morv {
namespace core {
namespace xml {

const std::string XmlList::_type = "List";

XmlList::XmlList() : XmlElement(_type) {}

XmlList::~XmlList() = default;

// Writes the fixed `_type` as the tag, so changing the open `type` field affects searches but not
// the text.
void XmlList::writeXml(std::string& text) const {
    writeOpening(_type, text);
    text += '>';
    children::writeAll(objects, text);
    text += "</" + _type + ">";
}

std::vector<std::unique_ptr<XmlElement>> XmlList::findElements(std::string elementName, std::string attributeName,
                                                               std::string attributeValue, uint8_t depth) const {
    // Must come before `depth - 1`, which would be negative at 0. At depth 1 the list tests itself
    // and passes 0 down.
    if (depth == 0) {
        return {};
    }
    std::vector<std::unique_ptr<XmlElement>> found =
        XmlElement::findElements(elementName, attributeName, attributeValue, depth);
    children::findInAll(objects, elementName, attributeName, attributeValue, depth - 1, found);
    return found;
}

// The Objects are held by unique_ptr, so they must be cloned one by one.
XmlList* XmlList::clone() const {
    auto copy = new XmlList();
    copy->type = type;
    copy->attributes = attributes;
    copy->objects = children::cloneAll(objects);
    return copy;
}

bool XmlList::isEmpty() const { return attributes.empty() && objects.empty(); }

}  // namespace xml
}  // namespace core
}  // namespace morv
