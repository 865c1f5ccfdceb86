// Helpers shared by the container elements for their vectors of owned
// children. Only the element sources include this.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "morv/core/XmlElement.h"

namespace morv {
namespace core {
namespace xml {
namespace children {

template <typename Element>
void writeAll(const std::vector<std::unique_ptr<Element>>& elements, std::string& text) {
    for (const auto& element : elements) {
        element->writeXml(text);
    }
}

template <typename Element>
std::vector<std::unique_ptr<Element>> cloneAll(const std::vector<std::unique_ptr<Element>>& elements) {
    std::vector<std::unique_ptr<Element>> copies;
    copies.reserve(elements.size());
    for (const auto& element : elements) {
        copies.emplace_back(element->clone());
    }
    return copies;
}

template <typename Element>
void findInAll(const std::vector<std::unique_ptr<Element>>& elements, const std::string& elementName,
               const std::string& attributeName, const std::string& attributeValue, uint8_t depth,
               std::vector<std::unique_ptr<XmlElement>>& found) {
    for (const auto& element : elements) {
        for (auto& match : element->findElements(elementName, attributeName, attributeValue, depth)) {
            found.push_back(std::move(match));
        }
    }
}

// Message and Object hold the same three vectors and treat them alike: these
// take either of them.

// Properties, then Lists, then Objects.
template <typename Container>
void writeGroups(const Container& container, std::string& text) {
    writeAll(container.properties, text);
    writeAll(container.lists, text);
    writeAll(container.objects, text);
}

// Nothing at depth 0; otherwise the container itself, then the matches of
// its Objects, Lists and Properties, searched one level less deep.
template <typename Container>
std::vector<std::unique_ptr<XmlElement>> findInGroups(const Container& container, const std::string& elementName,
                                                      const std::string& attributeName,
                                                      const std::string& attributeValue, uint8_t depth) {
    if (depth == 0) {
        return {};
    }
    std::vector<std::unique_ptr<XmlElement>> found =
        container.XmlElement::findElements(elementName, attributeName, attributeValue, depth);
    findInAll(container.objects, elementName, attributeName, attributeValue, depth - 1, found);
    findInAll(container.lists, elementName, attributeName, attributeValue, depth - 1, found);
    findInAll(container.properties, elementName, attributeName, attributeValue, depth - 1, found);
    return found;
}

template <typename Container>
Container* cloneGroups(const Container& container) {
    auto copy = new Container();
    copy->type = container.type;
    copy->attributes = container.attributes;
    copy->lists = cloneAll(container.lists);
    copy->properties = cloneAll(container.properties);
    copy->objects = cloneAll(container.objects);
    return copy;
}

template <typename Container>
bool groupsEmpty(const Container& container) {
    return container.attributes.empty() && container.lists.empty() && container.properties.empty() &&
           container.objects.empty();
}

}  // namespace children
}  // namespace xml
}  // namespace core
}  // namespace morv
