/*
 * Lets protocol and product identifiers play back a script through one shared helper. Copies of a
 * script share its journal, so several identifiers can log their running order in one list.
 */
#include "support/core/FakeIdentifiers.h"

#include "morv/core/Device.h"

namespace morv {
namespace test {

namespace {

core::Status run(const IdentifierScript& script, core::Device& device) {
    script.journal->push_back(script.name);
    // Attributes are stored even when the script fails, so a failing identifier can still leave
    // partial results on the device.
    for (const core::Property& attribute : script.attributes) {
        device.setProperty(attribute);
    }
    return script.fails ? core::status::ataCommandReportedProblem()
                        : core::status::completedSuccessfully();
}

}  // namespace

FakeProtocolIdentifier::FakeProtocolIdentifier(IdentifierScript script) : script(std::move(script)) {}

core::Status FakeProtocolIdentifier::identify(core::Device& device) { return run(script, device); }

FakeProductIdentifier::FakeProductIdentifier(IdentifierScript script) : script(std::move(script)) {}

core::Status FakeProductIdentifier::identify(core::Device& device) { return run(script, device); }

}  // namespace test
}  // namespace morv
