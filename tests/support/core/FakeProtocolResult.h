#pragma once

#include <memory>
#include <string>

#include "morv/core/ProtocolResult.h"

namespace morv {
namespace test {

// A protocol result that carries one text.
class FakeProtocolResult : public core::ProtocolResult {
public:
    explicit FakeProtocolResult(const std::string& text = "Fake Result");

    std::unique_ptr<core::ProtocolResult> clone() const override;
    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;
    using core::ProtocolResult::copyFrom;
    virtual void copyFrom(const FakeProtocolResult& other);

    std::string text;
};

}  // namespace test
}  // namespace morv
