#pragma once

#include <memory>
#include <string>

#include "morv/core/Clonable.h"
#include "morv/core/ProtocolResult.h"

namespace morv {
namespace test {

// A protocol result that carries one text.
class FakeProtocolResult : public core::Clonable<FakeProtocolResult, core::ProtocolResult> {
public:
    explicit FakeProtocolResult(const std::string& text = "Fake Result");

    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;

    std::string text;
};

}  // namespace test
}  // namespace morv
