/*
 * Checks that a driver result keeps a signed 32-bit return code and shows it, sign included, in
 * its text, its clone and its XML. Each test sets a code on a fresh result and compares the output
 * literally.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"
#include "morv/protocol_results/protocol_result_driver/ProtocolResult.h"

namespace driver_protocol_result_test {

using morv::protocol_results::driver::ProtocolResult;

TEST(DriverProtocolResult, TextShowsTheSignedReturnCode) {
    ProtocolResult result;
    EXPECT_EQ(result.getProtocolName(), "Driver");
    EXPECT_EQ(result.getReturnCode(), 0);
    EXPECT_EQ(result.toString(), "Driver Protocol Result:\n  Return Code: 0\n");
    // A negative code shows that the sign survives; printed as unsigned 32 bits it would read
    // 4294967295.
    result.setReturnCode(-1);
    EXPECT_EQ(result.toString(), "Driver Protocol Result:\n  Return Code: -1\n");
}

TEST(DriverProtocolResult, CloneKeepsTheCode) {
    ProtocolResult result;
    result.setReturnCode(-22);
    std::unique_ptr<morv::core::ProtocolResult> clone = result.clone();
    // Guards the static_cast below, which is valid only if the clone really has this class.
    ASSERT_EQ(typeid(*clone), typeid(ProtocolResult));
    EXPECT_EQ(static_cast<const ProtocolResult&>(*clone).getReturnCode(), -22);
    EXPECT_EQ(clone->getProtocolName(), "Driver");
}

TEST(DriverProtocolResult, XmlHasASignedReturnCode) {
    ProtocolResult result;
    result.setReturnCode(-1);
    std::unique_ptr<morv::core::xml::XmlObject> xml = result.toXml();
    EXPECT_EQ(xml->getAttribute("category"), "protocolResult");
    EXPECT_EQ(xml->getAttribute("name"), "Driver");
    EXPECT_EQ(xml->attributes.count("type"), 0u);
    ASSERT_EQ(xml->properties.size(), 1u);
    EXPECT_EQ(xml->properties[0]->getAttribute("name"), "ReturnCode");
    EXPECT_EQ(xml->properties[0]->getAttribute("displayName"), "ReturnCode");
    EXPECT_EQ(xml->properties[0]->getAttribute("type"), "sint32");
    EXPECT_EQ(xml->properties[0]->getAttribute("value"), "-1");
    // The size is the width of the value in bytes, 4 for sint32, and not the length of the text
    // -1.
    EXPECT_EQ(xml->properties[0]->getAttribute("size"), "4");
}

}  // namespace driver_protocol_result_test
