#pragma once

#include <string>

namespace cli {
namespace framework {

class ResultBase;

// The console yes/no question in front of a destructive step. It talks on
// std::clog (so it stays visible when stdout is redirected) and reads
// std::cin.
class ConfirmPrompt {
public:
    ConfirmPrompt(const std::string& message, const std::string& question, unsigned char defaultAnswer);

    // No result when the answer line starts with y or Y; otherwise a new
    // "Cancelled" SimpleResult that the caller deletes. An empty line asks
    // again; end of input cancels.
    ResultBase* ask() const;

    std::string getMessage() const;
    // Stored for the caller; an empty line never picks it.
    unsigned char getDefault() const;

private:
    std::string message;
    std::string question;
    unsigned char defaultAnswer;
};

}  // namespace framework
}  // namespace cli
