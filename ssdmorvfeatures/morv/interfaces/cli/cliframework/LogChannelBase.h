#pragma once

#include "morv/interfaces/cli/cliframework/LogMessage.h"

namespace cli {
namespace framework {

// Where the framework's logger hands the messages that pass its filter.
class LogChannelBase {
public:
    virtual ~LogChannelBase();
    virtual void write(const LogMessage& message) = 0;
};

}  // namespace framework
}  // namespace cli
