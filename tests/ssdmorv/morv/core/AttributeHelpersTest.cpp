/*
 * Checks the helpers that read and write single properties, first on a bare PropertyMap and then
 * on a Device. A definition such as flag supplies the name, display name and type, and the helper
 * stores or looks up the value under that name.
 */
#include "morv/core/AttributeHelpers.h"

#include <vector>

#include <gtest/gtest.h>

namespace morv {
namespace core {
namespace {

const Property serialNumber("SerialNumber", "Serial Number", "string");

// A missing property reads as false, and so does an empty value or a first byte of 2. Bytes after
// the first are ignored, so 01 05 is true.
TEST(AttributeHelpersTest, BoolPropertyIsTrueOnlyForAFirstByteOfOne) {
    using features::product_identifiers::getBoolProperty;
    const Property flag("IsVaxel", "Is Vaxel", "boolean");
    PropertyMap map;
    EXPECT_FALSE(getBoolProperty(map, flag));

    const struct {
        std::vector<uint8_t> bytes;
        bool expected;
    } cases[] = {{{}, false}, {{0x00}, false}, {{0x02}, false}, {{0x01}, true}, {{0x01, 0x05}, true}};
    for (const auto& c : cases) {
        // Stored as "isvaxel" but looked up as "IsVaxel", so the lookup must ignore case. The
        // stored type also differs from the flag's type.
        Property stored("isvaxel", "", "bytepointer");
        stored.setValue(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()));
        setProperty(map, stored);
        EXPECT_EQ(c.expected, getBoolProperty(map, flag)) << c.bytes.size();
    }

    PropertyMap numbers;
    setProperty(numbers, Property(Property("IsVaxel", "", "uint8"), static_cast<uint8_t>(1)));
    EXPECT_TRUE(getBoolProperty(numbers, flag));
}

TEST(AttributeHelpersTest, SetBoolPropertyReadsBack) {
    using features::product_identifiers::getBoolProperty;
    using features::product_identifiers::setBoolProperty;
    const Property flag("IsVaxel", "Is Vaxel", "boolean");
    PropertyMap map;
    // Going back to true after false shows that each call replaces the single entry.
    for (bool value : {true, false, true}) {
        setBoolProperty(map, flag, value);
        EXPECT_EQ(value, getBoolProperty(map, flag));
        ASSERT_EQ(1u, map.size());
        EXPECT_EQ(1u, map.at("IsVaxel").getSize());
        EXPECT_EQ("boolean", map.at("IsVaxel").getType());
    }
}

TEST(AttributeHelpersTest, SetStringPropertyStoresInTheDevice) {
    Device device;
    features::product_identifiers::setStringProperty(device, serialNumber, "X");
    const PropertyMap& properties = device.getProperties();
    ASSERT_EQ(1u, properties.size());
    const Property& stored = properties.at("SerialNumber");
    EXPECT_EQ("X", stored.toString());
    // The stored size is one more than the length of the text.
    EXPECT_EQ(2u, stored.getSize());
    EXPECT_EQ("Serial Number", stored.getDisplayName());

    features::product_identifiers::setStringProperty(device, serialNumber, "Y");
    EXPECT_EQ(1u, device.getProperties().size());
    EXPECT_EQ("Y", device.getProperties().at("SerialNumber").toString());
}

}  // namespace
}  // namespace core
}  // namespace morv
