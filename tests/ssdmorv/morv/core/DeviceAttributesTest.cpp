/*
 * Checks the device attribute list and the factory functions that build a property definition for
 * each entry. The list macro is expanded into a table of rows, and the table tests walk that table
 * to compare names, types and keys with the naming rule and with what the factories return.
 * Further tests look at single factories, with expected values written out here instead of taken
 * from the list.
 */
#include "morv/core/DeviceAttributes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/DisplayNameRule.h"

namespace device_attributes_test {

using morv::core::Property;
namespace attributes = morv::core::attributes;

// These two names give the marks in the attribute list their value when MORV_ROW expands: true
// where the display name is derived from the key, false where it is chosen separately.
constexpr bool byRule = true;
constexpr bool named = false;

struct Row {
    bool followsRule;
    // Points at the attribute's factory, so a loop over the table can call each one.
    Property (*make)();
    const char* factoryName;
    const char* displayName;
    const char* type;
};

// Each list entry becomes one Row: #key gives the name as text and &attributes::key the function
// of that name, so an entry without a matching factory does not compile.
const std::vector<Row> deviceRows = {
#define MORV_ROW(mark, key, displayName, type) {mark, &attributes::key, #key, displayName, #type},
    MORV_DEVICE_ATTRIBUTE_LIST(MORV_ROW)
#undef MORV_ROW
};

std::string folded(std::string text) {
    // The conversion to unsigned char is needed because tolower is undefined for negative char
    // values other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST(DisplayNameRule, MatchesTheWorkedExamples) {
    // A space goes where a capital follows a small letter or digit, and before the last capital of
    // a run when a small letter follows it. So LBAFormat splits before the F and Gen3SATA after
    // the 3, while DWORD11 has no split before its digits. Existing spaces are not doubled.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"AccessibleMaxAddressSupported", "Accessible Max Address Supported"},
        {"LBAFormat", "LBA Format"},
        {"PCILinkGenSpeed", "PCI Link Gen Speed"},
        {"CSMI", "CSMI"},
        {"Firmware", "Firmware"},
        {"DWORDOffset", "DWORD Offset"},
        {"SMBusAddress", "SM Bus Address"},
        {"DWORD11", "DWORD11"},
        {"TemperatureSensor1", "Temperature Sensor1"},
        {"VaxelGen3SATA", "Vaxel Gen3 SATA"},
        {"file", "file"},
        {"Windows Service Pack", "Windows Service Pack"},
    };
    for (const auto& c : cases) EXPECT_EQ(morv_test::displayNameByRule(c.first), c.second) << c.first;
}

TEST(DeviceAttributeTable, DisplayNamesFollowTheirMarker) {
    int overrides = 0;
    for (const Row& row : deviceRows) {
        const std::string byTheRule = morv_test::displayNameByRule(row.factoryName);
        if (row.followsRule) {
            EXPECT_EQ(row.displayName, byTheRule) << row.factoryName;
        } else {
            ++overrides;
            // The mark is checked in both directions: a separately chosen name that equals the
            // derived one fails, so an outdated mark is noticed.
            EXPECT_NE(row.displayName, byTheRule) << row.factoryName << " is marked named but follows the rule";
        }
    }
    // Adding or removing a separately named attribute means changing this total.
    EXPECT_EQ(overrides, 38);
}

TEST(DeviceAttributeTable, CountsByType) {
    std::map<std::string, int> byType;
    for (const Row& row : deviceRows) ++byType[row.type];
    // The counts add up to the 160 rows checked below. Adding, removing or retyping an attribute
    // means updating them, and a type missing from this map fails the comparison.
    const std::map<std::string, int> expected = {
        {"string", 31}, {"sint32", 10}, {"sint64", 1},  {"uint8", 7},    {"uint16", 25},     {"uint32", 16},
        {"uint64", 4},  {"uint128", 1}, {"double", 1}, {"boolean", 59}, {"bytepointer", 5},
    };
    EXPECT_EQ(byType, expected);
    EXPECT_EQ(deviceRows.size(), 160u);
}

TEST(DeviceAttributeTable, KeysAreDistinctWithCaseIgnored) {
    std::set<std::string> keys;
    for (const Row& row : deviceRows) {
        // insert reports false for a key already in the set, so two keys that differ just in
        // letter case fail here.
        EXPECT_TRUE(keys.insert(folded(row.factoryName)).second) << row.factoryName;
        const std::string key = row.factoryName;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(key[0]))) << key;
        EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            << key;
    }
}

TEST(DeviceAttributeFactories, BuildTheirRowWithNoValueAndNoDescription) {
    for (const Row& row : deviceRows) {
        const Property definition = row.make();
        EXPECT_EQ(definition.getKey(), row.factoryName);
        EXPECT_EQ(definition.getDisplayName(), row.displayName) << row.factoryName;
        EXPECT_EQ(definition.getType(), row.type) << row.factoryName;
        EXPECT_EQ(definition.getDescription(), "") << row.factoryName;
        // A size of 0 is how a definition without a value shows itself.
        EXPECT_EQ(definition.getSize(), 0u) << row.factoryName;
    }
}

TEST(DeviceAttributeFactories, EachCallReturnsAnIndependentDefinition) {
    Property first = attributes::SerialNumber();
    first.setString("PHLJ0001");
    first.setDescription("changed");
    const Property second = attributes::SerialNumber();
    // The first property now has a value and a description and the second has neither, yet they
    // compare equal. Equality therefore says nothing about those two, and they are checked on
    // their own.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second.getSize(), 0u);
    EXPECT_EQ(second.getDescription(), "");
    EXPECT_EQ(first.toString(), "PHLJ0001");
}

TEST(DeviceAttributeFactories, SpotChecks) {
    struct Spot {
        Property definition;
        const char* displayName;
        const char* type;
    };
    // Includes names that depart from the derived form, such as NamespaceId without a space and
    // the switch support name with its final full stop; these have to stay exactly as written.
    const std::vector<Spot> spots = {
        {attributes::NamespaceId(), "NamespaceId", "uint32"},
        {attributes::ProductFamily(), "Marketing String", "string"},
        {attributes::Lun(), "Logical Unit Number", "sint32"},
        {attributes::EUI64(), "IEEE Extended Unique Identifier", "uint64"},
        {attributes::VaxelGen3SATA(), "VaxelGen3SATA", "boolean"},
        {attributes::VaxelNVMe(), "VaxelNVMe", "boolean"},
        {attributes::KPMPCIeIdSwitchSupport(), "KPM PCIe Id Switch Support.", "boolean"},
        {attributes::EDriveSupported(), "eDrive Supported", "boolean"},
        {attributes::NativeMaxLBA(), "Native Maximum LBA", "uint64"},
        {attributes::NGUID(), "Namespace Globally Unique Identifier", "uint128"},
        {attributes::MCTPPacketTimeout(), "MCTP Packet Timeout", "double"},
        {attributes::LBAFormat(), "LBA Format", "uint16"},
        {attributes::MaximumLBA(), "Maximum LBA", "uint64"},
        {attributes::OS(), "OS", "boolean"},
        {attributes::Index(), "Index", "sint32"},
    };
    for (const Spot& spot : spots) {
        EXPECT_EQ(spot.definition.getDisplayName(), spot.displayName) << spot.definition.getKey();
        EXPECT_EQ(spot.definition.getType(), spot.type) << spot.definition.getKey();
    }
}

}  // namespace device_attributes_test
