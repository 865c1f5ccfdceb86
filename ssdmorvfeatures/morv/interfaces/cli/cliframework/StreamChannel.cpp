/*
 * Formats log messages onto a stream given as a pointer, which may be null.
 */
#include "morv/interfaces/cli/cliframework/StreamChannel.h"

namespace cli {
namespace framework {

StreamChannel::StreamChannel(std::ostream* stream) : stream(stream) {}

StreamChannel::~StreamChannel() = default;

void StreamChannel::write(const LogMessage& message) {
    // Without a stream the message is dropped silently.
    if (stream == nullptr) {
        return;
    }
    *stream << message.getLevel() << ": " << message.getText() << "\n";
}

}  // namespace framework
}  // namespace cli
