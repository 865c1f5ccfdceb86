/*
 * Checks how a confirm prompt turns typed input into going on or cancelling. Asking happens while
 * a Console stands in for std::cin and std::clog, so the tests compare both the answer and the
 * exact text shown. The number of repeats of that text tells how often the prompt appeared before
 * it settled.
 */
#include "morv/interfaces/cli/cliframework/ConfirmPrompt.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "morv/interfaces/cli/cliframework/ResultBase.h"

namespace confirm_prompt_test {

using namespace cli::framework;

// Feeds std::cin from a string and catches std::clog, restoring both.
class Console {
public:
    explicit Console(const std::string& input) : in(input) {
        oldIn = std::cin.rdbuf(in.rdbuf());
        oldLog = std::clog.rdbuf(log.rdbuf());
        std::cin.clear();
    }
    ~Console() {
        // The members in and log are destroyed after this body, so the old buffers must go back
        // here, or both global streams would point at dead ones.
        std::cin.rdbuf(oldIn);
        std::clog.rdbuf(oldLog);
        std::cin.clear();
    }
    std::string shown() const { return log.str(); }

private:
    std::istringstream in;
    std::ostringstream log;
    std::streambuf* oldIn;
    std::streambuf* oldLog;
};

const std::string message = "Line one\nLine two";
const std::string question = "Proceed?";
const std::string showing = message + "\n" + question + " (Y|N): ";

std::string repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// The answer of one ask: "" when the caller may go on, else the result text.
std::string askOnce(const ConfirmPrompt& prompt) {
    std::unique_ptr<ResultBase> result(prompt.ask());
    return result ? result->outputText() : "";
}

TEST(ConfirmPrompt, FirstCharacterOfTheLineDecides) {
    // Only an empty line asks again: "\n\ny\n" shows the prompt three times, while "\n" shows it
    // twice and cancels at the end of input. The byte 0xd9 is 'Y' (0x59) plus the top bit, and '9'
    // (0x39) is 'y' (0x79) less bit 0x40, so loose bit masking would fail here.
    const struct {
        std::string input;
        std::string answer;
        int showings;
    } cases[] = {
        {"y\n", "", 1},           {"Y\n", "", 1},          {"Yes please\n", "", 1}, {"n\n", "Cancelled", 1},
        {"N\n", "Cancelled", 1}, {"x\n", "Cancelled", 1}, {"5\n", "Cancelled", 1}, {" y\n", "Cancelled", 1},
        {"\ty\n", "Cancelled", 1}, {"\n\ny\n", "", 3},     {"", "Cancelled", 1},    {"\n", "Cancelled", 2},
        {"\xd9\n", "Cancelled", 1}, {"9\n", "Cancelled", 1},
    };
    // The default changes no expected result, not even for an empty line.
    for (unsigned char defaultAnswer : {0, 1, int('y'), int('n')}) {
        for (const auto& c : cases) {
            Console console(c.input);
            const ConfirmPrompt prompt(message, question, defaultAnswer);
            EXPECT_EQ(askOnce(prompt), c.answer) << "input \"" << c.input << "\"";
            EXPECT_EQ(console.shown(), repeat(showing, c.showings)) << "input \"" << c.input << "\"";
        }
    }
}

TEST(ConfirmPrompt, RestOfTheLineIsDiscarded) {
    Console console("yes\nn\n");
    const ConfirmPrompt prompt(message, question, 1);
    EXPECT_EQ(askOnce(prompt), "");
    EXPECT_EQ(askOnce(prompt), "Cancelled");
    EXPECT_EQ(console.shown(), repeat(showing, 2));
}

// A final "y" counts without its line feed; with nothing left to read, each later ask still shows
// the prompt once, then cancels.
TEST(ConfirmPrompt, InputEndingWithoutLineFeedCancelsLaterPrompts) {
    Console console("y");
    const ConfirmPrompt prompt(message, question, 1);
    EXPECT_EQ(askOnce(prompt), "");
    EXPECT_EQ(askOnce(prompt), "Cancelled");
    EXPECT_EQ(askOnce(prompt), "Cancelled");
    EXPECT_EQ(console.shown(), repeat(showing, 3));
}

TEST(ConfirmPrompt, KeepsItsValues) {
    const ConfirmPrompt prompt("m", "q", 7);
    EXPECT_EQ(prompt.getMessage(), "m");
    EXPECT_EQ(prompt.getDefault(), 7);
}

}  // namespace confirm_prompt_test
