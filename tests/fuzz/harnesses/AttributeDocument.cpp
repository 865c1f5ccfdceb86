// Attribute-list documents: whatever a document holds, the properties read
// from it survive being written out and read again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlConverter.h"

namespace {

using morv::core::Payload;
using morv::core::Property;
using morv::core::PropertyMap;
namespace property_types = morv::core::property_types;
namespace xml = morv::core::xml;
using morv::fuzz::check;

PropertyMap readDocument(const std::string& text) {
    const std::unique_ptr<xml::XmlElement> root = xml::XmlConverter::toXml(text);
    return *xml::xmlObjectToProperties(root.get());
}

bool sameValue(const Property& first, const Property& second) {
    // A hexValue is a number: leading zero bytes are not part of it.
    if (first.getType() == property_types::hexValue()) {
        return first.toString() == second.toString();
    }
    const Payload& a = first.getValue();
    const Payload& b = second.getValue();
    if (a.getSize() != b.getSize()) {
        return false;
    }
    for (uint32_t i = 0; i < a.getSize(); ++i) {
        if (a.getData()[i] != b.getData()[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const PropertyMap first = readDocument(std::string(reinterpret_cast<const char*>(data), size));
    const PropertyMap second = readDocument(xml::toXmlText(*xml::propertiesToXmlObject(first)));

    check(second.size() == first.size(), "the document read again holds as many properties");
    for (const auto& entry : first) {
        const auto found = second.find(entry.first);
        check(found != second.end(), "every key comes back");
        const Property& before = entry.second;
        const Property& after = found->second;
        check(after.getType() == before.getType(), "the type comes back");
        check(after.getDisplayName() == before.getDisplayName(), "the display name comes back");
        check(after.getDescription() == before.getDescription(), "the description comes back");
        check(sameValue(before, after), "the value comes back");
    }
    return 0;
}
