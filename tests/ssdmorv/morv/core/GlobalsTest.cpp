/*
 * Tests the helpers for running programs, loading libraries and closing descriptors against real
 * system programs and files. callCommand and runProgram hand their text to a shell, whereas
 * runArgv passes each argument on untouched and reports the exit status separately from whether
 * the program started. Output arrives as lines without their newline, and empty lines are dropped.
 * Vectors passed in are appended to, never cleared.
 */
#include "morv/core/Globals.h"

#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using morv::core::runArgv;
using morv::test::TemporaryDirectory;
using Lines = std::vector<std::string>;

TEST(CallCommand, AppendsNonEmptyLines) {
    Lines lines = {"x"};
    // The empty line between a and b disappears, and b counts as a line although no newline ends
    // it.
    EXPECT_TRUE(callCommand("printf 'a\\n\\nb'", lines));
    EXPECT_EQ(lines, (Lines{"x", "a", "b"}));

    lines = {"x"};
    EXPECT_TRUE(callCommand("printf 'c\\r\\n'", lines));
    // Only the newline is removed; a carriage return stays part of the line.
    EXPECT_EQ(lines, (Lines{"x", "c\r"}));
}

// The result says whether the shell could be started, not whether the command inside it was found.
TEST(CallCommand, MissingCommandStillStartsTheShell) {
    Lines lines;
    EXPECT_TRUE(callCommand("morv-no-such-command-xyz 2>/dev/null", lines));
    EXPECT_TRUE(lines.empty());
}

TEST(RunProgram, JoinsOutputAndReportsExitCode) {
    int status = -7;
    // The lines a and b are joined with nothing between them. The quotes are consumed by the
    // shell, so the second parameter is shell text and not a single argument.
    EXPECT_EQ(morv::core::runProgram("printf", "'a\\n\\nb'", status), "ab");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(morv::core::runProgram("sh", "-c 'echo e >&2; exit 3'", status), "e");
    EXPECT_EQ(status, 3);
}

TEST(RunArgv, ArgumentsReachTheProgramUninterpreted) {
    TemporaryDirectory dir;
    const std::string marker = dir / "T";
    // A shell would split this at the semicolon, create the marker and expand the parentheses.
    // Echo returning it unchanged, with no marker present, shows that no shell was involved.
    const std::string argument = "a;touch " + marker + " $(id)";
    Lines lines;
    int status = -7;
    ASSERT_TRUE(runArgv({"echo", argument}, lines, status, false));
    EXPECT_EQ(lines, Lines{argument});
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(RunArgv, ExitStatusAndStandardError) {
    struct Case {
        std::vector<std::string> argv;
        bool merge;
        Lines lines;
        int status;
    };
    // Death by a signal is reported as -1. The read case shows that standard input is at its end
    // at once, and the last case that the child gets a fixed PATH instead of the caller's.
    const Case cases[] = {
        {{"sh", "-c", "exit 3"}, false, {}, 3},
        {{"sh", "-c", "echo out; echo err >&2"}, false, {"out"}, 0},
        {{"sh", "-c", "echo out; echo err >&2"}, true, {"out", "err"}, 0},
        {{"sh", "-c", "printf 'a\\n\\nb'"}, false, {"a", "b"}, 0},
        {{"sh", "-c", "kill -9 $$"}, false, {}, -1},
        {{"/bin/sh", "-c", "read x || echo eof"}, false, {"eof"}, 0},
        {{"sh", "-c", "echo \"$PATH\""}, false, {"/usr/sbin:/usr/bin:/sbin:/bin"}, 0},
    };
    for (const Case& c : cases) {
        Lines lines;
        int status = -7;
        ASSERT_TRUE(runArgv(c.argv, lines, status, c.merge)) << c.argv.back();
        EXPECT_EQ(lines, c.lines) << c.argv.back();
        EXPECT_EQ(status, c.status) << c.argv.back();
    }
}

TEST(RunArgv, ProgramsThatCannotStart) {
    TemporaryDirectory dir;
    // A program found only through the caller's PATH is not looked up there.
    const std::string script = dir / "morv-private-tool";
    FILE* f = fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs("#!/bin/sh\necho hi\n", f);
    fclose(f);
    chmod(script.c_str(), 0755);
    const char* oldPath = getenv("PATH");
    std::string saved = oldPath ? oldPath : "";
    // The script's directory goes first in the caller's PATH, so an ordinary PATH search would
    // find it and the first call below would wrongly succeed.
    setenv("PATH", (dir.path() + ":" + saved).c_str(), 1);

    Lines lines = {"kept"};
    int status = -7;
    EXPECT_FALSE(runArgv({"morv-private-tool"}, lines, status, false));
    EXPECT_FALSE(runArgv({"morv-no-such-program-xyz"}, lines, status, false));
    EXPECT_FALSE(runArgv({dir / "missing"}, lines, status, false));
    EXPECT_FALSE(runArgv({}, lines, status, false));
    setenv("PATH", saved.c_str(), 1);
    // A failed start, including one with an empty argument list, touches neither the lines nor the
    // status.
    EXPECT_EQ(lines, Lines{"kept"});
    EXPECT_EQ(status, -7);

    // Given by its full path, the same script runs, so the refusal above was about the search and
    // not the file.
    EXPECT_TRUE(runArgv({script}, lines, status, false));
    EXPECT_EQ(lines, (Lines{"kept", "hi"}));
}

TEST(RunArgv, InheritedDescriptorsAreClosedInTheChild) {
    int fd = ::open("/dev/null", O_RDONLY);  // deliberately without O_CLOEXEC
    ASSERT_GE(fd, 3);
    Lines lines;
    int status = -7;
    // The shell replaces $$ with its own process number, so it inspects the descriptor table of
    // the child itself.
    std::string probe = "if [ -e /proc/$$/fd/" + std::to_string(fd) + " ]; then echo open; else echo closed; fi";
    ASSERT_TRUE(runArgv({"sh", "-c", probe}, lines, status, false));
    ::close(fd);
    EXPECT_EQ(lines, Lines{"closed"});
}

TEST(ExecutablePath, IsTheTestBinaryDirectory) {
    std::string expected = std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EQ(morv::core::getExecutablePath(), expected);
}

TEST(Loader, LoadsResolvesAndFails) {
    EXPECT_EQ(morv::core::loadLibrary("/nonexistent/libmorv-missing.so"), nullptr);
    void* handle = morv::core::loadLibrary("libm.so.6");
    // The handle is needed for the symbol lookup; an unknown library or symbol gives null.
    ASSERT_NE(handle, nullptr);
    using Cos = double (*)(double);
    Cos cosine = reinterpret_cast<Cos>(morv::core::getLibrarySymbol(handle, "cos"));
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(morv::core::getLibrarySymbol(handle, "morv_no_such_symbol"), nullptr);
}

TEST(Descriptors, CloseHandleAndErrorText) {
    int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(morv::core::closeHandle(fd), 0);
    // The number is no longer open, so the second close fails and leaves its reason in errno.
    EXPECT_EQ(morv::core::closeHandle(fd), -1);
    EXPECT_EQ(errno, EBADF);
    EXPECT_EQ(morv::core::errorText(2), "No such file or directory");
}

}  // namespace
