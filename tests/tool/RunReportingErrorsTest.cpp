/*
 * Checks what runReportingErrors makes of a body that throws and of one that returns. Each test
 * passes a lambda through runCaptured, which collects the text written to std::cout together with
 * the exit status.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "ToolApplication.h"
#include "morv/core/Status.h"

namespace {

struct Outcome {
    int exitStatus;
    std::string out;
};

Outcome runCaptured(const std::function<int()>& body) {
    std::ostringstream captured;
    // The old buffer is put back before captured goes out of scope; std::cout would otherwise keep
    // a pointer to a destroyed buffer.
    std::streambuf* previous = std::cout.rdbuf(captured.rdbuf());
    const int exitStatus = runReportingErrors(body);
    std::cout.rdbuf(previous);
    return {exitStatus, captured.str()};
}

TEST(RunReportingErrors, EscapedErrorsBecomeAResultLineAndExitStatusOne) {
    const Outcome status = runCaptured([]() -> int { throw morv::core::status::invalidArguments(); });
    EXPECT_EQ(status.out, "Result: Invalid arguments.\n");
    EXPECT_EQ(status.exitStatus, 1);

    const Outcome standard = runCaptured([]() -> int { throw std::runtime_error("disk went away"); });
    EXPECT_EQ(standard.out, "Result: disk went away\n");
    EXPECT_EQ(standard.exitStatus, 1);

    // An int carries no text to report, so the status alone tells of the failure.
    const Outcome other = runCaptured([]() -> int { throw 7; });
    EXPECT_EQ(other.out, "");
    EXPECT_EQ(other.exitStatus, 1);
}

TEST(RunReportingErrors, ABodyThatReturnsKeepsItsStatusAndOutput) {
    for (int exitStatus : {0, 1}) {
        const Outcome outcome = runCaptured([exitStatus]() {
            std::cout << "line" << std::endl;
            return exitStatus;
        });
        EXPECT_EQ(outcome.out, "line\n");
        EXPECT_EQ(outcome.exitStatus, exitStatus);
    }
}

}  // namespace
