/*
 * Declares the List element, a container that adds owned Objects to the attributes it inherits and
 * overrides writing, searching, copying and the emptiness test to include them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "morv/core/XmlElement.h"
#include "morv/core/XmlObject.h"

namespace morv {
namespace core {
namespace xml {

// A list of Objects.
class XmlList : public XmlElement {
public:
    static const std::string _type;

    XmlList();
    ~XmlList() override;

    void writeXml(std::string& text) const override;
    std::vector<std::unique_ptr<XmlElement>> findElements(std::string elementName, std::string attributeName,
                                                          std::string attributeValue, uint8_t depth) const override;
    XmlList* clone() const override;
    bool isEmpty() const override;

    // Destroyed with the list. Their order here is the order `xmlListToPropertyMaps` gives its
    // maps in.
    std::vector<std::unique_ptr<XmlObject>> objects;
};

}  // namespace xml
}  // namespace core
}  // namespace morv
