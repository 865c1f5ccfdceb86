/*
 * Holds the data of one log entry; the text getters return copies, so changing what they return
 * leaves the message as it was.
 */
#include "morv/interfaces/cli/cliframework/LogMessage.h"

namespace cli {
namespace framework {

LogMessage::LogMessage() : level(3), number(0) {}

// The source stays empty and the number 0 until their setters are called, as the logger does for
// traces.
LogMessage::LogMessage(int level, const std::string& text) : level(level), text(text), number(0) {}

int LogMessage::getLevel() const { return level; }
void LogMessage::setLevel(int value) { level = value; }
std::string LogMessage::getText() const { return text; }
void LogMessage::setText(const std::string& value) { text = value; }
std::string LogMessage::getSource() const { return source; }
void LogMessage::setSource(const std::string& value) { source = value; }
int LogMessage::getNumber() const { return number; }
void LogMessage::setNumber(int value) { number = value; }

}  // namespace framework
}  // namespace cli
