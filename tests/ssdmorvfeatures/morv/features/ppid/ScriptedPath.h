// A command path that records every command it is given, with the input
// payload and the path's time-out at that moment, and answers through a
// script (success with no data when the script leaves the record alone).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "morv/commands/ata/Command.h"
#include "morv/commands/nvme/Command.h"
#include "morv/core/Command.h"
#include "morv/core/CommandPath.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"

namespace morv {
namespace test {

class ScriptedPath : public core::CommandPath {
public:
    struct Sent {
        std::shared_ptr<core::Command> command;
        core::Payload input;
        int64_t timeoutSeconds;
    };
    using Script = std::function<void(const core::Command&, const core::Payload&, core::CommandResult&)>;
    struct State {
        std::vector<Sent> sent;
        Script script;
    };

    ScriptedPath(const std::string& name, std::shared_ptr<State> state)
        : core::CommandPath(nullptr, name), state(std::move(state)) {}

    std::unique_ptr<core::CommandPath> clone() const override {
        std::unique_ptr<core::CommandPath> copy(new ScriptedPath(getName(), state));
        copy->setTimeout(getTimeout());
        return copy;
    }

    core::CommandResult sendCommand(const core::Command& command, const core::Payload& payload,
                                    core::PropertyMap&) override {
        core::CommandResult record;
        record.setCommand(command);
        record.setInputPayload(payload);
        record.setStatus(core::status::completedSuccessfully());
        state->sent.push_back({std::shared_ptr<core::Command>(command.clone()), payload, getTimeoutSeconds()});
        if (state->script) {
            state->script(command, payload, record);
        }
        return record;
    }

    bool test(core::PropertyMap&) override { return true; }

    // Binds a new scripted path for the command sets on the device.
    static std::shared_ptr<State> attach(core::Device& device, const std::vector<std::string>& commandSets) {
        auto state = std::make_shared<State>();
        auto path = std::make_shared<ScriptedPath>("scripted", state);
        device.addCommandPath(path);
        for (const std::string& set : commandSets) {
            device.setCommandSet(set, path->getName());
        }
        return state;
    }

private:
    std::shared_ptr<State> state;
};

inline const commands::ata::Command* asAta(const ScriptedPath::Sent& sent) {
    return dynamic_cast<const commands::ata::Command*>(sent.command.get());
}

inline const commands::nvme::Command* asNvme(const ScriptedPath::Sent& sent) {
    return dynamic_cast<const commands::nvme::Command*>(sent.command.get());
}

}  // namespace test
}  // namespace morv
