/*
 * Checks that a block result holds a 64-bit count of transferred bytes and carries it unchanged
 * into its text, its clone and its XML. Each test starts from a fresh result, sets the count and
 * compares the output literally.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"
#include "morv/protocol_results/protocol_result_block/ProtocolResult.h"

namespace block_protocol_result_test {

using morv::protocol_results::block::ProtocolResult;

TEST(BlockProtocolResult, TextShowsTheBytesTransferred) {
    ProtocolResult result;
    EXPECT_EQ(result.getProtocolName(), "Block");
    EXPECT_EQ(result.getBytesTransferred(), 0u);
    EXPECT_EQ(result.toString(), "Response\nBytes Transferred: 0\n");
    // The largest unsigned 64-bit value: a signed conversion would print -1, and a 32-bit one
    // 4294967295.
    result.setBytesTransferred(18446744073709551615ull);
    EXPECT_EQ(result.toString(), "Response\nBytes Transferred: 18446744073709551615\n");
}

TEST(BlockProtocolResult, CloneKeepsTheCount) {
    ProtocolResult result;
    result.setBytesTransferred(4096);
    std::unique_ptr<morv::core::ProtocolResult> clone = result.clone();
    // Must stop the test on a mismatch, since the static_cast below is valid only for this exact
    // class.
    ASSERT_EQ(typeid(*clone), typeid(ProtocolResult));
    EXPECT_EQ(static_cast<const ProtocolResult&>(*clone).getBytesTransferred(), 4096u);
    EXPECT_EQ(clone->getProtocolName(), "Block");
}

TEST(BlockProtocolResult, XmlHasNoTypeAttribute) {
    ProtocolResult result;
    result.setBytesTransferred(512);
    std::unique_ptr<morv::core::xml::XmlObject> xml = result.toXml();
    EXPECT_EQ(xml->getAttribute("category"), "protocolResult");
    EXPECT_EQ(xml->getAttribute("name"), "Block");
    // Looks for the key itself, so even an empty type attribute on the object would fail; the
    // property below does have one.
    EXPECT_EQ(xml->attributes.count("type"), 0u);
    ASSERT_EQ(xml->properties.size(), 1u);
    EXPECT_EQ(xml->properties[0]->getAttribute("name"), "bytesTransferred");
    EXPECT_EQ(xml->properties[0]->getAttribute("type"), "uint64");
    EXPECT_EQ(xml->properties[0]->getAttribute("value"), "512");
}

}  // namespace block_protocol_result_test
