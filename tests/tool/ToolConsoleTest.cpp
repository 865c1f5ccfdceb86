/*
 * Checks the banner, the module search path and the clearing of the screen. clearScreen is run
 * against a real pipe or pseudo-terminal put in place of descriptor 1, while the Rig answers for
 * the program it starts. Two scope classes redirect output separately: one swaps the buffer of
 * std::cout, the other the descriptor behind it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <iostream>
#include <sstream>

#include "ToolConsole.h"
#include "sim/Rig.h"

namespace {

// Captures what the tool writes to standard output for one scope.
class CapturedOutput {
public:
    CapturedOutput() : previous(std::cout.rdbuf(captured.rdbuf())) {}
    ~CapturedOutput() { std::cout.rdbuf(previous); }
    std::string text() const { return captured.str(); }

private:
    // Declared before previous because members are built in this order, and the constructor hands
    // this buffer to std::cout while it sets previous.
    std::ostringstream captured;
    std::streambuf* previous;
};

TEST(ToolConsole, BannerIsRuleTitleNoticeRule) {
    ASSERT_EQ(bannerLines.size(), 4u);
    EXPECT_EQ(bannerLines[0], std::string(47, '='));
    EXPECT_EQ(bannerLines[1], "Ferrow 3.0.8");
    EXPECT_FALSE(bannerLines[2].empty());
    EXPECT_EQ(bannerLines[2].find('\n'), std::string::npos);
    EXPECT_EQ(bannerLines[3], std::string(47, '='));
}

TEST(ToolConsole, PrintBannerEndsWithAnEmptyLine) {
    CapturedOutput output;
    printBanner();
    EXPECT_EQ(output.text(), bannerLines[0] + "\n" + bannerLines[1] + "\n" + bannerLines[2] + "\n" + bannerLines[3] +
                                 "\n\n");
}

TEST(ToolConsole, ModulesAreSearchedInTheSystemDirectory) {
    EXPECT_EQ(moduleDirectories, std::vector<std::string>{"/usr/lib/FirmPacks"});
}

// Standard output moved onto another descriptor for one scope.
class StandardOutputOn {
public:
    // dup2 drops what descriptor 1 referred to, so a duplicate is kept first for the destructor to
    // put back.
    explicit StandardOutputOn(int fd) : saved(::dup(STDOUT_FILENO)) { ::dup2(fd, STDOUT_FILENO); }
    ~StandardOutputOn() {
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
    }

private:
    int saved;
};

// The terminal end of a new pseudo-terminal; -1 when there is none.
int terminalDescriptor(int& controller) {
    // O_NOCTTY keeps the test process from taking the new terminal as its controlling one. The
    // controller end stays open for the caller while the terminal end is in use.
    controller = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (controller < 0 || ::grantpt(controller) != 0 || ::unlockpt(controller) != 0) {
        return -1;
    }
    return ::open(::ptsname(controller), O_RDWR | O_NOCTTY | O_CLOEXEC);
}

TEST(ToolConsole, ScreenIsClearedOnlyOnATerminalAndOnlyByTheProgram) {
    const std::string clearCodes = "\x1b[H\x1b[2J\x1b[3J";
    struct Case {
        const char* name;
        bool terminal;
        bool programPresent;
        std::string written;
        int result;
    };
    const Case cases[] = {
        {"piped", false, true, "", 0},
        {"terminal", true, true, clearCodes, 0},
        {"terminal without the program", true, false, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        morv::sim::Rig rig;
        if (c.programPresent) {
            rig.platform().answerRun({"/usr/bin/clear"}, {{clearCodes}, 0});
        }
        int controller = -1;
        int pipeFds[2] = {-1, -1};
        int target = -1;
        if (c.terminal) {
            target = terminalDescriptor(controller);
        } else {
            ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
            target = pipeFds[1];
        }
        ASSERT_GE(target, 0) << "no pseudo-terminal";
        CapturedOutput output;
        int result = 0;
        {
            // Descriptor 1 is moved just for the call, so the checks below run with the real one
            // restored.
            StandardOutputOn redirected(target);
            result = clearScreen();
        }
        EXPECT_EQ(output.text(), c.written);
        EXPECT_EQ(result, c.result);
        const auto runs = rig.platform().runs();
        // One run is expected on a terminal even where the program is missing: the attempt counts,
        // and -1 reports that it failed.
        EXPECT_EQ(runs.size(), c.terminal ? 1u : 0u);
        for (const auto& argv : runs) {
            EXPECT_EQ(argv, std::vector<std::string>{"/usr/bin/clear"});
        }
        for (int fd : {controller, pipeFds[0], target}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
}

}  // namespace
