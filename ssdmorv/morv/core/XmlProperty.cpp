/*
 * Implements a childless element that consists of its attributes, which alone decide whether it is
 * empty.
 */
#include "morv/core/XmlProperty.h"

namespace morv {
namespace core {
namespace xml {

const std::string XmlProperty::_type = "Property";

XmlProperty::XmlProperty() : XmlElement(_type) {}

XmlProperty::~XmlProperty() = default;

void XmlProperty::writeXml(std::string& text) const {
    writeOpening(_type, text);
    text += "/>";
}

// Uses the implicit copy constructor; the caller owns the returned object.
XmlProperty* XmlProperty::clone() const { return new XmlProperty(*this); }

bool XmlProperty::isEmpty() const { return attributes.empty(); }

}  // namespace xml
}  // namespace core
}  // namespace morv
