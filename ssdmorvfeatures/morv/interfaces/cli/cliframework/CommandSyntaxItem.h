#pragma once

#include <string>

namespace cli {
namespace framework {

// One option or positional part of a command's syntax, as shown in help.
struct CommandSyntaxItem {
    std::string name;
    bool required;
    std::string value;
    bool hasValue;
    std::string help;
    std::string shortName;
    bool isSwitch;
};

}  // namespace framework
}  // namespace cli
