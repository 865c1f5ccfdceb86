/*
 * Declares a message element that owns its children in three typed vectors, with overrides for
 * writing, searching, cloning and the emptiness test.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "morv/core/XmlElement.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace core {
namespace xml {

class XmlList;

// A message: the same children as an Object, under another element name.
class XmlMessage : public XmlElement {
public:
    static const std::string _type;

    XmlMessage();
    ~XmlMessage() override;

    void writeXml(std::string& text) const override;
    std::vector<std::unique_ptr<XmlElement>> findElements(std::string elementName, std::string attributeName,
                                                          std::string attributeValue, uint8_t depth) const override;
    XmlMessage* clone() const override;
    bool isEmpty() const override;

    // Each vector owns its children, so removing an entry deletes the child. XmlList is only
    // forward-declared here, so code that does this to a list needs the full type.
    std::vector<std::unique_ptr<XmlList>> lists;
    std::vector<std::unique_ptr<XmlProperty>> properties;
    std::vector<std::unique_ptr<XmlObject>> objects;
};

}  // namespace xml
}  // namespace core
}  // namespace morv
