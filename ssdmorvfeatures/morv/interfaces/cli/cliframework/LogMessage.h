#pragma once

#include <string>

namespace cli {
namespace framework {

// One message of the framework's own log. A smaller level is more important;
// traces and plain messages use level 3.
class LogMessage {
public:
    LogMessage();
    LogMessage(int level, const std::string& text);

    int getLevel() const;
    void setLevel(int level);
    std::string getText() const;
    void setText(const std::string& text);
    std::string getSource() const;
    void setSource(const std::string& source);
    int getNumber() const;
    void setNumber(int number);

private:
    int level;
    std::string text;
    std::string source;
    int number;
};

}  // namespace framework
}  // namespace cli
