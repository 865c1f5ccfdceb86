/*
 * Checks the process-wide log: its core switch, severity level, and console, string and file
 * outputs. A record passes the core switch and the level first and then reaches whichever outputs
 * are attached; fatal records also go straight to standard error. Because all of this state is
 * global, the fixture puts it back before and after each of its tests. The behaviour before
 * initialisation can't be restored that way, so it is tested in a separate process. Most checks
 * read the string log or the log file back and match whole lines.
 */
#include "morv/core/GlobalLogging.h"

#include "morv/core/GlobalLoggingState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace gl = morv::core::global_logging;
namespace fs = std::filesystem;

// Matches hours, minutes, seconds and six fractional digits with a trailing space, such as
// "09:05:07:000123 ".
const std::string timePrefix = R"([0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{6} )";

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// The stream pointer may be null, which reads here as an empty log.
std::string stringLogText() {
    return gl::stringLog ? gl::stringLog->str() : std::string();
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The function name is part of the expected output: records sent through here carry "logSomething:
// " before the text, so renaming it breaks several patterns.
void logSomething(const std::string& text) {
    MORV_LOG(info) << text;
}

// Every test starts from the state the tool leaves: initialised, core off,
// no output attached, level 0.
class GlobalLogging : public testing::Test {
protected:
    // Initialisation takes effect once per process, so it is reset that gives later tests a clean
    // start.
    void SetUp() override {
        gl::initGlobalLogging();
        reset();
        // mkdtemp overwrites the six X characters in place, hence a writable array instead of a
        // string literal.
        char pattern[] = "/tmp/morv-log-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory = pattern;
    }
    void TearDown() override {
        reset();
        // The overload taking an error code keeps a failed clean-up from throwing out of the
        // teardown.
        std::error_code ignored;
        fs::remove_all(directory, ignored);
    }
    // The file output is switched off before its name is set. While it is on, setFileLog opens the
    // new file at once, which would leave a stray "morv.log" in the working directory.
    void reset() {
        gl::disableLogging();
        gl::disableConsoleLog();
        gl::disableStringLog();
        gl::disableFileLog();
        gl::setFileLog("morv.log", true);
        gl::setSeverityLevel(0);
        gl::clearStringLog();
    }
    fs::path directory;
};

// The scope object logs once when built and once when destroyed. The inner braces end its life
// before the log is read, which gives two lines; only the entry line carries the line number.
TEST_F(GlobalLogging, TraceScopeWritesEntryAndExit) {
    gl::enableLogging();
    gl::enableStringLog();
    { gl::TraceScope scope("Foo.cpp", 42, "bar"); }
    std::vector<std::string> got = lines(stringLogText());
    ASSERT_EQ(got.size(), 2u) << stringLogText();
    EXPECT_THAT(got[0], testing::MatchesRegex(timePrefix + R"(\[debug\] Foo\.cpp\(42\) bar: Entering)"));
    EXPECT_THAT(got[1], testing::MatchesRegex(timePrefix + R"(\[debug\] Foo\.cpp bar: Exiting)"));

    gl::clearStringLog();
    EXPECT_EQ(stringLogText(), "");
}

TEST_F(GlobalLogging, ConsoleOutputGoesToStandardError) {
    gl::enableLogging();
    gl::enableConsoleLog();
    EXPECT_TRUE(gl::isConsoleLogEnabled());
    // Capturing replaces standard error until GetCapturedStderr is called, so both trace lines
    // must be written in between.
    testing::internal::CaptureStderr();
    { gl::TraceScope scope("Foo.cpp", 7, "baz"); }
    std::string err = testing::internal::GetCapturedStderr();
    gl::disableConsoleLog();
    EXPECT_EQ(lines(err).size(), 2u) << err;
    EXPECT_THAT(err, testing::ContainsRegex(R"(\[debug\] Foo\.cpp\(7\) baz: Entering)"));
}

TEST_F(GlobalLogging, SeverityFilterAndCoreSwitch) {
    gl::enableStringLog();
    logSomething("core off");
    EXPECT_EQ(stringLogText(), "");

    gl::enableLogging();
    // Level 2 drops debug records, including those of TraceScope, and lets info, warning and error
    // through.
    gl::setSeverityLevel(2);
    EXPECT_EQ(gl::getSeverityLevel(), 2);
    { gl::TraceScope scope("Foo.cpp", 42, "bar"); }
    MORV_LOG(debug) << "hidden";
    EXPECT_EQ(stringLogText(), "");

    logSomething("shown");
    MORV_LOG(warning) << "warned " << 3;
    MORV_LOG(error) << "failed";
    std::vector<std::string> got = lines(stringLogText());
    ASSERT_EQ(got.size(), 3u) << stringLogText();
    EXPECT_THAT(got[0], testing::MatchesRegex(timePrefix +
                                              R"(\[info\] GlobalLoggingTest\.cpp\([0-9]+\) logSomething: shown)"));
    EXPECT_THAT(got[1], testing::MatchesRegex(timePrefix + R"(\[warning\] .*: warned 3)"));
    EXPECT_THAT(got[2], testing::MatchesRegex(timePrefix + R"(\[error\] .*: failed)"));

    gl::disableStringLog();
    logSomething("after string log off");
    // Detaching the string output stops new records but keeps the text collected so far, so the
    // count stays at three.
    EXPECT_EQ(lines(stringLogText()).size(), 3u);
}

// The streamed operands are not evaluated when the record is dropped, whether by the core switch
// or by the level. Code must therefore not rely on side effects inside a log statement.
TEST_F(GlobalLogging, StatementFormatsNothingWhenItWillNotBeWritten) {
    int evaluated = 0;
    auto count = [&evaluated] { return ++evaluated; };
    MORV_LOG(error) << count();
    gl::enableLogging();
    gl::setSeverityLevel(3);
    MORV_LOG(info) << count();
    EXPECT_EQ(evaluated, 0);
    MORV_LOG(error) << count();
    EXPECT_EQ(evaluated, 1);
}

TEST_F(GlobalLogging, FatalReachesStandardErrorWhateverTheState) {
    gl::enableStringLog();
    testing::internal::CaptureStderr();
    MORV_LOG(fatal) << "broken " << 5;
    std::string err = testing::internal::GetCapturedStderr();
    // The copy on standard error has no time prefix. The pattern must match the whole text, so a
    // trailing newline would fail it too.
    EXPECT_THAT(err, testing::MatchesRegex(R"(\[fatal\] GlobalLoggingTest\.cpp\([0-9]+\) TestBody: broken 5)"));
    EXPECT_EQ(stringLogText(), "");

    // With the core on, a fatal record is written twice: plain to standard error and with the time
    // prefix to the attached string log.
    gl::enableLogging();
    testing::internal::CaptureStderr();
    MORV_LOG(fatal) << "again";
    err = testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, testing::MatchesRegex(R"(\[fatal\] GlobalLoggingTest\.cpp\([0-9]+\) TestBody: again)"));
    std::vector<std::string> got = lines(stringLogText());
    ASSERT_EQ(got.size(), 1u) << stringLogText();
    EXPECT_THAT(got[0], testing::MatchesRegex(timePrefix + R"(\[fatal\] GlobalLoggingTest\.cpp\([0-9]+\) TestBody: again)"));
}

TEST(LogPrefix, HelpersTakeTheLastElement) {
    EXPECT_EQ(gl::logFunctionName("a::B::f"), "f");
    EXPECT_EQ(gl::logFunctionName("plain"), "plain");
    EXPECT_EQ(gl::logSourceFileName("/x/y/z.cpp"), "z.cpp");
    EXPECT_EQ(gl::logSourceFileName("z.cpp"), "z.cpp");
}

TEST_F(GlobalLogging, FileLogHonoursNameAndAppendFlag) {
    gl::enableLogging();
    const fs::path path = directory / "morv.log";

    // An empty name means there is no file to open, so switching the file output on has no effect.
    gl::setFileLog("", true);
    gl::enableFileLog();
    EXPECT_FALSE(gl::isFileLogEnabled());

    { std::ofstream(path) << "old line\n"; }
    gl::setFileLog(path.string(), true);
    gl::enableFileLog();
    EXPECT_TRUE(gl::isFileLogEnabled());
    logSomething("appended");
    std::string text = readAll(path);
    // rfind with position 0 can only match at the start, so this asks whether the old line still
    // begins the file.
    EXPECT_EQ(text.rfind("old line\n", 0), 0u) << text;
    EXPECT_NE(text.find("logSomething: appended\n"), std::string::npos) << text;

    gl::setFileLog(path.string(), false);  // reopens at once, truncating
    logSomething("fresh");
    text = readAll(path);
    EXPECT_EQ(text.find("old line"), std::string::npos) << text;
    EXPECT_EQ(lines(text).size(), 1u) << text;

    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    gl::disableFileLog();
    EXPECT_FALSE(gl::isFileLogEnabled());
    logSomething("after off");
    EXPECT_EQ(lines(readAll(path)).size(), 1u);
}

TEST_F(GlobalLogging, SetFileLogWhileOnMovesToTheNewFile) {
    // The name changes without switching the output off first: "one" must stay in the first file
    // and "two" must go only to the second.
    gl::enableLogging();
    const fs::path first = directory / "first.log";
    const fs::path second = directory / "second.log";
    gl::setFileLog(first.string(), true);
    gl::enableFileLog();
    logSomething("one");
    gl::setFileLog(second.string(), true);
    EXPECT_TRUE(gl::isFileLogEnabled());
    logSomething("two");
    EXPECT_NE(readAll(first).find("one"), std::string::npos);
    EXPECT_EQ(readAll(first).find("two"), std::string::npos);
    EXPECT_NE(readAll(second).find("two"), std::string::npos);
}

TEST_F(GlobalLogging, NewLogFileIsPrivate) {
    // With the umask cleared, the mode seen below comes from the logging code alone and not from
    // the environment of the test run.
    const mode_t old = umask(0);
    const fs::path path = directory / "private.log";
    gl::setFileLog(path.string(), true);
    gl::enableFileLog();
    umask(old);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask 07777 strips the file type bits, leaving the permissions: read and write for the
    // owner, nothing for others.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(GlobalLogging, SymlinkAtLogPathIsNotFollowed) {
    gl::enableLogging();
    const fs::path target = directory / "target";
    const fs::path link = directory / "morv.log";
    { std::ofstream(target) << "keep"; }
    fs::create_symlink(target, link);
    // Both modes are tried, since following the link would add to the target in one and wipe it in
    // the other.
    for (bool append : {true, false}) {
        gl::setFileLog(link.string(), append);
        gl::enableFileLog();
        EXPECT_TRUE(gl::isFileLogEnabled());  // a failed open still counts as on
        logSomething("must not arrive");
        EXPECT_EQ(readAll(target), "keep");
        gl::disableFileLog();
    }
}

// A second call must keep the same backend and also the switches already set, so the record below
// still arrives.
TEST_F(GlobalLogging, SecondInitialisationIsIgnored) {
    gl::enableLogging();
    gl::enableStringLog();
    auto before = gl::backend;
    gl::initGlobalLogging();
    EXPECT_EQ(gl::backend, before);
    logSomething("still on");
    EXPECT_NE(stringLogText().find("still on"), std::string::npos);
}

// A copy of the toolkit that never initialised its log (the firmware module)
// writes nothing anywhere but the fatal line, whatever it switches. Runs in a
// fresh process so that no earlier test has initialised the log.
TEST(GlobalLoggingBeforeInit, RecordsGoNowhere) {
    // The threadsafe style runs the test binary again for the child instead of continuing from a
    // fork of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child's variables are lost to the parent, so the result travels in the exit code. The
    // anchors in the pattern allow nothing on standard error besides the fatal line.
    EXPECT_EXIT(
        {
            gl::enableLogging();
            gl::enableConsoleLog();
            gl::enableStringLog();
            gl::setFileLog("", true);
            { gl::TraceScope scope("Foo.cpp", 1, "f"); }
            MORV_LOG(error) << "not written";
            MORV_LOG(fatal) << "written";
            bool quiet = !gl::isConsoleLogEnabled() && !gl::isStringLogEnabled() && !gl::backend;
            std::exit(quiet ? 0 : 1);
        },
        testing::ExitedWithCode(0), R"(^\[fatal\] GlobalLoggingTest\.cpp\([0-9]+\) TestBody: written$)");
}

}  // namespace
