#pragma once

#include <memory>
#include <string>
#include <vector>

#include "morv/core/Clonable.h"
#include "morv/core/ProductIdentifier.h"
#include "morv/core/Property.h"
#include "morv/core/ProtocolIdentifier.h"

namespace morv {
namespace test {

// What an identifier does when it runs: note its name in the journal, store
// the given attributes, and answer success or a failure.
struct IdentifierScript {
    std::string name;
    std::vector<core::Property> attributes;
    bool fails = false;
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
};

class FakeProtocolIdentifier : public core::Clonable<FakeProtocolIdentifier, core::ProtocolIdentifier> {
public:
    explicit FakeProtocolIdentifier(IdentifierScript script);
    core::Status identify(core::Device& device) override;

    IdentifierScript script;
};

class FakeProductIdentifier : public core::Clonable<FakeProductIdentifier, core::ProductIdentifier> {
public:
    explicit FakeProductIdentifier(IdentifierScript script);
    core::Status identify(core::Device& device) override;

    IdentifierScript script;
};

}  // namespace test
}  // namespace morv
