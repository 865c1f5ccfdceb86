/*
 * Calls the tool's entry point inside the test process while std::cin, std::cout and std::clog use
 * in-memory buffers. Guards put the old buffers back when the call ends, also by an exception, and
 * the captured text then goes into the result. The streams belong to the whole process, so runs on
 * two threads would mix their text.
 */
#include "ConsoleRun.h"

#include <errno.h>

#include <iostream>
#include <sstream>
#include <utility>

#include "ToolApplication.h"
#include "ToolConsole.h"

namespace ferrow_test {

namespace {

// The guard owns neither the stream nor the replacement, so both must outlive it.
class SwappedBuffer {
public:
    SwappedBuffer(std::ios& stream, std::streambuf* replacement)
        : stream(stream), previous(stream.rdbuf(replacement)) {}
    ~SwappedBuffer() { stream.rdbuf(previous); }

private:
    std::ios& stream;
    std::streambuf* previous;
};

// The typed input, handed out after `beforeFirstRead` has run once.
class AnswerBuffer : public std::streambuf {
public:
    AnswerBuffer(const std::string& input, std::function<void()> beforeFirstRead)
        : text(input), action(std::move(beforeFirstRead)) {}

protected:
    int_type underflow() override {
        if (!started) {
            started = true;
            if (action) {
                action();
            }
            // With empty input this area is empty too, and the first read ends in end-of-file.
            setg(&text[0], &text[0], &text[0] + text.size());
        }
        return gptr() < egptr() ? traits_type::to_int_type(*gptr()) : traits_type::eof();
    }

private:
    std::string text;
    std::function<void()> action;
    bool started = false;
};

}  // namespace

ConsoleRun runFerrowWith(const std::vector<std::string>& arguments, const std::string& input) {
    return runFerrowWith(arguments, input, nullptr);
}

ConsoleRun runFerrowWith(const std::vector<std::string>& arguments, const std::string& input,
                         std::function<void()> whileAsked) {
    std::ostringstream out;
    std::ostringstream err;
    AnswerBuffer in(input, std::move(whileAsked));
    std::vector<std::string> words{"ferrow"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `words`, which must not change from here on. For two
    // arguments argc is 3, while argv has 4 entries with the closing null.
    for (std::string& word : words) {
        argv.push_back(&word[0]);
    }
    argv.push_back(nullptr);

    ConsoleRun result;
    {
        SwappedBuffer swappedOut(std::cout, out.rdbuf());
        SwappedBuffer swappedErr(std::clog, err.rdbuf());
        SwappedBuffer swappedIn(std::cin, &in);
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

// glibc takes this name from how the test process was started, not from the "ferrow" passed as
// argv[0].
std::string noteLine(const std::string& text) { return std::string(program_invocation_short_name) + ": " + text + "\n"; }

}  // namespace ferrow_test
