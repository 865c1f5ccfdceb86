/*
 * Adds a completion block to a command; the references handed out point into the command and end
 * with it.
 */
#include "morv/core/QueueableCommand.h"

namespace morv {
namespace core {

QueueableCommand::QueueableCommand(const std::string& commandSet, const std::string& name)
    : Command(commandSet, name) {}

QueueableCommand::~QueueableCommand() = default;

CompletionInfo& QueueableCommand::getCompletionInfo() { return completionInfo; }

const CompletionInfo& QueueableCommand::getCompletionInfo() const { return completionInfo; }

}  // namespace core
}  // namespace morv
