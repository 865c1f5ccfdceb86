/*
 * Checks the key, display name, type and lack of a value of the attribute definitions used for a
 * firmware module's configuration.
 */
#include "morv/features/firmware_update/FirmwareUpdateAttributes.h"

#include <gtest/gtest.h>

#include <string>

namespace firmware_update_attributes_test {

namespace attributes = morv::features::firmware_update::attributes;

// Each case holds an already built definition beside its expected text, so a failure points at the
// factory rather than at any list.
TEST(FirmwareUpdateAttributes, ModuleConfigurationDefinitions) {
    const struct {
        morv::core::Property definition;
        const char* key;
        const char* displayName;
        const char* type;
    } cases[] = {
        {attributes::Date(), "Date", "Date", "uint64"},
        {attributes::Version(), "Version", "Version", "string"},
        {attributes::Audience(), "Audience", "Audience", "string"},
        {attributes::ModuleType(), "ModuleType", "Module Type", "uint8"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.definition.getKey(), c.key);
        EXPECT_EQ(c.definition.getDisplayName(), c.displayName);
        EXPECT_EQ(c.definition.getType(), c.type);
        // A size of 0 means the factory returned a bare definition, ready to be given a value.
        EXPECT_EQ(c.definition.getSize(), 0u) << c.key;
    }
}

}  // namespace firmware_update_attributes_test
