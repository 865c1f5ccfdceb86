#include "support/core/FakeProtocolResult.h"

#include "morv/core/XmlObject.h"

namespace morv {
namespace test {

FakeProtocolResult::FakeProtocolResult(const std::string& text)
    : core::ProtocolResult("FAKE"), text(text) {}

std::unique_ptr<core::ProtocolResult> FakeProtocolResult::clone() const {
    auto copy = std::make_unique<FakeProtocolResult>();
    copy->copyFrom(*this);
    return copy;
}

std::string FakeProtocolResult::toString() const { return text; }

std::unique_ptr<core::xml::XmlObject> FakeProtocolResult::toXml() const {
    auto object = std::make_unique<core::xml::XmlObject>();
    object->attributes["category"] = "protocolResult";
    object->attributes["name"] = getProtocolName();
    return object;
}

void FakeProtocolResult::copyFrom(const FakeProtocolResult& other) {
    text = other.text;
    core::ProtocolResult::copyFrom(other);
}

}  // namespace test
}  // namespace morv
