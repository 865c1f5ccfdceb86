#pragma once

#include <string>

#include "morv/core/XmlElement.h"

namespace morv {
namespace core {
namespace xml {

// A leaf: attributes only, always written self-closing.
class XmlProperty : public XmlElement {
public:
    static const std::string _type;

    XmlProperty();
    ~XmlProperty() override;

    void writeXml(std::string& text) const override;
    XmlProperty* clone() const override;
    bool isEmpty() const override;
};

}  // namespace xml
}  // namespace core
}  // namespace morv
