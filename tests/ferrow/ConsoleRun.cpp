#include "ConsoleRun.h"

#include <iostream>
#include <sstream>

#include "ToolApplication.h"
#include "ToolConsole.h"

namespace ferrow_test {

namespace {

class SwappedBuffer {
public:
    SwappedBuffer(std::ios& stream, std::streambuf* replacement)
        : stream(stream), previous(stream.rdbuf(replacement)) {}
    ~SwappedBuffer() { stream.rdbuf(previous); }

private:
    std::ios& stream;
    std::streambuf* previous;
};

}  // namespace

ConsoleRun runFerrowWith(const std::vector<std::string>& arguments, const std::string& input) {
    std::ostringstream out;
    std::ostringstream err;
    std::istringstream in(input);
    std::vector<std::string> words{"ferrow"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(&word[0]);
    }
    argv.push_back(nullptr);

    ConsoleRun result;
    {
        SwappedBuffer swappedOut(std::cout, out.rdbuf());
        SwappedBuffer swappedErr(std::clog, err.rdbuf());
        SwappedBuffer swappedIn(std::cin, in.rdbuf());
        std::cin.clear();
        result.exitStatus = runFerrow(static_cast<int>(words.size()), argv.data());
        std::cin.clear();
    }
    result.out = out.str();
    result.err = err.str();
    return result;
}

std::string bannerText() { return lines(bannerLines) + "\n"; }

std::string lines(const std::vector<std::string>& each) {
    std::string text;
    for (const std::string& line : each) {
        text += line + "\n";
    }
    return text;
}

}  // namespace ferrow_test
