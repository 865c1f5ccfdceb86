/*
 * Renders one stored message as plain text, two XML forms, JSON and CSV. Each output method builds
 * a new string and leaves the message unchanged, so they can be called in any order. Plain text
 * returns the message as it is; the other forms pass it through the escaper for their format.
 */
#include "morv/interfaces/cli/cliframework/SimpleResult.h"

#include <cstdio>

#include "morv/interfaces/cli/cliframework/FunctionTrace.h"

namespace cli {
namespace framework {

namespace {

// The one-line forms (JSON, CSV) show line feeds as blanks.
std::string withBlanksForLineFeeds(const std::string& text) {
    std::string flat(text);
    for (char& c : flat) {
        if (c == '\n') {
            c = ' ';
        }
    }
    return flat;
}

// A message may hold markup characters; unescaped they would break the
// document around it.
std::string escapeXml(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    // One pass over the input, so the ampersand of an added entity is not escaped again.
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string escapeJson(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters below; as unsigned they are copied unchanged, which keeps UTF-8 text whole.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            escaped += '\\';
            escaped += c;
        } else if (byte < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", byte);
            escaped += code;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// A CSV field with a comma, double quote or carriage return is quoted, with
// inner quotes doubled, so the line keeps its three fields.
std::string escapeCsvField(const std::string& text) {
    // Line feeds are not looked for, as the caller has already made them blanks.
    if (text.find_first_of(",\"\r") == std::string::npos) {
        return text;
    }
    // For example, a,"b" becomes "a,""b""".
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

}  // namespace

SimpleResult::SimpleResult(const std::string& message) : message(message) {}

SimpleResult::~SimpleResult() = default;

std::string SimpleResult::outputText() const {
    CLI_FUNCTION_TRACE();
    return message;
}

std::string SimpleResult::outputXml() const {
    CLI_FUNCTION_TRACE();
    return "<" + simpleResultKey + ">" + escapeXml(message) + "</" + simpleResultKey + ">\n";
}

std::string SimpleResult::outputEsxXml() const {
    CLI_FUNCTION_TRACE();
    return esxHeader + esxStringStart + escapeXml(message) + esxStringEnd + esxEnd;
}

std::string SimpleResult::outputJson() const {
    CLI_FUNCTION_TRACE();
    return "{\n\t\"" + simpleResultKey + "\":\"" + escapeJson(withBlanksForLineFeeds(message)) + "\"\n}";
}

std::string SimpleResult::outputCSV() const {
    CLI_FUNCTION_TRACE();
    // The comma at the end opens the third field, which is empty.
    return simpleResultKey + "," + escapeCsvField(withBlanksForLineFeeds(message)) + ",\n";
}

}  // namespace framework
}  // namespace cli
