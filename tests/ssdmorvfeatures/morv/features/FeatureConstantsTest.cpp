/*
 * Checks the shared text constants and log identifiers of the features. Some values are compared
 * with literals, while the list macro visits each listed constant to check its type and collect
 * its address and text.
 */
#include "morv/features/FeatureConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <type_traits>

namespace {

namespace features = morv::features;

TEST(FeatureConstants, Values) {
    EXPECT_EQ(features::PROPERTY_NOT_FOUND, "Property not found");
    EXPECT_EQ(features::format::types::DELETE_TYPE, "Delete");
    EXPECT_EQ(features::namespace_management::actions::DELETE_ACTION, "delete");
    EXPECT_EQ(features::format::types::ATA_SECURE_ERASE, "ATASecureErase");
    EXPECT_EQ(features::nvme_get_log::log_names::GisorNamulVaxelLog, "GisorNamulVaxelLog");
    EXPECT_EQ(features::nvme_get_log::log_names::SmartHealthInfo, "SmartHealthInfo");
    EXPECT_EQ(features::drive_self_test::constants::TEST_TYPE_CONVEYANCE, "conveyance");
    EXPECT_EQ(features::health_scan::HEALTH_SCAN_STATUS_CODE_NAME, "HealthScanStatusCode");
}

// One set holds addresses and the other holds text. Both reaching 31 means that no two names refer
// to one object and no two constants share a value. The comparison respects case, so "Delete" and
// "delete" would count as two.
TEST(FeatureConstants, ThirtyOneDistinctStringObjects) {
    std::set<const std::string*> objects;
    std::set<std::string> values;
// The static_assert rejects a constant of another type, such as a character pointer, at compile
// time.
#define MORV_COLLECT(space, constant, text)                                                       \
    static_assert(std::is_same<decltype(space::constant), const std::string>::value, #constant); \
    objects.insert(&space::constant);                                                             \
    values.insert(space::constant);
    MORV_FEATURE_CONSTANT_LIST(MORV_COLLECT)
#undef MORV_COLLECT
    EXPECT_EQ(objects.size(), 31u);
    EXPECT_EQ(values.size(), 31u);
}

TEST(FeatureConstants, TelemetryLogIdentifiers) {
    // Checked at compile time, so a change of width stops the build.
    static_assert(std::is_same<decltype(features::nvme_get_log::log_ids::RDT_TELEMETRY), const int32_t>::value,
                  "log identifiers are 32-bit");
    EXPECT_EQ(features::nvme_get_log::log_ids::HOST_INITIATED_TELEMETRY, 7);
    EXPECT_EQ(features::nvme_get_log::log_ids::CONTROLLER_INITIATED_TELEMETRY, 8);
    EXPECT_EQ(features::nvme_get_log::log_ids::RDT_TELEMETRY, 198);
}

}  // namespace
