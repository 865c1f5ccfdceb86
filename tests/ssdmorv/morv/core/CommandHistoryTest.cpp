/*
 * Checks a bounded history of command results that drops its oldest record when a new one exceeds
 * the capacity. Records are told apart by command name: named builds one, and names lists what a
 * history holds from oldest to newest. The tests also cover access to an empty history and the
 * independence of copies.
 */
#include "morv/core/CommandHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/core/FakeCommandPath.h"
#include "support/core/TestQueueableCommand.h"

namespace {

using morv::core::CommandHistory;
using morv::core::CommandResult;

// The command passed in is a temporary, so the record has to keep its own copy of it.
CommandResult named(const std::string& name) {
    CommandResult record;
    record.setCommand(morv::test::TestQueueableCommand(name));
    return record;
}

// Reading the records in order means popping them, so this works on a copy and leaves the caller's
// history as it was.
std::vector<std::string> names(const CommandHistory& history) {
    std::vector<std::string> seen;
    CommandHistory copy(history);
    while (copy.getSize() > 0) {
        seen.push_back(copy.front().getCommand()->getName());
        copy.popFront();
    }
    return seen;
}

TEST(CommandHistory, KeepsTheNewestRecordsUpToItsCapacity) {
    struct Case {
        int32_t capacity;
        std::vector<std::string> pushed;
        std::vector<std::string> kept;
    };
    // With capacity 3, pushing A to D drops A and keeps B, C, D. With capacity 0, a push leaves
    // nothing behind.
    for (const Case& c : {Case{1, {"A", "B"}, {"B"}}, Case{0, {"A"}, {}},
                          Case{3, {"A", "B", "C", "D"}, {"B", "C", "D"}},
                          Case{2, {"A"}, {"A"}}}) {
        SCOPED_TRACE(c.capacity);
        CommandHistory history;
        history.setCapacity(c.capacity);
        for (const std::string& name : c.pushed) {
            history.push(named(name));
        }
        EXPECT_EQ(names(history), c.kept);
        EXPECT_EQ(history.getSize(), static_cast<int32_t>(c.kept.size()));
    }
}

TEST(CommandHistory, NewHistoryHoldsOneRecord) {
    CommandHistory history;
    EXPECT_EQ(history.getCapacity(), 1);
    EXPECT_EQ(history.getSize(), 0);
}

TEST(CommandHistory, LoweringTheCapacityDropsTheOldest) {
    CommandHistory history;
    history.setCapacity(3);
    for (const char* name : {"A", "B", "C", "D"}) {
        history.push(named(name));
    }
    // Three records, B to D, are held at this point. Lowering the capacity trims them at once,
    // without waiting for the next push.
    history.setCapacity(1);
    EXPECT_EQ(names(history), std::vector<std::string>{"D"});
    EXPECT_EQ(history.back().getCommand()->getName(), "D");
}

TEST(CommandHistory, EmptyHistoryThrowsOnFrontAndBackButNotOnPop) {
    CommandHistory history;
    // With no capacity, the push below is not kept, so the history is empty even though it has
    // been used.
    history.setCapacity(0);
    history.push(named("A"));
    // Round 0 calls front and round 1 calls back; both must throw the same status.
    for (int which = 0; which < 2; ++which) {
        try {
            which == 0 ? history.front() : history.back();
            ADD_FAILURE() << "no status thrown";
        } catch (const morv::core::Status& thrown) {
            EXPECT_TRUE(thrown.is(0, 13));
            EXPECT_EQ(thrown.getMessage(), "Device's command history is empty.");
        }
    }
    EXPECT_NO_THROW(history.popFront());
    EXPECT_EQ(history.getSize(), 0);
}

TEST(CommandHistory, FrontIsAnIndependentCopy) {
    CommandHistory history;
    CommandResult record = named("Identify");
    record.setCommandPath(morv::test::FakeCommandPath("nvme"));
    history.push(record);

    CommandResult first = history.front();
    CommandResult second = history.front();
    // Different addresses show that the command and the path are cloned for each copy and not
    // shared between them.
    EXPECT_NE(first.getCommand().get(), second.getCommand().get());
    EXPECT_NE(first.getCommandPath().get(), second.getCommandPath().get());
    first.setStatus(morv::core::status::commandSetNotSupported());
    first.setCommand(morv::test::TestQueueableCommand("Changed"));
    // The changes made to first must not reach the stored record.
    EXPECT_EQ(history.front().getStatus().getCode(), 0);
    EXPECT_EQ(history.front().getCommand()->getName(), "Identify");
}

TEST(CommandHistory, CopyKeepsCapacityAndRecords) {
    CommandHistory history;
    history.setCapacity(2);
    history.push(named("A"));
    history.push(named("B"));
    CommandHistory copy;
    // Uses assignment on an existing history, whose capacity of 1 must become 2 or only B would
    // fit. Clearing the source afterwards shows that the copy has its own records.
    copy = history;
    history.clear();
    EXPECT_EQ(copy.getCapacity(), 2);
    EXPECT_EQ(names(copy), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(history.getSize(), 0);
}

}  // namespace
