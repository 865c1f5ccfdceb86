#pragma once

#include <memory>
#include <string>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "morv/core/Command.h"
#include "morv/core/CommandPath.h"
#include "morv/core/Payload.h"
#include "morv/core/ProtocolResult.h"
#include "morv/core/Status.h"

namespace morv {
namespace core {

// What one executed command returned: the command sent, the payloads, the
// protocol result, the final status, the times and the path that carried it.
// The command, protocol result and path are owned clones; copying a record
// clones them again, while the payloads share their bytes.
class CommandResult {
public:
    CommandResult();
    CommandResult(const CommandResult& other);
    CommandResult& operator=(const CommandResult& other);
    ~CommandResult();

    void setCommand(const Command& command);
    void setStatus(const Status& status);
    void setInputPayload(const Payload& payload);
    void setOutputPayload(const Payload& payload);
    void setProtocolResult(const ProtocolResult& protocolResult);
    void setDuration(const boost::posix_time::time_duration& duration);
    void setStartTime(const boost::posix_time::ptime& startTime);
    void setEndTime(const boost::posix_time::ptime& endTime);
    void setCommandPath(const CommandPath& commandPath);
    void setQuietXml(bool quietXml);

    // Null when absent.
    const std::unique_ptr<Command>& getCommand() const;
    const std::unique_ptr<ProtocolResult>& getProtocolResult() const;
    const std::unique_ptr<CommandPath>& getCommandPath() const;
    Status& getStatus();
    const Status& getStatus() const;
    Payload& getInputPayload();
    const Payload& getInputPayload() const;
    Payload& getOutputPayload();
    const Payload& getOutputPayload() const;
    const boost::posix_time::time_duration& getDuration() const;
    const boost::posix_time::ptime& getStartTime() const;
    const boost::posix_time::ptime& getEndTime() const;
    bool getQuietXml() const;

    std::string toString() const;

private:
    std::unique_ptr<Command> command;
    Status status;
    Payload inputPayload;
    Payload outputPayload;
    std::unique_ptr<ProtocolResult> protocolResult;
    boost::posix_time::time_duration duration;
    boost::posix_time::ptime startTime;
    boost::posix_time::ptime endTime;
    std::unique_ptr<CommandPath> commandPath;
    bool quietXml;
};

}  // namespace core
}  // namespace morv
