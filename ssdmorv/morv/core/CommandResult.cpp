/*
 * Builds, copies and prints the record of one send. The setters for the command, protocol result
 * and path take a reference and store a clone, so the record does not depend on the lifetime of
 * what it was filled from; the other setters are plain assignments. No setter derives one value
 * from another: the duration, for instance, is not computed from the start and end times, so
 * whoever fills the record sets all three. toString() copes with a record whose command, result or
 * path was not set.
 */
#include "morv/core/CommandResult.h"

#include <sstream>

#include <boost/date_time/posix_time/posix_time_io.hpp>

#include "morv/core/Strings.h"

namespace morv {
namespace core {

// Both times start as not_a_date_time, so a record whose times were not filled in can be told from
// one with real times. The duration has no such mark and starts at zero.
CommandResult::CommandResult()
    : duration(0, 0, 0, 0),
      startTime(boost::posix_time::not_a_date_time),
      endTime(boost::posix_time::not_a_date_time),
      quietXml(false) {}

CommandResult::CommandResult(const CommandResult& other) : CommandResult() { *this = other; }

CommandResult& CommandResult::operator=(const CommandResult& other) {
    // Without this check a self-assignment would reset the very clones it is about to copy.
    if (this == &other) {
        return *this;
    }
    // The old clones go first, so a part that is absent in the source ends up null here instead of
    // surviving from the earlier record.
    command.reset();
    protocolResult.reset();
    commandPath.reset();
    status = other.status;
    inputPayload = other.inputPayload;
    outputPayload = other.outputPayload;
    duration = other.duration;
    startTime = other.startTime;
    endTime = other.endTime;
    quietXml = other.quietXml;
    if (other.command) {
        command = other.command->clone();
    }
    if (other.protocolResult) {
        protocolResult = other.protocolResult->clone();
    }
    if (other.commandPath) {
        commandPath = other.commandPath->clone();
    }
    return *this;
}

CommandResult::~CommandResult() = default;

void CommandResult::setCommand(const Command& command) { this->command = command.clone(); }

void CommandResult::setStatus(const Status& status) { this->status = status; }

void CommandResult::setInputPayload(const Payload& payload) { inputPayload = payload; }

void CommandResult::setOutputPayload(const Payload& payload) { outputPayload = payload; }

void CommandResult::setProtocolResult(const ProtocolResult& protocolResult) {
    this->protocolResult = protocolResult.clone();
}

void CommandResult::setDuration(const boost::posix_time::time_duration& duration) {
    this->duration = duration;
}

void CommandResult::setStartTime(const boost::posix_time::ptime& startTime) {
    this->startTime = startTime;
}

void CommandResult::setEndTime(const boost::posix_time::ptime& endTime) { this->endTime = endTime; }

// The clone is an object apart from the device's path, so a later time-out change on that path
// leaves the one recorded here as it was.
void CommandResult::setCommandPath(const CommandPath& commandPath) {
    this->commandPath = commandPath.clone();
}

void CommandResult::setQuietXml(bool quietXml) { this->quietXml = quietXml; }

const std::unique_ptr<Command>& CommandResult::getCommand() const { return command; }

const std::unique_ptr<ProtocolResult>& CommandResult::getProtocolResult() const {
    return protocolResult;
}

const std::unique_ptr<CommandPath>& CommandResult::getCommandPath() const { return commandPath; }

Status& CommandResult::getStatus() { return status; }

const Status& CommandResult::getStatus() const { return status; }

Payload& CommandResult::getInputPayload() { return inputPayload; }

const Payload& CommandResult::getInputPayload() const { return inputPayload; }

Payload& CommandResult::getOutputPayload() { return outputPayload; }

const Payload& CommandResult::getOutputPayload() const { return outputPayload; }

const boost::posix_time::time_duration& CommandResult::getDuration() const { return duration; }

const boost::posix_time::ptime& CommandResult::getStartTime() const { return startTime; }

const boost::posix_time::ptime& CommandResult::getEndTime() const { return endTime; }

bool CommandResult::getQuietXml() const { return quietXml; }

std::string CommandResult::toString() const {
    std::ostringstream text;
    // The command and protocol result sections are dropped when absent, while both payload
    // sections are printed even at zero bytes.
    if (command) {
        text << command->toString() << "\n";
    }
    text << "Input Payload (" << inputPayload.getSize() << " bytes)\n";
    text << strings::hexDump(inputPayload, 16) << "\n\n";
    if (protocolResult) {
        text << protocolResult->toString() << "\n";
    }
    text << "Output Payload (" << outputPayload.getSize() << " bytes)\n";
    text << strings::hexDump(outputPayload, 16) << "\n\n";
    text << "Status Code: " << status.getCode() << "\n";
    text << "Status Category: " << status.getCategory() << "\n";
    text << "Status Message: " << status.getMessage() << "\n";
    // Streaming a time_duration needs posix_time_io.hpp, included above; the header's
    // posix_time_types.hpp does not bring the operator.
    text << "Duration: " << duration << "\n";
    // A record made for a command set the device does not support has no
    // path: it reads as a nameless path without a time-out.
    text << "Command Path Name: " << (commandPath ? commandPath->getName() : std::string()) << "\n";
    // The seconds are rounded up: the default 5000000000 ns prints as 5, and 1500000000 ns as 2.
    uint32_t timeoutSeconds =
        commandPath ? static_cast<uint32_t>(commandPath->getTimeoutSeconds()) : 0;
    text << "Command Path Timeout (seconds): " << timeoutSeconds << "\n";
    return text.str();
}

}  // namespace core
}  // namespace morv
