/*
 * Provides a minimal protocol result whose text form is the string it was given.
 */
#include "support/core/FakeProtocolResult.h"

#include "morv/core/XmlObject.h"

namespace morv {
namespace test {

FakeProtocolResult::FakeProtocolResult(const std::string& text)
    : Clonable("FAKE"), text(text) {}

std::string FakeProtocolResult::toString() const { return text; }

// The XML form carries only category and protocol name; the text is left out.
std::unique_ptr<core::xml::XmlObject> FakeProtocolResult::toXml() const {
    auto object = std::make_unique<core::xml::XmlObject>();
    object->attributes["category"] = "protocolResult";
    object->attributes["name"] = getProtocolName();
    return object;
}

}  // namespace test
}  // namespace morv
