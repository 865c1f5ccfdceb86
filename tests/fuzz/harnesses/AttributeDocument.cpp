// Attribute-list documents: whatever a document holds, the attribute-document
// reader gives the XML reader's answer, and the properties read from it survive
// being written out and read again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "morv/core/AttributeDocument.h"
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

// Parses `text` into a tree that lives only for this call and returns the properties by value. A
// text that doesn't parse leaves `root` null, and that null still goes to xmlObjectToProperties,
// so a caller that has to tell the two cases apart must pass `read`.
PropertyMap readDocument(const std::string& text, bool* read = nullptr) {
    const std::unique_ptr<xml::XmlElement> root = xml::XmlConverter::toXml(text);
    if (read != nullptr) {
        *read = root != nullptr;
    }
    return *xml::xmlObjectToProperties(root.get());
}

// Looks only at the type of `first`, so the caller must have checked already that both types are
// equal.
bool sameValue(const Property& first, const Property& second) {
    // A hexValue is a number: leading zero bytes are not part of it.
    if (first.getType() == property_types::hexValue()) {
        return first.toString() == second.toString();
    }
    const Payload& a = first.getValue();
    const Payload& b = second.getValue();
    // Sizes come first: the loop below indexes both payloads with a bound taken from `a` alone.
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

// Two rounds on one text: the two readers are held against each other, then the first reader's
// properties are written out, read again and compared.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool read = false;
    const PropertyMap first = readDocument(text, &read);

    PropertyMap direct;
    // Refusing counts as an answer too: when the text doesn't parse, the other reader must return
    // false, and the maps are still compared.
    check(xml::readAttributeDocument(text, direct) == read, "both readers take the same texts");
    check(direct.size() == first.size(), "both readers give as many properties");
    // The sizes already match, so looking up the keys of `first` in `direct` is enough; no second
    // loop the other way is needed.
    for (const auto& entry : first) {
        const auto found = direct.find(entry.first);
        check(found != direct.end(), "both readers give the same keys");
        check(found->second.getType() == entry.second.getType(), "both readers give the same type");
        check(found->second.getDisplayName() == entry.second.getDisplayName(),
              "both readers give the same display name");
        check(found->second.getDescription() == entry.second.getDescription(),
              "both readers give the same description");
        // Stricter than sameValue: both readers saw the same text, so even a hexValue must match
        // in its leading zeros.
        check(found->second.getValue() == entry.second.getValue(), "both readers give the same value bytes");
    }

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
        // Relies on the type check above, since sameValue picks its comparison from `before`
        // alone.
        check(sameValue(before, after), "the value comes back");
    }
    return 0;
}
