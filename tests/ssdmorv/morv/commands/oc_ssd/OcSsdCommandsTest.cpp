/*
 * Pins down how the OC_SSD commands fill their submission entry and what they add to it: address
 * lists, metadata, and the text and XML that report the metadata. Most tests preload dword 12 or
 * call a setter, then read the raw dword back, so they see neighbouring bits as well as the field.
 * Dword 12 holds a zero-based block count in bits 5:0 and the limited retry flag in bit 31. The
 * transfer block count is kept apart from the entry and can differ from what those six bits say.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "morv/commands/nvme/SubmissionEntry.h"
#include "morv/commands/nvme/TestCmdRead.h"
#include "morv/commands/oc_ssd/Command.h"
#include "morv/commands/oc_ssd/Geometry.h"
#include "morv/commands/oc_ssd/VectorChunkCopy.h"
#include "morv/commands/oc_ssd/VectorChunkRead.h"
#include "morv/commands/oc_ssd/VectorChunkReset.h"
#include "morv/commands/oc_ssd/VectorChunkWrite.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace oc_ssd_commands_test {

using namespace morv::commands::oc_ssd;
using morv::commands::nvme::readDword;
using morv::commands::nvme::readOpcode;
using morv::commands::nvme::writeDword;

TEST(OcSsdCommands, ConstructorsBuildTheirCommand) {
    struct Row {
        std::unique_ptr<Command> command;
        const char* name;
        uint8_t opcode;
        uint8_t admin;
        uint8_t dataIn;
        uint8_t dataOut;
        uint8_t dataNone;
        uint64_t transferBytes;
    };
    Row rows[] = {
        {std::make_unique<Geometry>(), "Geometry", 0xE2, 1, 1, 0, 0, 4096},
        {std::make_unique<VectorChunkReset>(), "VectorChunkReset", 0x90, 0, 0, 0, 1, 0},
        {std::make_unique<VectorChunkWrite>(), "VectorChunkWrite", 0x91, 0, 0, 1, 0, 0},
        {std::make_unique<VectorChunkRead>(), "VectorChunkRead", 0x92, 0, 1, 0, 0, 0},
        {std::make_unique<VectorChunkCopy>(), "VectorChunkCopy", 0x93, 0, 0, 0, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.command->getName(), row.name);
        EXPECT_EQ(row.command->getCommandSet(), "OC_SSD");
        EXPECT_EQ(readOpcode(row.command->getNvmeCmd()), row.opcode);
        const morv::commands::nvme::Flags& flags = row.command->getFlags();
        EXPECT_EQ(flags.admin, row.admin);
        EXPECT_EQ(flags.dataIn, row.dataIn);
        EXPECT_EQ(flags.dataOut, row.dataOut);
        EXPECT_EQ(flags.dataNone, row.dataNone);
        // Neither flag is expected on any row, so the table has no column for them and one sum
        // covers both.
        EXPECT_EQ(flags.dataBi + flags.asynchronous, 0);
        EXPECT_EQ(row.command->getTransferBytes(), row.transferBytes);
        EXPECT_EQ(row.command->getTransferBlocks(), 0u);
        EXPECT_EQ(row.command->getMetadata().getSize(), 0u);
        EXPECT_TRUE(row.command->getLbaList().empty());
        EXPECT_TRUE(row.command->getDestinationList().empty());
    }
    EXPECT_EQ(commandSetName, "OC_SSD");
}

// Both commands carry the same opcode and admin flag, so the command set string is what tells them
// apart here.
TEST(OcSsdCommands, GeometryAndTestCmdReadDifferOnlyInCommandSet) {
    Geometry geometry;
    morv::commands::nvme::TestCmdRead test;
    EXPECT_EQ(readOpcode(geometry.getNvmeCmd()), readOpcode(test.getNvmeCmd()));
    EXPECT_EQ(geometry.getFlags().admin, test.getFlags().admin);
    EXPECT_NE(geometry.getCommandSet(), test.getCommandSet());
}

TEST(OcSsdCommands, AddressListSetsItsZeroBasedCountInDwordTwelve) {
    struct Case {
        size_t addresses;
        uint32_t dword12;
    };
    // The low six bits receive the list size minus one, and the ones around them must survive.
    // Three addresses give 2, hence 0xFFFFFFC2; 64 give 63, which fills the field; 65 give 64,
    // whose low six bits are 0, so the entry reads the same as for one address.
    const Case cases[] = {{1, 0xFFFFFFC0u}, {3, 0xFFFFFFC2u}, {64, 0xFFFFFFFFu}, {65, 0xFFFFFFC0u}};
    for (const Case& c : cases) {
        VectorChunkRead read;
        writeDword(read.getMutableNvmeCmd(), 12, 0xFFFFFFFF);
        read.setLbaList(std::vector<uint64_t>(c.addresses, 7));
        EXPECT_EQ(readDword(read.getNvmeCmd(), 12), c.dword12) << c.addresses;
        // The list itself keeps its full length even when the count in the entry wraps, and
        // setting it does not size the transfer.
        EXPECT_EQ(read.getLbaList().size(), c.addresses);
        EXPECT_EQ(read.getTransferBlocks(), 0u);
    }

    // An empty list has no zero-based count: size minus one would wrap and turn the dword into
    // 0x1234567F. The entry must stay as it was.
    VectorChunkRead empty;
    writeDword(empty.getMutableNvmeCmd(), 12, 0x12345678);
    empty.setLbaList({});
    EXPECT_EQ(readDword(empty.getNvmeCmd(), 12), 0x12345678u);

    // If destinations were counted like the address list, three of them would leave 2 in this
    // dword.
    VectorChunkCopy copy;
    copy.setDestinationList({1, 2, 3});
    EXPECT_EQ(readDword(copy.getNvmeCmd(), 12), 0u) << "destinations leave the entry";
}

TEST(OcSsdCommands, BlockCountKeepsSixBitsAndCountsTheWholeByte) {
    VectorChunkWrite write;
    writeDword(write.getMutableNvmeCmd(), 12, 0x80000000);
    // The two results use different widths. In the entry, 64 keeps only its low six bits, which
    // are 0, while the transfer counts 64 + 1 = 65 blocks.
    write.setNumberOfLogicalBlocks(64);
    EXPECT_EQ(readDword(write.getNvmeCmd(), 12), 0x80000000u);
    EXPECT_EQ(write.getTransferBlocks(), 65u);
    // The largest byte value fills the six-bit field with 0x3F and still counts 255 + 1 = 256
    // blocks, so the sum must not be held in eight bits.
    write.setNumberOfLogicalBlocks(0xFF);
    EXPECT_EQ(readDword(write.getNvmeCmd(), 12), 0x8000003Fu);
    EXPECT_EQ(write.getTransferBlocks(), 256u);
    write.setLimitedRetry(false);
    EXPECT_EQ(readDword(write.getNvmeCmd(), 12), 0x0000003Fu);

    // Sets the flag before the count, the reverse of the write above, to show that neither setter
    // clears the other's bits.
    VectorChunkRead read;
    read.setLimitedRetry(true);
    read.setNumberOfLogicalBlocks(2);
    EXPECT_EQ(readDword(read.getNvmeCmd(), 12), 0x80000002u);
    EXPECT_EQ(read.getTransferBlocks(), 3u);
}

TEST(OcSsdCommands, CloneCarriesListsMetadataAndEntry) {
    VectorChunkCopy copy;
    copy.setLbaList({0x10, 0x20});
    copy.setDestinationList({0x30, 0x40});
    copy.setNumberOfLogicalBlocks(3);
    copy.setNamespaceId(1);
    morv::core::Payload metadata(32);
    metadata[0] = 0xAB;
    copy.setMetadata(metadata);

    std::unique_ptr<morv::core::Command> clone = copy.clone();
    // The clone is exactly the OC_SSD base type, not VectorChunkCopy, so a cast to the leaf class
    // would be invalid. This is a fatal assertion because the static_cast below relies on it.
    ASSERT_EQ(typeid(*clone), typeid(Command));
    const Command& result = static_cast<const Command&>(*clone);
    EXPECT_EQ(result.getName(), "VectorChunkCopy");
    EXPECT_EQ(result.getCommandSet(), "OC_SSD");
    EXPECT_EQ(result.getLbaList(), (std::vector<uint64_t>{0x10, 0x20}));
    EXPECT_EQ(result.getDestinationList(), (std::vector<uint64_t>{0x30, 0x40}));
    EXPECT_EQ(result.getNvmeCmd(), copy.getNvmeCmd());
    EXPECT_EQ(result.getTransferBlocks(), 4u);
    EXPECT_EQ(result.getFlags().dataNone, 1);
    // Compares with the local payload rather than the one held by the source command, so it covers
    // both steps: setMetadata and then clone.
    EXPECT_EQ(result.getMetadata().getData(), metadata.getData()) << "metadata bytes are shared";
}

TEST(OcSsdCommands, TextAddsTheMetadataSize) {
    Geometry geometry;
    const std::string text = geometry.toString();
    const std::string tail =
        "  Asynchronous              : False\nMetadata Size:       0x00000000 (0)\n";
    // Must stop the test on failure: with a shorter text the unsigned subtraction below would wrap
    // and substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // without scanning the text.
    EXPECT_EQ(text.rfind("Geometry\n0000: E2 00 00 00", 0), 0u);

    geometry.setMetadata(morv::core::Payload(4096));
    EXPECT_NE(geometry.toString().find("\nMetadata Size:       0x00001000 (4096)\n"),
              std::string::npos);
}

TEST(OcSsdCommands, XmlAddsTheMetadataLast) {
    VectorChunkRead read;
    morv::core::Payload metadata(2);
    metadata[0] = 0x12;
    metadata[1] = 0xEF;
    read.setMetadata(metadata);
    std::unique_ptr<morv::core::xml::XmlObject> xml = read.toXml();
    EXPECT_EQ(xml->getAttribute("type"), "OC_SSD");
    EXPECT_EQ(xml->getAttribute("name"), "VectorChunkRead");
    // Fatal, since the lookups below index up to properties[4]. Metadata takes that last place,
    // after the properties of the command itself.
    ASSERT_EQ(xml->properties.size(), 5u);
    EXPECT_EQ(xml->properties[0]->getAttribute("name"), "nvmeCmd");
    const morv::core::xml::XmlProperty& last = *xml->properties[4];
    EXPECT_EQ(last.getAttribute("name"), "metadata");
    EXPECT_EQ(last.getAttribute("category"), "payload");
    EXPECT_EQ(last.getAttribute("type"), "bytepointer");
    // Each byte becomes two uppercase hex digits in memory order with no separator, while the size
    // attribute counts bytes, not digits.
    EXPECT_EQ(last.getAttribute("value"), "12EF");
    EXPECT_EQ(last.getAttribute("size"), "2");
}

}  // namespace oc_ssd_commands_test
