/*
 * Implements the Message element as a thin layer: it writes its own opening and closing tags, and
 * leaves its child groups, and the whole of searching, copying and the emptiness test, to the
 * shared child helpers.
 */
#include "morv/core/XmlMessage.h"

#include "morv/core/XmlChildren.h"
#include "morv/core/XmlList.h"

namespace morv {
namespace core {
namespace xml {

const std::string XmlMessage::_type = "Message";

XmlMessage::XmlMessage() : XmlElement(_type) {}

XmlMessage::~XmlMessage() = default;

void XmlMessage::writeXml(std::string& text) const {
    writeOpening(_type, text);
    text += '>';
    // Must run between the ">" and the closing tag, so that the children's text nests inside the
    // Message.
    children::writeGroups(*this, text);
    text += "</" + _type + ">";
}

std::vector<std::unique_ptr<XmlElement>> XmlMessage::findElements(std::string elementName, std::string attributeName,
                                                                  std::string attributeValue, uint8_t depth) const {
    return children::findInGroups(*this, elementName, attributeName, attributeValue, depth);
}

XmlMessage* XmlMessage::clone() const { return children::cloneGroups(*this); }

bool XmlMessage::isEmpty() const { return children::groupsEmpty(*this); }

}  // namespace xml
}  // namespace core
}  // namespace morv
