#pragma once

// Shared vocabulary of the CLI framework: token types, small text helpers and
// the constants every verb-based command line uses. The constants have
// internal linkage: each unit that includes this header holds its own copy.

#include <string>
#include <vector>

#include "morv/interfaces/cli/cliframework/CommandSyntaxItem.h"

namespace cli {
namespace framework {

enum TokenType {
    TokenUnknown = 0,
    TokenValue = 1,
    TokenVerb = 2,
    TokenOption = 3,
    TokenTarget = 4,
    TokenProperty = 5,
    TokenEqual = 6,
    TokenComma = 7,
};

// The display name of a token type; "" for a number outside 0-7.
std::string tokenTypeName(int type);

std::string toLowerCopy(const std::string& text);
// Strips blanks and tabs only; line feeds and carriage returns stay.
std::string trim(const std::string& text);
// Splits the text up to its first NUL at each separator; every piece is
// trimmed and empty pieces are kept, so "" gives one empty piece.
std::vector<std::string> split(const std::string& text, char separator);
bool stringsIEqual(const std::string& first, const std::string& second);
// Decimal: optional "-", digits with at most one ".", no leading zero unless
// the text is "0". With allowHex, "0x"/"0X" followed by hex digits as well.
bool stringIsNumeric(const std::string& text, bool allowHex);
// printf-style formatting into a text of any length; "" when formatting fails.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

const std::string successText = "Success";

const std::string verbShow = "show";
const std::string verbStart = "start";
const std::string verbCreate = "create";
const std::string verbDump = "dump";
const std::string verbSet = "set";
const std::string verbLoad = "load";
const std::string verbDelete = "delete";
const std::string verbHelp = "help";
const std::string verbVersion = "version";
const std::string verbReset = "reset";

const std::string sourceOptionName = "-source";

// Fields: name, required, value, hasValue, help, shortName, isSwitch.
const CommandSyntaxItem optionAll = {"-all", false, "", false, "Display all possible attributes.", "-a", true};
const CommandSyntaxItem optionDisplay = {
    "-display", false, "Property1,...", true, "Specify which attributes are displayed.", "-d", false};
const CommandSyntaxItem optionWait = {
    "-wait", false, "", false, "Wait for the command to finish before returning.", "-w", true};
const CommandSyntaxItem optionForce = {"-force", false, "", false, "Force the operation", "-f", true};
const CommandSyntaxItem optionSilent = {"-silent", false, "", false, "Silent operation", "-s", true};
const CommandSyntaxItem optionExamine = {"-examine", false, "", false, "Examine the source file", "-x", true};
const CommandSyntaxItem optionSource = {sourceOptionName, false, "path", true, "Path to the source file.", "", false};
const CommandSyntaxItem optionSourceRequired = {
    sourceOptionName, true, "path", true, "Path to the source file.", "", false};
const CommandSyntaxItem optionDestination = {
    "-destination", false, "path", true, "Path to the destination file.", "", false};
const CommandSyntaxItem optionDestinationRequired = {
    "-destination", true, "path", true, "Path to the destination file.", "", false};
const CommandSyntaxItem optionOutput = {"-output",
                                      false,
                                      "text|nvmxml|json",
                                      true,
                                      "Change the output format. One of \"text\", \"nvmxml\" or \"json\".",
                                      "-o",
                                      false};
const CommandSyntaxItem optionHelp = {"-help", false, "", false, "Display help for the command.", "-h", false};
const CommandSyntaxItem partVerb = {"verb", false, "verb", true, "Commands with verb to show help on.", "", false};
const CommandSyntaxItem partName = {"Name", false, "name", true, "Commands to show help on.", "", false};

}  // namespace framework
}  // namespace cli
