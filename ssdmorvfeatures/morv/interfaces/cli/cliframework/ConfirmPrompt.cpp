#include "morv/interfaces/cli/cliframework/ConfirmPrompt.h"

#include <iostream>

#include "morv/interfaces/cli/cliframework/SimpleResult.h"

namespace cli {
namespace framework {

ConfirmPrompt::ConfirmPrompt(const std::string& message, const std::string& question, unsigned char defaultAnswer)
    : message(message), question(question), defaultAnswer(defaultAnswer) {}

ResultBase* ConfirmPrompt::ask() const {
    char answer = 'n';
    do {
        std::clog << message << "\n";
        std::clog.flush();
        // std::clog writes through to the unbuffered stderr, so the question
        // is visible before the read below waits.
        std::clog << question << " (Y|N): ";
        const int read = std::cin.get();
        // A failed read (end of input) counts as a refusal, and must also end
        // the loop when it follows an empty line.
        answer = (read == std::char_traits<char>::eof()) ? 'n' : static_cast<char>(read);
    } while (answer == '\n');

    std::cin.clear();
    std::cin.ignore(2147483647, '\n');

    if ((static_cast<unsigned char>(answer) & 0xDF) == 'Y') {
        return nullptr;
    }
    return new SimpleResult("Cancelled");
}

std::string ConfirmPrompt::getMessage() const { return message; }

unsigned char ConfirmPrompt::getDefault() const { return defaultAnswer; }

}  // namespace framework
}  // namespace cli
