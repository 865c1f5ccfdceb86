/*
 * Checks the global logger through what arrives at an attached channel: which levels pass, what
 * flush sends and how function traces bracket a call. The fixture attaches a string stream for
 * text checks, while a recording channel keeps whole messages where source and number matter.
 * Since the logger is shared by the whole process, each fixture test has to leave it detached, at
 * level 2 and with an empty buffer.
 */
#include "morv/interfaces/cli/cliframework/Logger.h"

#include <gtest/gtest.h>

#include <sstream>

#include "morv/interfaces/cli/cliframework/FrameworkTypes.h"
#include "morv/interfaces/cli/cliframework/FunctionTrace.h"
#include "morv/interfaces/cli/cliframework/ResultBase.h"
#include "morv/interfaces/cli/cliframework/SimpleResult.h"
#include "morv/interfaces/cli/cliframework/StreamChannel.h"

namespace logger_test {

using namespace cli::framework;

// Points the global logger at a string stream and puts it back to its
// start-up state (no channel, max level 2) afterwards.
class FrameworkLogger : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so a channel left attached elsewhere
    // can't distort the results.
    void SetUp() override { ASSERT_EQ(logger.getChannel(), nullptr); }
    void TearDown() override {
        // Detach before flushing: a test's local channel is already destroyed by now, and the
        // flush must empty the buffer without writing to it.
        logger.setChannel(nullptr);
        logger.setMaxLevel(2);
        logger.flush();
    }
    void attach(int maxLevel) {
        logger.setChannel(&channel);
        logger.setMaxLevel(maxLevel);
    }

    // Declared before the channel that points at it, so it is built first and destroyed last.
    std::ostringstream out;
    StreamChannel channel{&out};
};

TEST_F(FrameworkLogger, StartsWithoutChannelAtLevelTwo) {
    EXPECT_EQ(logger.getMaxLevel(), 2);
    EXPECT_EQ(logger.getLevel(), 2);
}

TEST_F(FrameworkLogger, WithoutChannelNothingIsWritten) {
    // Level 3 would let the traces through, so only the absent channel can be what holds them
    // back.
    logger.setMaxLevel(3);
    logger.log(-1, "lost");
    logger.log("lost");
    logger.trace("lost", "file.cpp", 7);
    logger << "buffered";
    logger.flush();
    {
        FunctionTrace trace("file.cpp", "traced", 1);
    }
    EXPECT_TRUE(stringsIEqual("a", "A"));
    logger.setChannel(&channel);
    logger.flush();
    // The flush without a channel still emptied the buffer.
    EXPECT_EQ(out.str(), "2: \n");
}

// Text logged without a level goes out at 3, above the limit of 2, and is dropped; levels 2, -1
// and 0 pass.
TEST_F(FrameworkLogger, DefaultMaxLevelDropsTraces) {
    attach(2);
    logger.log("dropped at level three");
    logger.trace("dropped", "file.cpp", 3);
    logger.log(2, "x");
    logger.log(-1, "y");
    logger.log(0, "z");
    EXPECT_TRUE(stringIsNumeric("12", false));
    EXPECT_EQ(out.str(), "2: x\n-1: y\n0: z\n");
}

// An empty buffer still yields a line. The third flush printing only the prefix shows that the
// second one cleared "count 3".
TEST_F(FrameworkLogger, FlushSendsBufferAtLoggerLevelAndEmptiesIt) {
    attach(2);
    logger.flush();
    logger << "count " << 3;
    logger.flush();
    logger.flush();
    EXPECT_EQ(out.str(), "2: \n2: count 3\n2: \n");
}

TEST_F(FrameworkLogger, TracesAtLevelThreeNameTheFunction) {
    attach(3);
    EXPECT_TRUE(stringsIEqual("json", "JSON"));
    EXPECT_EQ(out.str(), "3: Entering stringsIEqual\n3: Exiting stringsIEqual\n");

    // Clears the text of the earlier traces so the next comparison sees new output only.
    out.str("");
    logger.trace("text", "source.cpp", 12);
    logger.log("plain");
    EXPECT_EQ(out.str(), "3: text\n3: plain\n");
}

// Records what reaches the channel, source and number included.
class RecordingChannel : public LogChannelBase {
public:
    void write(const LogMessage& message) override { messages.push_back(message); }
    std::vector<LogMessage> messages;
};

TEST_F(FrameworkLogger, TraceCarriesSourceAndLine) {
    RecordingChannel recorder;
    logger.setChannel(&recorder);
    logger.setMaxLevel(3);
    {
        FunctionTrace trace("unit.cpp", "work", 41);
        logger.log(1, "inside");
    }
    // Fatal on purpose, since the lines below index into the vector.
    ASSERT_EQ(recorder.messages.size(), 3u);
    EXPECT_EQ(recorder.messages[0].getText(), "Entering work");
    EXPECT_EQ(recorder.messages[0].getSource(), "unit.cpp");
    EXPECT_EQ(recorder.messages[0].getNumber(), 41);
    EXPECT_EQ(recorder.messages[0].getLevel(), 3);
    EXPECT_EQ(recorder.messages[1].getText(), "inside");
    EXPECT_EQ(recorder.messages[2].getText(), "Exiting work");
    EXPECT_EQ(recorder.messages[2].getSource(), "");
    EXPECT_EQ(recorder.messages[2].getNumber(), 0);
}

TEST_F(FrameworkLogger, ResultOperationsAreTraced) {
    attach(3);
    SimpleResult result("m");
    // Discards anything traced during construction. The nesting expected below comes from output()
    // calling outputText() for type 0.
    out.str("");
    EXPECT_EQ(result.output(), "m");
    EXPECT_EQ(out.str(),
              "3: Entering output\n3: Entering outputText\n3: Exiting outputText\n3: Exiting output\n");
}

TEST(LogMessage, Defaults) {
    LogMessage message;
    EXPECT_EQ(message.getLevel(), 3);
    EXPECT_EQ(message.getText(), "");
    EXPECT_EQ(message.getSource(), "");
    EXPECT_EQ(message.getNumber(), 0);
    LogMessage given(-2, "t");
    EXPECT_EQ(given.getLevel(), -2);
    EXPECT_EQ(given.getText(), "t");
    EXPECT_EQ(given.getNumber(), 0);
}

}  // namespace logger_test
