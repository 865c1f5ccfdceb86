#pragma once

#include <string>

#include "morv/core/Command.h"
#include "morv/core/CompletionInfo.h"

namespace morv {
namespace core {

// A command that may run on an asynchronous engine: it carries a completion
// block that travels with every clone, so the engine's own copy reaches the
// caller's callback and context.
class QueueableCommand : public Command {
public:
    QueueableCommand(const std::string& commandSet, const std::string& name);
    ~QueueableCommand() override;

    CompletionInfo& getCompletionInfo();
    const CompletionInfo& getCompletionInfo() const;

private:
    CompletionInfo completionInfo;
};

}  // namespace core
}  // namespace morv
