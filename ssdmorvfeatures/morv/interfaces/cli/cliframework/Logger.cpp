/*
 * Wraps text in messages and passes each one through dispatch, the single place where a message is
 * dropped or written.
 */
#include "morv/interfaces/cli/cliframework/Logger.h"

namespace cli {
namespace framework {

// With these values flushed text (level 2) passes the filter, while traces and plain messages
// (level 3) are dropped until the maximum is raised.
Logger::Logger() : channel(nullptr), level(2), maxLevel(2) {}

void Logger::setChannel(LogChannelBase* value) { channel = value; }
LogChannelBase* Logger::getChannel() const { return channel; }
int Logger::getLevel() const { return level; }
int Logger::getMaxLevel() const { return maxLevel; }
void Logger::setMaxLevel(int value) { maxLevel = value; }

void Logger::dispatch(const LogMessage& message) {
    if (channel == nullptr) {
        return;
    }
    if (message.getLevel() <= maxLevel) {
        channel->write(message);
    }
}

void Logger::flush() {
    dispatch(LogMessage(level, buffer.str()));
    // This resets only the stream's error flags; the next line removes the text, which the
    // following flush would otherwise repeat.
    buffer.clear();
    buffer.str(std::string());
}

void Logger::log(int messageLevel, const std::string& text) { dispatch(LogMessage(messageLevel, text)); }

void Logger::log(const std::string& text) { log(3, text); }

void Logger::trace(const std::string& text, const std::string& source, int number) {
    LogMessage message(3, text);
    message.setSource(source);
    message.setNumber(number);
    dispatch(message);
}

}  // namespace framework
}  // namespace cli
