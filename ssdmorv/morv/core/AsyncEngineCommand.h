#pragma once

#include <memory>

#include "morv/core/Command.h"
#include "morv/core/Payload.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"

namespace morv {
namespace core {

class CommandPath;

// One unit of queued work of an asynchronous engine: the engine's own clone of
// the command, the data buffer, the device's attributes and the path that sends
// it. Derived engines may queue units of their own class that carry more state.
class AsyncEngineCommand {
public:
    // The unit keeps its own copy of the attribute map (the values share their
    // bytes), so a device that goes away while the unit waits leaves nothing
    // dangling. The path stays a plain pointer: the path owns the engine and
    // stops it before it goes.
    AsyncEngineCommand(CommandPath* commandPath, const Command& command, const Payload& payload,
                       const PropertyMap& properties);
    virtual ~AsyncEngineCommand();

    AsyncEngineCommand(const AsyncEngineCommand&) = delete;
    AsyncEngineCommand& operator=(const AsyncEngineCommand&) = delete;

    PropertyMap& getProperties();
    CommandPath* getCommandPath() const;
    std::unique_ptr<Command>& getCommand();
    Payload& getPayload();
    void setPayload(const Payload& payload);
    double getTimestamp() const;
    void setTimestamp(double microseconds);
    Status& getStatus();

    // Delivers payload, status code and timestamp into the command's completion
    // block and calls its callback; does nothing when the command carries none.
    void complete();

private:
    PropertyMap properties;
    CommandPath* commandPath;
    std::unique_ptr<Command> command;
    Payload payload;
    double timestamp = 0.0;
    Status status;
};

}  // namespace core
}  // namespace morv
