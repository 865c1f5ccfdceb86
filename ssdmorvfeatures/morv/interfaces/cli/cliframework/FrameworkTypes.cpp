/*
 * Defines the framework's shared logger and the text helpers used to read and compare command-line
 * words. The helpers work on copies and leave their arguments unchanged. Splitting relies on
 * trimming for each piece, and the case-blind comparison relies on the lower-case copy. Two of the
 * helpers also trace their calls through the logger.
 */
#include "morv/interfaces/cli/cliframework/FrameworkTypes.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>

#include "morv/interfaces/cli/cliframework/FunctionTrace.h"
#include "morv/interfaces/cli/cliframework/Logger.h"

namespace cli {
namespace framework {

Logger logger;

namespace {

const char* const tokenTypeNames[] = {"UNKNOWN", "Value", "Verb", "Option", "Target", "Property", "Equal", "Comma"};

bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool isHexDigit(char c) { return isDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

std::string tokenTypeName(int type) {
    // The bound comes from the table itself, so a name appended there is accepted without a change
    // here.
    if (type < 0 || type >= static_cast<int>(sizeof(tokenTypeNames) / sizeof(tokenTypeNames[0]))) {
        return std::string();
    }
    return tokenTypeNames[type];
}

std::string toLowerCopy(const std::string& text) {
    std::string lower(text);
    for (char& c : lower) {
        // tolower is undefined for negative values other than EOF, and a plain char above 127 may
        // be negative, hence the cast to unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

std::string trim(const std::string& text) {
    std::string::size_type first = 0;
    while (first < text.size() && isBlankOrTab(text[first])) {
        ++first;
    }
    if (first == text.size()) {
        return std::string();
    }
    std::string::size_type last = text.size() - 1;
    // Needs no lower bound: the check above has shown that a character other than blank or tab
    // exists, and the loop stops there at the latest.
    while (isBlankOrTab(text[last])) {
        --last;
    }
    return text.substr(first, last - first + 1);
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    const char* position = text.c_str();
    for (;;) {
        const char* end = position;
        while (*end != '\0' && *end != separator) {
            ++end;
        }
        // The piece is stored before the end test, so text after the last separator is kept even
        // when empty: "a, b," split at commas gives "a", "b" and "".
        pieces.push_back(trim(std::string(position, end)));
        if (*end == '\0') {
            break;
        }
        position = end + 1;
    }
    return pieces;
}

bool stringsIEqual(const std::string& first, const std::string& second) {
    CLI_FUNCTION_TRACE();
    // Lower-casing works character by character and keeps the length, so texts of different sizes
    // can't match and the copies are spared.
    if (first.size() != second.size()) {
        return false;
    }
    return toLowerCopy(first) == toLowerCopy(second);
}

bool stringIsNumeric(const std::string& text, bool allowHex) {
    CLI_FUNCTION_TRACE();
    if (text.empty()) {
        return false;
    }
    if (allowHex && text.size() > 2 && text[0] == '0') {
        // Masking with 0xDF clears the bit that separates lower from upper case, so 'x' (0x78)
        // becomes 'X' (0x58).
        if ((static_cast<unsigned char>(text[1]) & 0xDF) != 'X') {
            return false;
        }
        for (std::string::size_type i = 2; i < text.size(); ++i) {
            if (!isHexDigit(text[i])) {
                return false;
            }
        }
        return true;
    }
    // A bare "0x" also ends up here, being too short for the hex branch, and is refused for its
    // leading zero.
    if (text.size() > 1 && text[0] == '0') {
        return false;
    }
    std::string::size_type i = (text[0] == '-') ? 1 : 0;
    bool seenDot = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '.') {
            if (seenDot) {
                return false;
            }
            seenDot = true;
        } else if (!isDecimalDigit(text[i])) {
            return false;
        }
    }
    return true;
}

std::string formatString(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    // Formatting uses up an argument list, so the measuring pass runs on a copy and the original
    // stays fresh for the second pass.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text;
    if (length >= 0) {
        // One byte more than the measured length, for the terminating NUL: "%d" with 42 measures 2
        // and needs 3. The NUL isn't copied into the result.
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(arguments);
    return text;
}

}  // namespace framework
}  // namespace cli
