/*
 * Checks the attribute factories of the feature groups against the list macros that describe them.
 * Both lists are expanded once into records holding a row's text and a pointer to its factory
 * function, and the tests share that one catalogue. The table tests look at the rows themselves:
 * counts, display names, types and clashing keys. The factory tests call the stored pointers and
 * compare the Property that comes back with its row or with its forwarding target. The later tests
 * call factories directly and compare them with literals or with each other, so their expectations
 * do not pass through the lists.
 */
#include "morv/features/FeatureAttributes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/DisplayNameRule.h"
#include "morv/core/DeviceAttributes.h"

namespace {

using morv::core::Property;
namespace device = morv::core::attributes;
namespace attributes = morv::features::attributes;

// Values for Definition::followsRule. True requires the display name to equal what
// displayNameByRule derives from the key; false requires it to differ.
constexpr bool byRule = true;
constexpr bool named = false;

// Which half of the catalogue a row comes from.
enum Half { logsFormatSettings, updateSmartSystem };

// One list row that defines an attribute itself. The group, factory name and type are the row's
// tokens turned into text, while the key, display name and description are given as strings. Key
// and factory name can therefore differ, as "Windows Service Pack" and WindowsServicePack do.
struct Definition {
    Half half;
    bool followsRule;
    std::string group;
    std::string factoryName;
    std::string key;
    std::string displayName;
    std::string type;
    std::string description;
    // A plain function pointer, so each call runs the factory again and yields a fresh Property.
    Property (*make)();
};

// One list row whose factory repeats another factory's definition. The row carries no key or type,
// so a test that needs the key has to call make() and ask the result.
struct Forwarder {
    Half half;
    std::string group;
    std::string factoryName;
    Property (*make)();
    Property (*target)();
};

// Keeps the two kinds of row apart because they are checked differently: a definition against its
// own text, a forwarder against its target's result.
struct Catalogue {
    std::vector<Definition> definitions;
    std::vector<Forwarder> forwarders;
};

// Turns both lists into records. The two helper macros refer to the locals c and half by name, so
// they only work inside this function and are undefined again before it returns.
Catalogue expand() {
    Catalogue c;
    // Each row copies the value this variable has when its push_back runs. The assignment between
    // the two list expansions is what tags the second half, so it must stay between them.
    Half half = logsFormatSettings;
// The same tokens give both the text and the address: group partition and name Offset become
// "partition", "Offset" and &attributes::partition::Offset. A row without a matching function does
// not compile.
#define MORV_DEF(mark, group, name, key, displayName, type, description) \
    c.definitions.push_back({half, mark, #group, #name, key, displayName, #type, description, &attributes::group::name});
// The target is written as a path below ::morv, so a forwarder can point at a core attribute as
// well as at one in another feature group.
#define MORV_FWD(group, name, target) \
    c.forwarders.push_back({half, #group, #name, &attributes::group::name, &::morv::target});
    MORV_FEATURE_ATTRIBUTE_LIST_LOGS_FORMAT_SETTINGS(MORV_DEF, MORV_FWD)
    half = updateSmartSystem;
    MORV_FEATURE_ATTRIBUTE_LIST_UPDATE_SMART_SYSTEM(MORV_DEF, MORV_FWD)
#undef MORV_DEF
#undef MORV_FWD
    return c;
}

// Built on the first call and shared afterwards. The const reference keeps one test from changing
// the rows another test sees.
const Catalogue& catalogue() {
    static const Catalogue c = expand();
    return c;
}

// Lower-cases a key so that spellings differing only in case compare equal: "NativeMaxLBA" becomes
// "nativemaxlba".
std::string folded(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and char may be signed.
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// Compares field by field because Property equality ignores the display name, so EXPECT_EQ on
// whole objects would miss a wrong one. It also requires that the actual definition holds no
// value.
void expectSameFields(const Property& actual, const Property& expected, const std::string& what) {
    EXPECT_EQ(actual.getKey(), expected.getKey()) << what;
    EXPECT_EQ(actual.getDisplayName(), expected.getDisplayName()) << what;
    EXPECT_EQ(actual.getType(), expected.getType()) << what;
    EXPECT_EQ(actual.getDescription(), expected.getDescription()) << what;
    EXPECT_EQ(actual.getSize(), 0u) << what;
}

// Pins the size of each half. Groups are collected in a set, so a group counts once however many
// rows it has, and a group made only of forwarders counts too.
TEST(FeatureAttributeTable, GroupAndFactoryCountsPerHalf) {
    struct Count {
        std::set<std::string> groups;
        int definitions = 0;
        int forwarders = 0;
    };
    // operator[] creates a Count with zeroed numbers the first time a half is seen.
    std::map<Half, Count> counts;
    for (const Definition& d : catalogue().definitions) {
        counts[d.half].groups.insert(d.group);
        ++counts[d.half].definitions;
    }
    for (const Forwarder& f : catalogue().forwarders) {
        counts[f.half].groups.insert(f.group);
        ++counts[f.half].forwarders;
    }
    // Adding or removing a list row changes these numbers, so they have to be updated together
    // with the lists. Over both halves they come to 30 groups, 271 definitions and 38 forwarders.
    EXPECT_EQ(counts[logsFormatSettings].groups.size(), 13u);
    EXPECT_EQ(counts[logsFormatSettings].definitions, 136);
    EXPECT_EQ(counts[logsFormatSettings].forwarders, 15);
    EXPECT_EQ(counts[updateSmartSystem].groups.size(), 17u);
    EXPECT_EQ(counts[updateSmartSystem].definitions, 135);
    EXPECT_EQ(counts[updateSmartSystem].forwarders, 23);
    // Looking up one half's groups in the other is enough, since an overlap would show from either
    // side.
    for (const std::string& group : counts[logsFormatSettings].groups)
        EXPECT_EQ(counts[updateSmartSystem].groups.count(group), 0u) << group << " is in both halves";
}

// Checks the marker both ways. A row marked by rule must match the derived name, and a row marked
// as named must differ from it, so an override that merely repeats the rule fails as well.
TEST(FeatureAttributeTable, DisplayNamesFollowTheirMarker) {
    std::map<Half, int> overrides;
    for (const Definition& d : catalogue().definitions) {
        const std::string byTheRule = morv_test::displayNameByRule(d.key);
        if (d.followsRule) {
            EXPECT_EQ(d.displayName, byTheRule) << d.group << "::" << d.factoryName;
        } else {
            ++overrides[d.half];
            EXPECT_NE(d.displayName, byTheRule) << d.group << "::" << d.factoryName << " is marked named";
        }
    }
    // Together 53 of the 271 definitions override the rule. Changing a marker in the lists changes
    // these counts.
    EXPECT_EQ(overrides[logsFormatSettings], 26);
    EXPECT_EQ(overrides[updateSmartSystem], 27);
}

// A misspelt type in a row still becomes text without complaint, so each one is checked against
// the fixed set of type names.
TEST(FeatureAttributeTable, KeysAreTheFactoryNamesAndTypesAreKnown) {
    const std::set<std::string> typeNames = {
        "string", "sint8",   "sint16",  "sint32",      "sint64",      "uint8",           "uint16",   "uint32",
        "uint64", "uint128", "ulong",   "double",      "boolean",     "bytepointer",     "list_uint64",
        "vectorOfStrings",   "hexValue", "vectorOfPayloads"};
    for (const Definition& d : catalogue().definitions) {
        EXPECT_EQ(typeNames.count(d.type), 1u) << d.group << "::" << d.factoryName << " " << d.type;
        // The one key with spaces. A C++ function name cannot contain them, so this row is exempt
        // from the rule that key and factory name agree.
        if (d.factoryName == "WindowsServicePack") {
            EXPECT_EQ(d.key, "Windows Service Pack");
        } else {
            EXPECT_EQ(d.key, d.factoryName) << d.group;
        }
    }
}

// insert() reports false in .second when the folded key is already in the group's set, so "file"
// and "File" in one group would clash. The same key in two different groups is allowed.
TEST(FeatureAttributeTable, NoKeyRepeatsWithinAGroup) {
    std::map<std::string, std::set<std::string>> keysByGroup;
    for (const Definition& d : catalogue().definitions)
        EXPECT_TRUE(keysByGroup[d.group].insert(folded(d.key)).second) << d.group << "::" << d.key;
    // Forwarded keys go into the same sets as the defined ones, because a forwarder can clash with
    // a definition of its own group.
    for (const Forwarder& f : catalogue().forwarders)
        EXPECT_TRUE(keysByGroup[f.group].insert(folded(f.make().getKey())).second) << f.group << "::" << f.factoryName;
}

// The same key may occur many times as long as its spelling is identical. Once "LBAFormat" is
// recorded, another "LBAFormat" passes while "LbaFormat" would fail.
TEST(FeatureAttributeTable, NoTwoDefinitionsDifferOnlyInTheCaseOfTheirKeys) {
    std::map<std::string, std::string> spellingByFolded;
    auto check = [&](const std::string& key) {
        // emplace leaves an existing entry alone and returns it, so first->second is the spelling
        // seen first, whether or not this key was inserted.
        auto inserted = spellingByFolded.emplace(folded(key), key);
        EXPECT_EQ(inserted.first->second, key) << "clashes with " << inserted.first->second;
    };
// This list passes its keys as bare tokens, which is why they are stringized here, while the
// feature rows already hold strings.
#define MORV_DEVICE_KEY(mark, key, displayName, type) check(#key);
    // The device keys are recorded first, which makes their spelling the reference for the feature
    // keys that follow.
    MORV_DEVICE_ATTRIBUTE_LIST(MORV_DEVICE_KEY)
#undef MORV_DEVICE_KEY
    for (const Definition& d : catalogue().definitions) check(d.key);
}

// Ties the factories to the lists: what a factory returns must carry the text of its row, and a
// size of 0 shows that it is a definition without a value.
TEST(FeatureAttributeFactories, BuildTheirRowWithNoValue) {
    for (const Definition& d : catalogue().definitions) {
        const Property definition = d.make();
        const std::string what = d.group + "::" + d.factoryName;
        EXPECT_EQ(definition.getKey(), d.key) << what;
        EXPECT_EQ(definition.getDisplayName(), d.displayName) << what;
        EXPECT_EQ(definition.getType(), d.type) << what;
        EXPECT_EQ(definition.getDescription(), d.description) << what;
        EXPECT_EQ(definition.getSize(), 0u) << what;
    }
}

// Both functions are called and their results compared in every field, since plain equality would
// accept a forwarder with a different display name.
TEST(FeatureAttributeFactories, ForwardersReturnTheirTargetFieldByField) {
    for (const Forwarder& f : catalogue().forwarders) {
        const std::string what = f.group + "::" + f.factoryName;
        expectSameFields(f.make(), f.target(), what);
        // A forwarder hands its group the same key under the same name.
        EXPECT_EQ(f.make().getKey(), f.factoryName) << what;
    }
}

// Comparing the whole set catches a description that is missing as well as one that appears on
// another attribute.
TEST(FeatureAttributeFactories, OnlyThreeDefinitionsCarryADescription) {
    std::set<std::string> described;
    for (const Definition& d : catalogue().definitions)
        if (!d.make().getDescription().empty()) described.insert(d.group + "::" + d.factoryName);
    EXPECT_EQ(described, (std::set<std::string>{"smart_health_log::Temperature", "smart_attributes::Temperature",
                                                 "power_timing::DurationBase"}));
    EXPECT_EQ(attributes::smart_health_log::Temperature().getDescription(), "Celsius");
    EXPECT_EQ(attributes::smart_attributes::Temperature().getDescription(), "Celsius");
    EXPECT_EQ(attributes::power_timing::DurationBase().getDescription(), "Milliseconds");
    EXPECT_EQ(attributes::smart_health_log::TemperatureSensor1().getDescription(), "");
}

// Changes one returned Property and then asks for another. A factory that handed out shared state
// would leak the new description or the value 300 into the second result.
TEST(FeatureAttributeFactories, EachCallReturnsAnIndependentDefinition) {
    Property first = attributes::smart_health_log::Temperature();
    first.setDescription("Fahrenheit");
    first.setUint16(300);
    const Property second = attributes::smart_health_log::Temperature();
    EXPECT_EQ(second.getDescription(), "Celsius");
    EXPECT_EQ(second.getSize(), 0u);

    // The same check for Path: a value set on the write_pattern result must show up neither in a
    // new one nor in the partition group's Path.
    Property forwarded = attributes::write_pattern::Path();
    forwarded.setString("/tmp/x");
    EXPECT_EQ(attributes::partition::Path().getSize(), 0u);
    EXPECT_EQ(attributes::write_pattern::Path().getSize(), 0u);
}

// Literal expectations for selected factories, independent of the list text that the other tests
// compare with.
TEST(FeatureAttributeFactories, SpotChecks) {
    struct Spot {
        Property definition;
        const char* key;
        const char* displayName;
        const char* type;
    };
    // Some rows take one key from two groups to show that each group keeps its own wording:
    // EDriveSupported reads "EDrive Supported" in revert and "eDrive Supported" in security.
    const std::vector<Spot> spots = {
        {attributes::get_set_features::DWORD11(), "DWORD11", "DWORD11", "uint32"},
        {attributes::smart_health_log::TemperatureSensor1(), "TemperatureSensor1", "Temperature Sensor 1", "uint16"},
        {attributes::streams_parameters::StreamsDirectiveEnabled(), "StreamsDirectiveEnabled",
         "Stream Directive Enabled", "boolean"},
        {attributes::streams_parameters::StreamsDirectiveSupported(), "StreamsDirectiveSupported",
         "Streams Directive Supported", "boolean"},
        {attributes::streams_parameters::MaxStreamsLimit(), "MaxStreamsLimit", " Max Streams Limit", "uint16"},
        {attributes::system_info::WindowsServicePack(), "Windows Service Pack", "Windows Service Pack", "string"},
        {attributes::capacity::NativeMaxLBA(), "NativeMaxLBA", "Native Max LBA", "uint64"},
        {attributes::capacity::MaximumLBA(), "MaximumLBA", "Maximum LBA", "string"},
        {attributes::nvme_get_log::file(), "file", "file", "string"},
        {attributes::get_set_features::file(), "file", "file", "string"},
        {attributes::format::NamespaceId(), "NamespaceId", "NamespaceId", "uint32"},
        {attributes::namespace_management::NamespaceId(), "NamespaceId", "NamespaceId", "uint32"},
        {attributes::revert::EDriveSupported(), "EDriveSupported", "EDrive Supported", "boolean"},
        {attributes::security::EDriveSupported(), "EDriveSupported", "eDrive Supported", "boolean"},
        {attributes::write_pattern::Count(), "Count", "Count", "uint64"},
        {attributes::smart_attributes::MemoryBackupDeviceFailed(), "MemoryBackupDeviceFailed",
         "MemoryBackupDeviceFailed", "boolean"},
        {attributes::health_scan::LBA(), "LBA", "LBA", "list_uint64"},
        {attributes::firmware_update::FirmwareBinaryPayloads(), "FirmwareBinaryPayloads", "Firmware Binary Payloads",
         "vectorOfPayloads"},
        {attributes::partition::FreeSpacePercentage(), "FreeSpacePercentage", "Free Space Percentage", "sint8"},
        {attributes::partition::Offset(), "Offset", "Offset", "sint16"},
        {attributes::smart_health_log::MediaErrors(), "MediaErrors", "Media Errors", "hexValue"},
        {attributes::smart_attributes::ErrorInfoLogEntries(), "ErrorInfoLogEntries",
         "Number of Error Info Log Entries", "string"},
        {attributes::nvme_features::KPMPCIeIDSwitchStatus(), "KPMPCIeIDSwitchStatus", "KPM PCIe ID Switch Status",
         "uint8"},
    };
    for (const Spot& spot : spots) {
        EXPECT_EQ(spot.definition.getKey(), spot.key);
        EXPECT_EQ(spot.definition.getDisplayName(), spot.displayName) << spot.key;
        EXPECT_EQ(spot.definition.getType(), spot.type) << spot.key;
    }
}

// Shows what Property equality looks at: key and type count, the display name does not. Code that
// mixes attributes of several groups depends on this distinction.
TEST(FeatureAttributeFactories, KeysSharedAcrossGroupsCompareByType) {
    // Same key, different type: not equal.
    EXPECT_NE(attributes::format::LBAFormat(), device::LBAFormat());
    // Names the difference behind the inequality above: uint8 in the format group against uint16
    // for the device.
    EXPECT_EQ(attributes::format::LBAFormat().getType(), "uint8");
    EXPECT_EQ(device::LBAFormat().getType(), "uint16");
    EXPECT_NE(attributes::smart_attributes::Temperature(), attributes::smart_health_log::Temperature());
    EXPECT_EQ(attributes::smart_attributes::Temperature().getType(), "sint32");
    EXPECT_EQ(attributes::smart_health_log::Temperature().getType(), "uint16");
    EXPECT_NE(attributes::capacity::MaximumLBA(), device::MaximumLBA());
    // Same key and type: equal, whatever the display names.
    EXPECT_EQ(attributes::namespace_management::LBAFormat(), attributes::format::LBAFormat());
    EXPECT_EQ(attributes::partition::Path(), device::Path());
    EXPECT_EQ(attributes::nvme_features::NativeMaxLBA(), device::NativeMaxLBA());
    // The display names differ although the two definitions have just compared equal, which proves
    // that equality leaves them out.
    EXPECT_NE(attributes::nvme_features::NativeMaxLBA().getDisplayName(), device::NativeMaxLBA().getDisplayName());
    // For these pairs equality would be too weak, so the display name and description must agree
    // as well.
    expectSameFields(attributes::write_pattern::Count(), attributes::lba_range::Count(), "write_pattern::Count");
    expectSameFields(attributes::health_scan::Path(), attributes::partition::Path(), "health_scan::Path");
    expectSameFields(attributes::system_info::Path(), attributes::partition::Path(), "system_info::Path");
}

}  // namespace
