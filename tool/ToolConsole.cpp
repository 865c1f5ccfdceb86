#include "ToolConsole.h"

#include <cstdlib>
#include <iostream>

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

void printLine(const std::string& text) { std::cout << text << std::endl; }

void printBanner() {
    for (const std::string& line : bannerLines) {
        printLine(line);
    }
    printLine("");
}

int clearScreen() {
    // The command is a fixed absolute path: nothing from outside reaches the
    // shell. What the tool printed so far must reach the terminal first.
    std::cout.flush();
    return std::system("/usr/bin/clear");
}
