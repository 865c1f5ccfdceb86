#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "ToolConsole.h"

namespace {

// Captures what the tool writes to standard output for one scope.
class CapturedOutput {
public:
    CapturedOutput() : previous(std::cout.rdbuf(captured.rdbuf())) {}
    ~CapturedOutput() { std::cout.rdbuf(previous); }
    std::string text() const { return captured.str(); }

private:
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

}  // namespace
