/*
 * Implements a command that holds nothing but its names. Its XML form is one object with three
 * attributes, and the command set goes under "type".
 */
#include "support/core/TestQueueableCommand.h"

#include "morv/core/XmlObject.h"

namespace morv {
namespace test {

const char* const TestQueueableCommand::commandSetName = "TEST";

// The base takes the set before the name, the reverse of the order here.
TestQueueableCommand::TestQueueableCommand(const std::string& name, const std::string& commandSet)
    : Clonable(commandSet, name) {}

std::string TestQueueableCommand::toString() const { return "Test command " + getName(); }

std::unique_ptr<core::xml::XmlObject> TestQueueableCommand::toXml() const {
    auto object = std::make_unique<core::xml::XmlObject>();
    object->attributes["category"] = "command";
    object->attributes["name"] = getName();
    object->attributes["type"] = getCommandSet();
    return object;
}

}  // namespace test
}  // namespace morv
