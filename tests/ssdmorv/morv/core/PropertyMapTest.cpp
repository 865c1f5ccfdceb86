/*
 * Exercises the free functions that store, find, measure and erase properties in a map keyed by
 * the property's key. Storing uses the exact spelling of the key, while finding and erasing ignore
 * case, so two spellings can live side by side and a lookup settles on the first in iteration
 * order. The tests build their entries from one shared definition plus a value.
 */
#include "morv/core/PropertyMap.h"

#include <gtest/gtest.h>


namespace morv {
namespace core {
namespace {

const Property serialNumber("SerialNumber", "Serial Number", "string");

TEST(PropertyMapTest, LookupsIgnoreCase) {
    PropertyMap map;
    setProperty(map, Property(serialNumber, "S1"));
    for (const char* key : {"SerialNumber", "serialnumber", "SERIALNUMBER"}) {
        const auto entry = findProperty(map, key);
        ASSERT_NE(map.end(), entry) << key;
        EXPECT_EQ("S1", entry->second.toString()) << key;
        EXPECT_EQ(entry, findPropertyIgnoreCase(map, key)) << key;
        EXPECT_TRUE(hasProperty(map, key)) << key;
        // The overload taking a property looks at its key alone: the empty name and the different
        // type do not prevent a hit.
        EXPECT_TRUE(hasProperty(map, Property(key, "", "uint8"))) << key;
    }
    // The whole key must match, so neither a prefix nor a longer text finds the entry.
    EXPECT_EQ(map.end(), findProperty(map, "Serial"));
    EXPECT_FALSE(hasProperty(map, "SerialNumberX"));
    const PropertyMap& constMap = map;
    EXPECT_NE(constMap.end(), findProperty(constMap, "serialNUMBER"));
}

TEST(PropertyMapTest, KeysDifferingInCaseAreSeparateEntries) {
    PropertyMap map;
    setProperty(map, Property(serialNumber, "first"));
    setProperty(map, Property(Property("SERIALNUMBER", "Other", "string"), "second"));
    ASSERT_EQ(2u, map.size());

    // Either form finds the first entry in iteration order.
    const std::string firstKey = map.begin()->first;
    EXPECT_EQ(firstKey, findProperty(map, "serialnumber")->first);

    // One call removes one entry, the first that matches; the other spelling needs a second call.
    erasePropertyIgnoreCase(map, serialNumber);
    ASSERT_EQ(1u, map.size());
    EXPECT_NE(firstKey, map.begin()->first);
    EXPECT_TRUE(hasProperty(map, serialNumber));

    erasePropertyIgnoreCase(map, serialNumber);
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(hasProperty(map, serialNumber));
}

TEST(PropertyMapTest, StoringTheSameKeyReplacesEveryField) {
    PropertyMap map;
    setProperty(map, Property(serialNumber, "S1"));
    Property replacement(Property("SerialNumber", "Another Name", "hexValue"), static_cast<uint8_t>(7));
    replacement.setDescription("Unit");
    setProperty(map, replacement);

    ASSERT_EQ(1u, map.size());
    const Property& stored = map.at("SerialNumber");
    EXPECT_EQ("Another Name", stored.getDisplayName());
    EXPECT_EQ("Unit", stored.getDescription());
    EXPECT_EQ("hexValue", stored.getType());
    EXPECT_EQ("0x07", stored.toString());
}

TEST(PropertyMapTest, ValueSize) {
    PropertyMap map;
    setProperty(map, Property(serialNumber, "AB"));
    setProperty(map, Property("Empty", "Empty", "string"));
    // "AB" is stored with its closing NUL, hence 3. A definition without a value and a missing key
    // both give 0, so the size cannot tell them apart.
    EXPECT_EQ(3u, propertyValueSize(map, Property("SERIALNUMBER", "", "")));
    EXPECT_EQ(0u, propertyValueSize(map, Property("Empty", "", "")));
    EXPECT_EQ(0u, propertyValueSize(map, Property("Missing", "", "")));
}

TEST(PropertyMapTest, ErasingWhatIsNotThereChangesNothing) {
    PropertyMap empty;
    // The lookup finds nothing here, and the end iterator must not be erased.
    erasePropertyIgnoreCase(empty, serialNumber);
    EXPECT_TRUE(empty.empty());

    PropertyMap map;
    setProperty(map, Property(Property("Model", "Model", "string"), "M"));
    erasePropertyIgnoreCase(map, serialNumber);
    ASSERT_EQ(1u, map.size());
    EXPECT_EQ("M", map.at("Model").toString());
}

}  // namespace
}  // namespace core
}  // namespace morv
