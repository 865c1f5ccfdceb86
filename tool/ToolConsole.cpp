#include "ToolConsole.h"

#include <errno.h>
#include <unistd.h>

#include <iostream>

#include "morv/core/platform/Platform.h"

namespace {

const std::string bannerRule(47, '=');

}  // namespace

const std::vector<std::string> moduleDirectories{"/usr/lib/FirmPacks"};

const std::vector<std::string> bannerLines{
    bannerRule,
    "Ferrow 3.0.8",
    "Firmware update tool for Vaxel SSDs",
    bannerRule,
};

void printLine(const std::string& text) { std::cout << text << '\n' << std::flush; }

void printNote(const std::string& text) {
    std::clog << program_invocation_short_name << ": " << text << '\n' << std::flush;
}

void printLines(const std::vector<std::string>& lines) {
    size_t length = 0;
    for (const std::string& line : lines) {
        length += line.size() + 1;
    }
    std::string text;
    text.reserve(length);
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    std::cout << text << std::flush;
}

void printBanner() {
    std::vector<std::string> lines = bannerLines;
    lines.emplace_back();
    printLines(lines);
}

int clearScreen() {
    // Piped or redirected output is for reading later: escape codes would
    // only clutter it.
    if (::isatty(STDOUT_FILENO) != 1) {
        return 0;
    }
    // Run without a shell; its error output (a missing terminal type) is
    // dropped, and a system without the program prints nothing.
    std::vector<std::string> output;
    int exitStatus = 0;
    if (!morv::platform::current().run({"/usr/bin/clear"}, output, exitStatus, false)) {
        return -1;
    }
    for (const std::string& text : output) {
        std::cout << text;
    }
    std::cout.flush();
    return exitStatus;
}
