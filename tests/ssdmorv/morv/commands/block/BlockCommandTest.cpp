/*
 * Exercises the block commands, which carry an address, a block count, a tag and flags in place of
 * raw registers. Read and Write differ from each other in name and in one flag. The tests follow
 * the same data through its outputs: a clone, the text form and the XML form.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "morv/commands/block/Command.h"
#include "morv/commands/block/Read.h"
#include "morv/commands/block/Write.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace block_command_test {

using namespace morv::commands::block;

// Never called; the clone test just compares its address.
void noteCompletion(morv::core::CompletionInfo*) {}

// Everything except the direction flag starts at zero, so a caller must set address and length
// itself.
TEST(BlockCommand, LeavesSetOneFlag) {
    Write write;
    EXPECT_EQ(write.getName(), "Write");
    EXPECT_EQ(write.getCommandSet(), "Block");
    EXPECT_EQ(write.getFlags().read, 0);
    EXPECT_EQ(write.getFlags().write, 1);
    EXPECT_EQ(write.getFlags().asynchronous, 0);
    EXPECT_EQ(write.getTransferBlocks(), 0u);
    EXPECT_EQ(write.getLba(), 0u);
    EXPECT_EQ(write.getTag(), 0u);

    Read read;
    EXPECT_EQ(read.getName(), "Read");
    EXPECT_EQ(read.getFlags().read, 1);
    EXPECT_EQ(read.getFlags().write, 0);
    EXPECT_EQ(commandSetName, "Block");
}

// Cloning drops the leaf type but keeps the values, so the name and flags are what still mark the
// copy as a read.
TEST(BlockCommand, CloneIsAPlainCommandWithEveryField) {
    Read read;
    read.setLba(2048);
    read.setTransferBlocks(8);
    read.setTag(5);
    read.getMutableFlags().asynchronous = 1;
    int context = 0;
    // The clone must carry this same pointer, so the pointed-to object is shared and has to
    // outlive both commands.
    read.getCompletionInfo().context = &context;
    read.getCompletionInfo().callback = &noteCompletion;
    read.getCompletionInfo().bytesTransferred = 4096;

    std::unique_ptr<morv::core::Command> clone = read.clone();
    // Must be fatal: the static_cast below is valid only if the type matches.
    ASSERT_EQ(typeid(*clone), typeid(Command));
    const Command& copy = static_cast<const Command&>(*clone);
    EXPECT_EQ(copy.getName(), "Read");
    EXPECT_EQ(copy.getCommandSet(), "Block");
    EXPECT_EQ(copy.getLba(), 2048u);
    EXPECT_EQ(copy.getTransferBlocks(), 8u);
    EXPECT_EQ(copy.getTag(), 5u);
    EXPECT_EQ(copy.getFlags().read, 1);
    EXPECT_EQ(copy.getFlags().asynchronous, 1);
    EXPECT_EQ(copy.getCompletionInfo().context, &context);
    EXPECT_EQ(copy.getCompletionInfo().callback, &noteCompletion);
    EXPECT_EQ(copy.getCompletionInfo().bytesTransferred, 4096u);
}

TEST(BlockCommand, TextShowsNameAddressAndBlocks) {
    EXPECT_EQ(Read().toString(), "Read\nLBA: 0\nBlocks: 0\n");
    Write write;
    // The largest 64-bit and 32-bit values show that neither is narrowed or printed as signed. The
    // tag is set to 9 but does not appear in the text.
    write.setLba(18446744073709551615ull);
    write.setTransferBlocks(4294967295u);
    write.setTag(9);
    EXPECT_EQ(write.toString(), "Write\nLBA: 18446744073709551615\nBlocks: 4294967295\n");
}

TEST(BlockCommand, XmlHasAddressThenBlocks) {
    Write write;
    // 2^32, the first address that no longer fits in 32 bits, so a truncated value would print as
    // 0.
    write.setLba(0x100000000ull);
    write.setTransferBlocks(16);
    std::unique_ptr<morv::core::xml::XmlObject> xml = write.toXml();
    EXPECT_EQ(xml->getAttribute("category"), "command");
    EXPECT_EQ(xml->getAttribute("name"), "Write");
    EXPECT_EQ(xml->getAttribute("type"), "Block");
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(xml->properties.size(), 2u);
    EXPECT_EQ(xml->properties[0]->getAttribute("name"), "lba");
    EXPECT_EQ(xml->properties[0]->getAttribute("displayName"), "lba");
    EXPECT_EQ(xml->properties[0]->getAttribute("type"), "uint64");
    EXPECT_EQ(xml->properties[0]->getAttribute("value"), "4294967296");
    EXPECT_EQ(xml->properties[1]->getAttribute("name"), "transferBlocks");
    EXPECT_EQ(xml->properties[1]->getAttribute("type"), "uint32");
    EXPECT_EQ(xml->properties[1]->getAttribute("value"), "16");
}

}  // namespace block_command_test
