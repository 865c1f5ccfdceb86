#pragma once

#include <sstream>
#include <string>

#include "morv/interfaces/cli/cliframework/LogChannelBase.h"
#include "morv/interfaces/cli/cliframework/LogMessage.h"

namespace cli {
namespace framework {

// The framework's own small log, separate from the toolkit's global log.
// Without a channel every message is dropped; with one, messages above the
// maximum level are dropped. The logger never owns its channel.
class Logger {
public:
    Logger();

    void setChannel(LogChannelBase* channel);
    LogChannelBase* getChannel() const;
    int getLevel() const;
    int getMaxLevel() const;
    void setMaxLevel(int level);

    void dispatch(const LogMessage& message);
    // Logs the text gathered with operator<< as one message at the logger's
    // level (even when nothing was gathered) and empties the buffer.
    void flush();
    void log(int level, const std::string& text);
    void log(const std::string& text);
    void trace(const std::string& text, const std::string& source, int number);

    template <typename T>
    Logger& operator<<(const T& value) {
        buffer << value;
        return *this;
    }

private:
    std::stringstream buffer;
    LogChannelBase* channel;
    int level;
    int maxLevel;
};

// The one process-wide logger; nothing in the tool gives it a channel.
extern Logger logger;

}  // namespace framework
}  // namespace cli
