// Runs ferrow's real code in this process as the command line would, with the
// console streams captured: what the tool prints, what the prompt writes and
// the exit status.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ferrow_test {

struct ConsoleRun {
    std::string out;
    std::string err;
    int exitStatus = -1;
};

// `input` is what the user types, read through std::cin.
ConsoleRun runFerrowWith(const std::vector<std::string>& arguments, const std::string& input = "");
// The same; `whileAsked` runs once as the tool first reads its input, before
// it gets any: what changes on the machine while a question waits.
ConsoleRun runFerrowWith(const std::vector<std::string>& arguments, const std::string& input,
                         std::function<void()> whileAsked);

// The banner and the empty line after it.
std::string bannerText();

// Lines joined with a line break after each.
std::string lines(const std::vector<std::string>& each);

// A note the tool tells on standard error: the program's name, the text and a
// line break.
std::string noteLine(const std::string& text);

// Texts the console prints in several flows.
const std::string rule(70, '-');
const std::string invalidLines = "\nResult: Invalid parameters specified.\n";
const std::string notFoundLines = "\nResult: Device not found based on identifier provided.\n";
const std::string rebootToApply =
    "Firmware update successful.\n--> Firmware update successful. Please reboot to apply update.\n";

}  // namespace ferrow_test
