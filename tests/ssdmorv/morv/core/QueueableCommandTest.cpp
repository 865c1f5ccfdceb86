/*
 * Checks the completion block that a queueable command carries and what happens to it and to the
 * names when commands are cloned or assigned. A test command from the support code stands in for a
 * concrete one. Cloning copies the fields of the block, but its data payload goes on sharing bytes
 * with the original.
 */
#include "morv/core/QueueableCommand.h"

#include <gtest/gtest.h>

#include "support/core/TestQueueableCommand.h"

namespace {

using morv::core::CompletionInfo;
using morv::core::QueueableCommand;
using morv::test::TestQueueableCommand;

// Does nothing; the tests need its address to compare callbacks.
void noteCompletion(CompletionInfo*) {}

TEST(QueueableCommand, NewCompletionBlockIsEmpty) {
    TestQueueableCommand command("Fresh");
    const CompletionInfo& info = command.getCompletionInfo();
    EXPECT_EQ(info.context, nullptr);
    EXPECT_EQ(info.callback, nullptr);
    EXPECT_EQ(info.statusCode, 0);
    EXPECT_EQ(info.bytesTransferred, 0u);
    EXPECT_EQ(info.elapsedMicroseconds, 0.0);
    EXPECT_EQ(info.data.getSize(), 0u);
    EXPECT_EQ(command.getName(), "Fresh");
    EXPECT_EQ(command.getCommandSet(), "TEST");
}

TEST(QueueableCommand, CloneCarriesCompletionBlockAndSharesData) {
    int marker = 0;
    TestQueueableCommand command("Cloned");
    CompletionInfo& info = command.getCompletionInfo();
    // Every field gets a value unlike its default, so a field the clone failed to carry would show
    // up.
    info.context = &marker;
    info.callback = &noteCompletion;
    info.statusCode = 7;
    info.bytesTransferred = 512;
    info.elapsedMicroseconds = 2.5;
    info.data = morv::core::Payload(4);

    std::unique_ptr<morv::core::Command> copy = command.clone();
    // clone() returns a base pointer, and the completion block is reached through
    // QueueableCommand, so the cast must succeed first.
    auto* queueable = dynamic_cast<QueueableCommand*>(copy.get());
    ASSERT_NE(queueable, nullptr);
    const CompletionInfo& copied = queueable->getCompletionInfo();
    EXPECT_EQ(copied.context, &marker);
    EXPECT_EQ(copied.callback, &noteCompletion);
    EXPECT_EQ(copied.statusCode, 7);
    EXPECT_EQ(copied.bytesTransferred, 512u);
    EXPECT_EQ(copied.elapsedMicroseconds, 2.5);
    EXPECT_EQ(copy->getName(), "Cloned");
    EXPECT_EQ(copy->getCommandSet(), "TEST");

    // The bytes are shared, not copied.
    EXPECT_EQ(copied.data.getData(), info.data.getData());
    *info.data.at(2) = 0x5A;
    // The byte written through the original is read back through the clone.
    EXPECT_EQ(*copied.data.at(2), 0x5A);
}

TEST(QueueableCommand, CopyFromAcrossCommandSetsCopiesBothNames) {
    TestQueueableCommand source("Source", "ATA");
    TestQueueableCommand target("Target", "NVME");
    // Both sides are used as Command, so the assignment is resolved on the base type. It must
    // replace the target's command set along with its name.
    const morv::core::Command& asBase = source;
    static_cast<morv::core::Command&>(target) = asBase;
    EXPECT_EQ(target.getCommandSet(), "ATA");
    EXPECT_EQ(target.getName(), "Source");
}

}  // namespace
