#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "morv/core/XmlElement.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace core {
namespace xml {

class XmlList;

// An object: Properties, Lists and Objects, written grouped by kind in that
// order (the relative order of children of different kinds is not kept).
class XmlObject : public XmlElement {
public:
    static const std::string _type;

    XmlObject();
    // Sets the attributes "name", "description" and "value" as given.
    XmlObject(const std::string& name, const std::string& description, const std::string& value);
    ~XmlObject() override;

    void writeXml(std::string& text) const override;
    std::vector<std::unique_ptr<XmlElement>> findElements(std::string elementName, std::string attributeName,
                                                          std::string attributeValue, uint8_t depth) const override;
    XmlObject* clone() const override;
    bool isEmpty() const override;

    // Appends a Property with "name" and the value cleaned of non-printable
    // characters and outer spaces (no "category").
    void addProperty(const std::string& name, const std::string& value);
    void addProperty(const std::string& name, const std::string& description, const std::string& value);
    // Removes the first Property named `name`; false when there is none.
    // Properties passed over without a "name" gain an empty one.
    bool removeProperty(const std::string& name);
    // Removes the first Property of each name, here and in every Object below
    // (Objects inside Lists are not visited).
    void removeProperties(const std::vector<std::string>& names);

    std::vector<std::unique_ptr<XmlList>> lists;
    std::vector<std::unique_ptr<XmlProperty>> properties;
    std::vector<std::unique_ptr<XmlObject>> objects;
};

}  // namespace xml
}  // namespace core
}  // namespace morv
