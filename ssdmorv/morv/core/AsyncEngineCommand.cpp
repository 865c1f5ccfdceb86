/*
 * Carries one command and its outcome from the sender thread to the callback thread. The accessors
 * hand out references, so the sender can fill in status and payload in place. complete() copies
 * them into the command's completion block, so the outcome must be stored before it runs.
 */
#include "morv/core/AsyncEngineCommand.h"

#include "morv/core/QueueableCommand.h"

namespace morv {
namespace core {

AsyncEngineCommand::AsyncEngineCommand(CommandPath* commandPath, const Command& command,
                                       const Payload& payload, const PropertyMap& properties)
    : properties(properties), commandPath(commandPath), command(command.clone()), payload(payload) {}

AsyncEngineCommand::~AsyncEngineCommand() = default;

PropertyMap& AsyncEngineCommand::getProperties() { return properties; }

CommandPath* AsyncEngineCommand::getCommandPath() const { return commandPath; }

std::unique_ptr<Command>& AsyncEngineCommand::getCommand() { return command; }

Payload& AsyncEngineCommand::getPayload() { return payload; }

void AsyncEngineCommand::setPayload(const Payload& payload) { this->payload = payload; }

double AsyncEngineCommand::getTimestamp() const { return timestamp; }

void AsyncEngineCommand::setTimestamp(double microseconds) { timestamp = microseconds; }

Status& AsyncEngineCommand::getStatus() { return status; }

void AsyncEngineCommand::complete() {
    // The cast of a null pointer gives null, so a unit whose command was moved out through
    // getCommand() ends here as well.
    auto* queueable = dynamic_cast<QueueableCommand*>(command.get());
    if (queueable == nullptr) {
        return;
    }
    CompletionInfo& info = queueable->getCompletionInfo();
    if (info.callback == nullptr) {
        return;
    }
    info.data = payload;
    info.statusCode = status.getCode();
    info.elapsedMicroseconds = timestamp;
    info.callback(&info);
}

}  // namespace core
}  // namespace morv
