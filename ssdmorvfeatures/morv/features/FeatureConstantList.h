// Names shared by the features: X(namespace, NAME, "value"), in the order they are built at
// start-up. The integer log page identifiers are in FeatureConstants.h.
#pragma once

// clang-format off
#define MORV_FEATURE_CONSTANT_LIST(X) \
    X(morv::features,                                PROPERTY_NOT_FOUND,           "Property not found") \
    X(morv::features::format::types,                 ATA_SECURE_ERASE,             "ATASecureErase") \
    X(morv::features::format::types,                 DELETE_TYPE,                  "Delete") \
    X(morv::features::format::types,                 NVME_FORMAT,                  "NVMeFormat") \
    X(morv::features::format::types,                 SANITIZE,                     "Sanitize") \
    X(morv::features::nvme_get_log::log_names,       ChangedNamespaceList,         "ChangedNamespaceList") \
    X(morv::features::nvme_get_log::log_names,       CommandEffectsLog,            "CommandEffectsLog") \
    X(morv::features::nvme_get_log::log_names,       GisorNamulLog,                "GisorNamulLog") \
    X(morv::features::nvme_get_log::log_names,       GisorNamulVaxelLog,           "GisorNamulVaxelLog") \
    X(morv::features::nvme_get_log::log_names,       DeviceSelfTestLog,            "DeviceSelfTestLog") \
    X(morv::features::nvme_get_log::log_names,       ErrorInfo,                    "ErrorInfo") \
    X(morv::features::nvme_get_log::log_names,       EmStatistics,                 "EmStatistics") \
    X(morv::features::nvme_get_log::log_names,       FirmwareSlotInfo,             "FirmwareSlotInfo") \
    X(morv::features::nvme_get_log::log_names,       MicrosoftSpecificLog,         "MicrosoftSpecificLog") \
    X(morv::features::nvme_get_log::log_names,       QueueMetrics,                 "QueueMetrics") \
    X(morv::features::nvme_get_log::log_names,       SmartHealthInfo,              "SmartHealthInfo") \
    X(morv::features::nvme_get_log::log_names,       TemperatureStatistics,        "TemperatureStatistics") \
    X(morv::features::nvme_get_log::log_names,       PerformanceBooster,           "PerformanceBooster") \
    X(morv::features::drive_self_test::constants,    OFFLINE_MODE,                 "offline") \
    X(morv::features::drive_self_test::constants,    CAPTIVE_MODE,                 "captive") \
    X(morv::features::drive_self_test::constants,    TEST_TYPE_SHORT,              "short") \
    X(morv::features::drive_self_test::constants,    TEST_TYPE_EXTENDED,           "extended") \
    X(morv::features::drive_self_test::constants,    TEST_TYPE_CONVEYANCE,         "conveyance") \
    X(morv::features::drive_self_test::constants,    TEST_TYPE_VENDOR,             "vendor") \
    X(morv::features::drive_self_test::constants,    TEST_TYPE_STATUS,             "status") \
    X(morv::features::drive_self_test::constants,    TEST_TYPE_ABORT,              "abort") \
    X(morv::features::namespace_management::actions, CREATE,                       "create") \
    X(morv::features::namespace_management::actions, DELETE_ACTION,               "delete") \
    X(morv::features::namespace_management::actions, ATTACH,                       "attach") \
    X(morv::features::namespace_management::actions, DETACH,                       "detach") \
    X(morv::features::health_scan,                   HEALTH_SCAN_STATUS_CODE_NAME, "HealthScanStatusCode")
// clang-format on
