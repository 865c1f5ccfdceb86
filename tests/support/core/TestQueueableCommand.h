#pragma once

#include <memory>
#include <string>

#include "morv/core/Clonable.h"
#include "morv/core/QueueableCommand.h"

namespace morv {
namespace test {

// The smallest queueable command: a set name, a name and the completion block.
class TestQueueableCommand : public core::Clonable<TestQueueableCommand, core::QueueableCommand> {
public:
    static const char* const commandSetName;

    explicit TestQueueableCommand(const std::string& name = "TestCommand",
                                  const std::string& commandSet = commandSetName);

    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;
};

}  // namespace test
}  // namespace morv
