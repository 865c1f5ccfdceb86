#pragma once

#include <ostream>

#include "morv/interfaces/cli/cliframework/LogChannelBase.h"

namespace cli {
namespace framework {

// Writes each message as "<level>: <text>\n" to a stream it does not own.
// The stream is never flushed here; its owner decides when.
class StreamChannel : public LogChannelBase {
public:
    explicit StreamChannel(std::ostream* stream);
    ~StreamChannel() override;

    void write(const LogMessage& message) override;

private:
    std::ostream* stream;
};

}  // namespace framework
}  // namespace cli
