// The feature attribute catalogue: the input and output definitions of the features,
// one row per factory `morv::features::attributes::<group>::<Name>()`.
//
//   DEF(mark, group, Name, "Key", "Display Name", type, "Description")
//       builds a definition. `mark` is `byRule` when the display name is the key with a
//       blank before each upper-case letter that follows a lower-case letter or a digit and
//       before each upper-case letter that follows an upper-case letter and precedes a
//       lower-case one, and `named` when the row carries a display name of its own. The key
//       is written apart from the factory name because one key ("Windows Service Pack")
//       is no identifier. `type` is the property type name as a bare token; the
//       description is empty except where a unit is worth showing.
//   FWD(group, Name, target)
//       hands out another factory's definition unchanged; `target` is qualified from
//       `morv::` (a device attribute or a feature attribute of another group).
//
// Several keys are defined more than once with different types or display names (for
// example `format::LBAFormat` is uint8 while the device's `LBAFormat` is uint16), so the
// group, not the key, decides which definition a caller gets. Row order within a group
// carries no meaning.
#pragma once

// clang-format off

// Logs, format, sanitize, NVMe get-log and features, SMART/health log, capacity,
// self-test, write cache, PHY, drive settings and namespace management.
#define MORV_FEATURE_ATTRIBUTE_LIST_LOGS_FORMAT_SETTINGS(DEF, FWD) \
    DEF(byRule, read_log,             LogAddress,                               "LogAddress",                               "Log Address", uint8, "") \
    DEF(byRule, read_log,             PageNum,                                  "PageNum",                                  "Page Num", uint16, "") \
    DEF(byRule, read_log,             SectorCount,                              "SectorCount",                              "Sector Count", uint32, "") \
    DEF(byRule, read_log,             SectorsPerTransfer,                       "SectorsPerTransfer",                       "Sectors Per Transfer", uint8, "") \
    DEF(byRule, read_log,             Bytes,                                    "Bytes",                                    "Bytes", uint32, "") \
    DEF(byRule, read_log,             DWORDOffset,                              "DWORDOffset",                              "DWORD Offset", uint32, "") \
    DEF(byRule, read_log,             LogPage,                                  "LogPage",                                  "Log Page", uint32, "") \
    DEF(named,  read_log,             MaxTransferSize,                          "MaxTransferSize",                          "Maximum Transfer Size", uint32, "") \
    DEF(byRule, format,               Force,                                    "Force",                                    "Force", boolean, "") \
    DEF(byRule, format,               Type,                                     "Type",                                     "Type", string, "") \
    DEF(byRule, format,               EnhancedErase,                            "EnhancedErase",                            "Enhanced Erase", boolean, "") \
    DEF(byRule, format,               LBAFormat,                                "LBAFormat",                                "LBA Format", uint8, "") \
    DEF(byRule, format,               MetadataSettings,                         "MetadataSettings",                         "Metadata Settings", uint8, "") \
    FWD(format, NamespaceId, core::attributes::NamespaceId) \
    DEF(byRule, format,               ProtectionInformation,                    "ProtectionInformation",                    "Protection Information", uint8, "") \
    DEF(byRule, format,               ProtectionInformationLocation,            "ProtectionInformationLocation",            "Protection Information Location", uint8, "") \
    DEF(byRule, format,               SecureEraseSetting,                       "SecureEraseSetting",                       "Secure Erase Setting", uint8, "") \
    DEF(byRule, sanitize,             SanitizeAction,                           "SanitizeAction",                           "Sanitize Action", uint8, "") \
    DEF(byRule, sanitize,             ReturnImmediately,                        "ReturnImmediately",                        "Return Immediately", boolean, "") \
    DEF(byRule, sanitize,             NoDeallocateAfterSanitize,                "NoDeallocateAfterSanitize",                "No Deallocate After Sanitize", boolean, "") \
    DEF(byRule, sanitize,             OverwriteInvertPattern,                   "OverwriteInvertPattern",                   "Overwrite Invert Pattern", boolean, "") \
    DEF(byRule, sanitize,             OverwritePassCount,                       "OverwritePassCount",                       "Overwrite Pass Count", uint8, "") \
    DEF(byRule, sanitize,             AllowUnrestrictedExit,                    "AllowUnrestrictedExit",                    "Allow Unrestricted Exit", boolean, "") \
    DEF(byRule, sanitize,             OverwritePattern,                         "OverwritePattern",                         "Overwrite Pattern", uint32, "") \
    DEF(byRule, nvme_get_log,         file,                                     "file",                                     "file", string, "") \
    DEF(byRule, nvme_get_log,         LogId,                                    "LogId",                                    "Log Id", uint32, "") \
    DEF(byRule, nvme_get_log,         LogSpecificField,                         "LogSpecificField",                         "Log Specific Field", uint8, "") \
    FWD(nvme_get_log, NamespaceId, core::attributes::NamespaceId) \
    DEF(byRule, nvme_get_log,         NamespaceSpecific,                        "NamespaceSpecific",                        "Namespace Specific", boolean, "") \
    DEF(named,  nvme_get_log,         NumDWORDs,                                "NumDWORDs",                                "NumDWORDs", uint16, "") \
    DEF(byRule, nvme_get_log,         LogPageOffset,                            "LogPageOffset",                            "Log Page Offset", uint64, "") \
    DEF(named,  smart_health_log,     AvailableSpare,                           "AvailableSpare",                           "Available Spare Normalized percentage of the remaining spare capacity available", uint8, "") \
    DEF(named,  smart_health_log,     AvailableSpareThreshold,                  "AvailableSpareThreshold",                  "Available Spare Threshold Percentage", uint8, "") \
    DEF(named,  smart_health_log,     AvailableSpareWarning,                    "AvailableSpareWarning",                    "Available Spare Space has fallen below the threshold", boolean, "") \
    DEF(byRule, smart_health_log,     ControllerBusyTime,                       "ControllerBusyTime",                       "Controller Busy Time", hexValue, "") \
    DEF(byRule, smart_health_log,     CriticalCompositeTemperatureTime,         "CriticalCompositeTemperatureTime",         "Critical Composite Temperature Time", uint32, "") \
    DEF(byRule, smart_health_log,     CriticalWarnings,                         "CriticalWarnings",                         "Critical Warnings", uint8, "") \
    DEF(byRule, smart_health_log,     DataUnitsRead,                            "DataUnitsRead",                            "Data Units Read", hexValue, "") \
    DEF(byRule, smart_health_log,     DataUnitsWritten,                         "DataUnitsWritten",                         "Data Units Written", hexValue, "") \
    DEF(byRule, smart_health_log,     HostReadCommands,                         "HostReadCommands",                         "Host Read Commands", hexValue, "") \
    DEF(byRule, smart_health_log,     HostWriteCommands,                        "HostWriteCommands",                        "Host Write Commands", hexValue, "") \
    DEF(byRule, smart_health_log,     MediaErrors,                              "MediaErrors",                              "Media Errors", hexValue, "") \
    DEF(named,  smart_health_log,     NumErrorInfoLogEntries,                   "NumErrorInfoLogEntries",                   "Number of Error Info Log Entries", hexValue, "") \
    DEF(byRule, smart_health_log,     PercentageUsed,                           "PercentageUsed",                           "Percentage Used", uint8, "") \
    DEF(byRule, smart_health_log,     PowerCycles,                              "PowerCycles",                              "Power Cycles", hexValue, "") \
    DEF(byRule, smart_health_log,     PowerOnHours,                             "PowerOnHours",                             "Power On Hours", hexValue, "") \
    DEF(named,  smart_health_log,     ReadOnlyWarning,                          "ReadOnlyWarning",                          "Media is in a read-only mode", boolean, "") \
    DEF(named,  smart_health_log,     ReliabilityWarning,                       "ReliabilityWarning",                       "Device reliability has degraded", boolean, "") \
    DEF(byRule, smart_health_log,     Temperature,                              "Temperature",                              "Temperature", uint16, "Celsius") \
    DEF(named,  smart_health_log,     TemperatureSensor1,                       "TemperatureSensor1",                       "Temperature Sensor 1", uint16, "") \
    DEF(named,  smart_health_log,     TemperatureSensor2,                       "TemperatureSensor2",                       "Temperature Sensor 2", uint16, "") \
    DEF(named,  smart_health_log,     TemperatureSensor3,                       "TemperatureSensor3",                       "Temperature Sensor 3", uint16, "") \
    DEF(named,  smart_health_log,     TemperatureSensor4,                       "TemperatureSensor4",                       "Temperature Sensor 4", uint16, "") \
    DEF(named,  smart_health_log,     TemperatureSensor5,                       "TemperatureSensor5",                       "Temperature Sensor 5", uint16, "") \
    DEF(named,  smart_health_log,     TemperatureSensor6,                       "TemperatureSensor6",                       "Temperature Sensor 6", uint16, "") \
    DEF(named,  smart_health_log,     TemperatureSensor7,                       "TemperatureSensor7",                       "Temperature Sensor 7", uint16, "") \
    DEF(named,  smart_health_log,     TemperatureSensor8,                       "TemperatureSensor8",                       "Temperature Sensor 8", uint16, "") \
    DEF(named,  smart_health_log,     TemperatureWarning,                       "TemperatureWarning",                       "Temperature has exceeded a critical threshold", boolean, "") \
    DEF(byRule, smart_health_log,     UnsafeShutdowns,                          "UnsafeShutdowns",                          "Unsafe Shutdowns", hexValue, "") \
    DEF(named,  smart_health_log,     VolatileMemoryWarning,                    "VolatileMemoryWarning",                    "Volatile memory backup device has failed", boolean, "") \
    DEF(byRule, smart_health_log,     WarningCompositeTemperatureTime,          "WarningCompositeTemperatureTime",          "Warning Composite Temperature Time", uint32, "") \
    DEF(byRule, smart_health_log,     QLCAverageCycles,                         "QLCAverageCycles",                         "QLC Average Cycles", uint32, "") \
    DEF(byRule, smart_health_log,     QLCMaxCycles,                             "QLCMaxCycles",                             "QLC Max Cycles", uint32, "") \
    DEF(byRule, smart_health_log,     QLCMinCycles,                             "QLCMinCycles",                             "QLC Min Cycles", uint32, "") \
    DEF(byRule, smart_health_log,     DSLCAverageCycles,                        "DSLCAverageCycles",                        "DSLC Average Cycles", uint32, "") \
    DEF(byRule, smart_health_log,     DSLCMaxCycles,                            "DSLCMaxCycles",                            "DSLC Max Cycles", uint32, "") \
    DEF(byRule, smart_health_log,     DSLCMinCycles,                            "DSLCMinCycles",                            "DSLC Min Cycles", uint32, "") \
    DEF(byRule, get_set_features,     DWORD11,                                  "DWORD11",                                  "DWORD11", uint32, "") \
    DEF(byRule, get_set_features,     DWORD12,                                  "DWORD12",                                  "DWORD12", uint32, "") \
    DEF(byRule, get_set_features,     FeatureId,                                "FeatureId",                                "Feature Id", uint8, "") \
    FWD(get_set_features, file, features::attributes::nvme_get_log::file) \
    FWD(get_set_features, NamespaceId, core::attributes::NamespaceId) \
    FWD(get_set_features, NumDWORDs, features::attributes::nvme_get_log::NumDWORDs) \
    DEF(byRule, nvme_features,        AggregationThreshold,                     "AggregationThreshold",                     "Aggregation Threshold", uint32, "") \
    DEF(byRule, nvme_features,        AggregationTime,                          "AggregationTime",                          "Aggregation Time", uint32, "") \
    DEF(byRule, nvme_features,        ArbitrationBurst,                         "ArbitrationBurst",                         "Arbitration Burst", uint32, "") \
    DEF(byRule, nvme_features,        CoalescingDisable,                        "CoalescingDisable",                        "Coalescing Disable", uint32, "") \
    DEF(byRule, nvme_features,        DynamicMMIOEnabled,                       "DynamicMMIOEnabled",                       "Dynamic MMIO Enabled", boolean, "") \
    DEF(byRule, nvme_features,        FirmwareActivationNoticesConfiguration,   "FirmwareActivationNoticesConfiguration",   "Firmware Activation Notices Configuration", boolean, "") \
    DEF(byRule, nvme_features,        HighPriorityWeightArbitration,            "HighPriorityWeightArbitration",            "High Priority Weight Arbitration", uint32, "") \
    DEF(byRule, nvme_features,        InterruptVector,                          "InterruptVector",                          "Interrupt Vector", uint32, "") \
    DEF(byRule, nvme_features,        IOCompletionQueuesRequested,              "IOCompletionQueuesRequested",              "IO Completion Queues Requested", uint32, "") \
    DEF(byRule, nvme_features,        IOSubmissionQueuesRequested,              "IOSubmissionQueuesRequested",              "IO Submission Queues Requested", uint32, "") \
    DEF(byRule, nvme_features,        LowPriorityWeightArbitration,             "LowPriorityWeightArbitration",             "Low Priority Weight Arbitration", uint32, "") \
    DEF(byRule, nvme_features,        MediumPriorityWeightArbitration,          "MediumPriorityWeightArbitration",          "Medium Priority Weight Arbitration", uint32, "") \
    DEF(byRule, nvme_features,        NamespaceAttributeNoticesConfiguration,   "NamespaceAttributeNoticesConfiguration",   "Namespace Attribute Notices Configuration", boolean, "") \
    DEF(byRule, nvme_features,        NativeMaxLBA,                             "NativeMaxLBA",                             "Native Max LBA", uint64, "") \
    DEF(named,  nvme_features,        NVMePowerState,                           "NVMePowerState",                           "NVMe Power State", uint32, "") \
    DEF(named,  nvme_features,        KPMPCIeIDSwitchOperationsRemaining,       "KPMPCIeIDSwitchOperationsRemaining",       "KPM PCIe ID Switch Operations Remaining", uint32, "") \
    DEF(named,  nvme_features,        KPMPCIeIDSwitchStatus,                    "KPMPCIeIDSwitchStatus",                    "KPM PCIe ID Switch Status", uint8, "") \
    DEF(byRule, nvme_features,        Raw,                                      "Raw",                                      "Raw", uint64, "") \
    DEF(byRule, nvme_features,        ResetCRCError,                            "ResetCRCError",                            "Reset CRC Error", boolean, "") \
    DEF(byRule, nvme_features,        SMBusAddress,                             "SMBusAddress",                             "SM Bus Address", uint32, "") \
    DEF(byRule, nvme_features,        SMARTHealthCriticalWarningsConfiguration, "SMARTHealthCriticalWarningsConfiguration", "SMART Health Critical Warnings Configuration", uint8, "") \
    DEF(byRule, nvme_features,        TelemetryLogNoticesConfiguration,         "TelemetryLogNoticesConfiguration",         "Telemetry Log Notices Configuration", boolean, "") \
    DEF(named,  nvme_features,        TempThreshold,                            "TempThreshold",                            "Temperature Threshold", sint32, "") \
    DEF(byRule, nvme_features,        ThermalThrottleEnabled,                   "ThermalThrottleEnabled",                   "Thermal Throttle Enabled", boolean, "") \
    DEF(byRule, nvme_features,        TimeLimitedErrorRecovery,                 "TimeLimitedErrorRecovery",                 "Time Limited Error Recovery", uint32, "") \
    DEF(byRule, nvme_features,        VolatileWriteCacheEnabled,                "VolatileWriteCacheEnabled",                "Volatile Write Cache Enabled", boolean, "") \
    DEF(byRule, nvme_features,        WriteAtomicityDisableNormal,              "WriteAtomicityDisableNormal",              "Write Atomicity Disable Normal", uint32, "") \
    DEF(byRule, capacity,             Capacity,                                 "Capacity",                                 "Capacity", uint64, "") \
    DEF(byRule, capacity,             Native,                                   "Native",                                   "Native", boolean, "") \
    DEF(byRule, capacity,             Percent,                                  "Percent",                                  "Percent", uint64, "") \
    DEF(byRule, capacity,             Value,                                    "Value",                                    "Value", uint64, "") \
    DEF(byRule, capacity,             MaximumLBA,                               "MaximumLBA",                               "Maximum LBA", string, "") \
    FWD(capacity, NativeMaxLBA, features::attributes::nvme_features::NativeMaxLBA) \
    DEF(byRule, self_test,            TestType,                                 "TestType",                                 "Test Type", string, "") \
    DEF(byRule, self_test,            Mode,                                     "Mode",                                     "Mode", string, "") \
    DEF(byRule, self_test,            SelfTestStatus,                           "SelfTestStatus",                           "Self Test Status", string, "") \
    DEF(byRule, self_test,            SelfTestStatusCode,                       "SelfTestStatusCode",                       "Self Test Status Code", uint8, "") \
    DEF(byRule, self_test,            SelfTestProgress,                         "SelfTestProgress",                         "Self Test Progress", uint8, "") \
    DEF(byRule, self_test,            ShortSelfTestEstimatedTime,               "ShortSelfTestEstimatedTime",               "Short Self Test Estimated Time", uint16, "") \
    DEF(byRule, self_test,            ConveyanceSelfTestEstimatedTime,          "ConveyanceSelfTestEstimatedTime",          "Conveyance Self Test Estimated Time", uint8, "") \
    DEF(byRule, self_test,            ExtendedSelfTestEstimatedTime,            "ExtendedSelfTestEstimatedTime",            "Extended Self Test Estimated Time", uint16, "") \
    DEF(byRule, self_test,            ControllerNamespaceStructure,             "ControllerNamespaceStructure",             "Controller Namespace Structure", uint8, "") \
    FWD(write_cache, NamespaceId, core::attributes::NamespaceId) \
    FWD(write_cache, DIPMEnabled, core::attributes::DIPMEnabled) \
    FWD(write_cache, WriteCacheEnabled, core::attributes::WriteCacheEnabled) \
    DEF(byRule, write_cache,          WriteCacheReorderingStateEnabled,         "WriteCacheReorderingStateEnabled",         "Write Cache Reordering State Enabled", boolean, "") \
    DEF(byRule, write_cache,          WriteCacheState,                          "WriteCacheState",                          "Write Cache State", uint16, "") \
    DEF(byRule, write_cache,          ReadErrorRecoveryTimer,                   "ReadErrorRecoveryTimer",                   "Read Error Recovery Timer", uint16, "") \
    DEF(byRule, write_cache,          WriteErrorRecoveryTimer,                  "WriteErrorRecoveryTimer",                  "Write Error Recovery Timer", uint16, "") \
    DEF(named,  phy_config,           AmplitudePreEmphasisD1,                   "AmplitudePreEmphasisD1",                   "Amplitude Pre-Emphasis D1", uint16, "") \
    DEF(byRule, phy_config,           SlewRateD1,                               "SlewRateD1",                               "Slew Rate D1", uint16, "") \
    DEF(named,  phy_config,           AmplitudePreEmphasisD2,                   "AmplitudePreEmphasisD2",                   "Amplitude Pre-Emphasis D2", uint16, "") \
    DEF(byRule, phy_config,           SlewRateD2,                               "SlewRateD2",                               "Slew Rate D2", uint16, "") \
    DEF(named,  phy_config,           AmplitudePreEmphasisD4,                   "AmplitudePreEmphasisD4",                   "Amplitude Pre-Emphasis D4", uint16, "") \
    DEF(byRule, phy_config,           SlewRateD4,                               "SlewRateD4",                               "Slew Rate D4", uint16, "") \
    FWD(phy_config, PhyConfig, core::attributes::PhyConfig) \
    DEF(byRule, phy_config,           PhySpeed,                                 "PhySpeed",                                 "Phy Speed", string, "") \
    FWD(phy_config, SSCEnabled, core::attributes::SSCEnabled) \
    DEF(byRule, drive_settings,       TemperatureLoggingInterval,               "TemperatureLoggingInterval",               "Temperature Logging Interval", uint16, "") \
    DEF(byRule, drive_settings,       PLITestTimeInterval,                      "PLITestTimeInterval",                      "PLI Test Time Interval", uint16, "") \
    DEF(byRule, drive_settings,       PhysicalSectorSize,                       "PhysicalSectorSize",                       "Physical Sector Size", uint16, "") \
    DEF(byRule, drive_settings,       TableId,                                  "TableId",                                  "Table Id", uint16, "") \
    DEF(byRule, drive_settings,       FeatureCode,                              "FeatureCode",                              "Feature Code", uint16, "") \
    DEF(byRule, drive_settings,       VolatileFlag,                             "VolatileFlag",                             "Volatile Flag", boolean, "") \
    DEF(byRule, drive_settings,       OptionFlags,                              "OptionFlags",                              "Option Flags", uint16, "") \
    DEF(byRule, drive_settings,       PowerGovernorAveragePower,                "PowerGovernorAveragePower",                "Power Governor Average Power", uint16, "") \
    DEF(byRule, drive_settings,       PowerGovernorBurstPower,                  "PowerGovernorBurstPower",                  "Power Governor Burst Power", uint16, "") \
    DEF(byRule, drive_settings,       PowerGovernorMode,                        "PowerGovernorMode",                        "Power Governor Mode", uint32, "") \
    DEF(byRule, drive_settings,       LatencyStatisticsForReadCommands,         "LatencyStatisticsForReadCommands",         "Latency Statistics For Read Commands", boolean, "") \
    DEF(byRule, drive_settings,       LatencyTrackingEnabled,                   "LatencyTrackingEnabled",                   "Latency Tracking Enabled", boolean, "") \
    DEF(byRule, namespace_management, Action,                                   "Action",                                   "Action", string, "") \
    FWD(namespace_management, LBAFormat, features::attributes::format::LBAFormat) \
    DEF(named,  namespace_management, MultiPathIoCapabilities,                  "MultiPathIoCapabilities",                  "Multi Path IO Capabilities", uint8, "") \
    FWD(namespace_management, NamespaceId, core::attributes::NamespaceId) \
    FWD(namespace_management, NVMeControllerID, core::attributes::NVMeControllerID) \
    FWD(namespace_management, ProtectionInformation, features::attributes::format::ProtectionInformation) \
    DEF(byRule, namespace_management, Size,                                     "Size",                                     "Size", uint64, "") \
    DEF(byRule, namespace_management, EnduranceManagerEnabled,                  "EnduranceManagerEnabled",                  "Endurance Manager Enabled", boolean, "")

// Firmware update and mapping, SMART summary, LBA ranges, power timing, partitions,
// pattern writes, NVMe pass-through, security, health scan, revert, streams, host system
// information, telemetry and tool options.
#define MORV_FEATURE_ATTRIBUTE_LIST_UPDATE_SMART_SYSTEM(DEF, FWD) \
    DEF(named,  firmware_update,    AdditionalModuleDirs,         "AdditionalModuleDirs",         "Additional Module Directories", vectorOfStrings, "") \
    DEF(byRule, firmware_update,    CommitAction,                 "CommitAction",                 "Commit Action", uint8, "") \
    DEF(byRule, firmware_update,    FirmwareBinaryPayloads,       "FirmwareBinaryPayloads",       "Firmware Binary Payloads", vectorOfPayloads, "") \
    DEF(byRule, firmware_update,    FirmwareFile,                 "FirmwareFile",                 "Firmware File", string, "") \
    DEF(byRule, firmware_update,    FirmwareSlot,                 "FirmwareSlot",                 "Firmware Slot", uint8, "") \
    DEF(byRule, firmware_update,    TargetModuleAudience,         "TargetModuleAudience",         "Target Module Audience", string, "") \
    DEF(byRule, firmware_update,    CustomFlow,                   "CustomFlow",                   "Custom Flow", sint32, "") \
    DEF(byRule, firmware_update,    Destination,                  "Destination",                  "Destination", string, "") \
    DEF(byRule, firmware_update,    FirmwareUpdateAvailable,      "FirmwareUpdateAvailable",      "Firmware Update Available", string, "") \
    DEF(byRule, firmware_update,    Package,                      "Package",                      "Package", vectorOfStrings, "") \
    DEF(byRule, firmware_update,    Source,                       "Source",                       "Source", string, "") \
    DEF(byRule, firmware_update,    Status,                       "Status",                       "Status", uint64, "") \
    DEF(byRule, firmware_update,    PPID,                         "PPID",                         "PPID", string, "") \
    DEF(byRule, firmware_update,    CustomMessage,                "CustomMessage",                "Custom Message", string, "") \
    DEF(named,  firmware_update,    WearScope,                    "WearScope",                    "Wearscope", string, "") \
    FWD(smart_attributes, ControllerBusyTime, features::attributes::smart_health_log::ControllerBusyTime) \
    FWD(smart_attributes, DataUnitsRead, features::attributes::smart_health_log::DataUnitsRead) \
    FWD(smart_attributes, DataUnitsWritten, features::attributes::smart_health_log::DataUnitsWritten) \
    FWD(smart_attributes, HostReadCommands, features::attributes::smart_health_log::HostReadCommands) \
    FWD(smart_attributes, HostWriteCommands, features::attributes::smart_health_log::HostWriteCommands) \
    DEF(named,  smart_attributes,   TotalLBAsRead,                "TotalLBAsRead",                "Total LBAs Read", uint64, "") \
    DEF(named,  smart_attributes,   TotalLBAsWritten,             "TotalLBAsWritten",             "Total LBAs Written", uint64, "") \
    DEF(byRule, smart_attributes,   AvailableSpare,               "AvailableSpare",               "Available Spare", uint8, "") \
    DEF(byRule, smart_attributes,   AvailableSpareBelowThreshold, "AvailableSpareBelowThreshold", "Available Spare Below Threshold", boolean, "") \
    DEF(named,  smart_attributes,   AverageNandEraseCycles,       "AverageNandEraseCycles",       "Average NAND Erase Cycles", uint16, "") \
    DEF(named,  smart_attributes,   CrcErrorCount,                "CrcErrorCount",                "CRC Error Count", uint64, "") \
    FWD(smart_attributes, DeviceStatus, core::attributes::DeviceStatus) \
    DEF(named,  smart_attributes,   EndToEndErrorDetectionCount,  "EndToEndErrorDetectionCount",  "End-to-End Error Detection Count", uint64, "") \
    FWD(smart_attributes, WearScope, features::attributes::firmware_update::WearScope) \
    DEF(byRule, smart_attributes,   EraseFailCount,               "EraseFailCount",               "Erase Fail Count", uint64, "") \
    DEF(named,  smart_attributes,   ErrorInfoLogEntries,          "ErrorInfoLogEntries",          "Number of Error Info Log Entries", string, "") \
    DEF(byRule, smart_attributes,   FailureLog,                   "FailureLog",                   "Failure Log", string, "") \
    DEF(byRule, smart_attributes,   HighestLifetimeTemperature,   "HighestLifetimeTemperature",   "Highest Lifetime Temperature", uint64, "") \
    DEF(byRule, smart_attributes,   LowestLifetimeTemperature,    "LowestLifetimeTemperature",    "Lowest Lifetime Temperature", uint64, "") \
    DEF(byRule, smart_attributes,   MediaErrors,                  "MediaErrors",                  "Media Errors", string, "") \
    DEF(named,  smart_attributes,   MaxNandEraseCycles,           "MaxNandEraseCycles",           "Maximum NAND Erase Cycles", uint16, "") \
    DEF(named,  smart_attributes,   MemoryBackupDeviceFailed,     "MemoryBackupDeviceFailed",     "MemoryBackupDeviceFailed", boolean, "") \
    DEF(named,  smart_attributes,   MinNandEraseCycles,           "MinNandEraseCycles",           "Minimum NAND Erase Cycles", uint16, "") \
    FWD(smart_attributes, PercentageUsed, features::attributes::smart_health_log::PercentageUsed) \
    DEF(byRule, smart_attributes,   PowerCycles,                  "PowerCycles",                  "Power Cycles", string, "") \
    DEF(byRule, smart_attributes,   PowerOnHours,                 "PowerOnHours",                 "Power On Hours", string, "") \
    DEF(byRule, smart_attributes,   ProgramFailCount,             "ProgramFailCount",             "Program Fail Count", uint64, "") \
    DEF(byRule, smart_attributes,   ReadOnlyMode,                 "ReadOnlyMode",                 "Read Only Mode", boolean, "") \
    DEF(byRule, smart_attributes,   ReliabilityDegraded,          "ReliabilityDegraded",          "Reliability Degraded", boolean, "") \
    DEF(named,  smart_attributes,   SMARTPrefail,                 "SMARTPrefail",                 "SMARTPrefail", string, "") \
    DEF(named,  smart_attributes,   SpecifiedPCBMaxOperatingTemp, "SpecifiedPCBMaxOperatingTemp", "Specified PCB Maximum Operating Temperature", uint64, "") \
    DEF(named,  smart_attributes,   SpecifiedPCBMinOperatingTemp, "SpecifiedPCBMinOperatingTemp", "Specified PCB Minimum Operating Temperature", uint64, "") \
    DEF(byRule, smart_attributes,   Temperature,                  "Temperature",                  "Temperature", sint32, "Celsius") \
    DEF(byRule, smart_attributes,   TemperatureThresholdExceeded, "TemperatureThresholdExceeded", "Temperature Threshold Exceeded", boolean, "") \
    DEF(byRule, smart_attributes,   ThermalThrottleCount,         "ThermalThrottleCount",         "Thermal Throttle Count", uint32, "") \
    DEF(byRule, smart_attributes,   ThermalThrottleStatus,        "ThermalThrottleStatus",        "Thermal Throttle Status", uint8, "") \
    DEF(byRule, smart_attributes,   UnsafeShutdowns,              "UnsafeShutdowns",              "Unsafe Shutdowns", string, "") \
    DEF(byRule, lba_range,          Count,                        "Count",                        "Count", uint64, "") \
    DEF(named,  lba_range,          StartLBA,                     "StartLBA",                     "Starting LBA", uint64, "") \
    DEF(byRule, lba_range,          ID,                           "ID",                           "ID", string, "") \
    DEF(named,  lba_range,          IncludeNVMeSmartHealthLog,    "IncludeNVMeSmartHealthLog",    "Include NVMe Smart Health Log", boolean, "") \
    DEF(byRule, power_timing,       DurationBase,                 "DurationBase",                 "Duration Base", uint32, "Milliseconds") \
    DEF(byRule, power_timing,       FormatOffMultiplier,          "FormatOffMultiplier",          "Format Off Multiplier", uint32, "") \
    DEF(byRule, power_timing,       FormatOnMultiplier,           "FormatOnMultiplier",           "Format On Multiplier", uint32, "") \
    DEF(byRule, power_timing,       IdleState,                    "IdleState",                    "Idle State", string, "") \
    DEF(named,  power_timing,       IoOffMultiplier,              "IoOffMultiplier",              "I/O Off Multiplier", uint32, "") \
    DEF(named,  power_timing,       IoOnMultiplier,               "IoOnMultiplier",               "I/O On Multiplier", uint32, "") \
    DEF(byRule, misc,               Color,                        "Color",                        "Color", string, "") \
    DEF(byRule, partition,          Path,                         "Path",                         "Path", string, "") \
    DEF(byRule, partition,          BytesPerCluster,              "BytesPerCluster",              "Bytes Per Cluster", uint64, "") \
    DEF(byRule, partition,          BytesPerSector,               "BytesPerSector",               "Bytes Per Sector", uint32, "") \
    DEF(byRule, partition,          Dynamic,                      "Dynamic",                      "Dynamic", boolean, "") \
    DEF(byRule, partition,          FileSystemType,               "FileSystemType",               "File System Type", string, "") \
    DEF(byRule, partition,          FreeClusters,                 "FreeClusters",                 "Free Clusters", uint32, "") \
    DEF(byRule, partition,          FreeSpace,                    "FreeSpace",                    "Free Space", uint64, "") \
    DEF(byRule, partition,          FreeSpacePercentage,          "FreeSpacePercentage",          "Free Space Percentage", sint8, "") \
    DEF(byRule, partition,          NTFS,                         "NTFS",                         "NTFS", boolean, "") \
    DEF(byRule, partition,          Offset,                       "Offset",                       "Offset", sint16, "") \
    DEF(byRule, partition,          Raw,                          "Raw",                          "Raw", boolean, "") \
    DEF(byRule, partition,          SectorsPerCluster,            "SectorsPerCluster",            "Sectors Per Cluster", uint32, "") \
    FWD(partition, Size, features::attributes::namespace_management::Size) \
    DEF(byRule, partition,          UsedSpace,                    "UsedSpace",                    "Used Space", uint64, "") \
    FWD(write_pattern, Force, features::attributes::format::Force) \
    FWD(write_pattern, Path, features::attributes::partition::Path) \
    FWD(write_pattern, Count, features::attributes::lba_range::Count) \
    DEF(byRule, write_pattern,      HexPattern,                   "HexPattern",                   "Hex Pattern", uint32, "") \
    DEF(byRule, write_pattern,      LBA,                          "LBA",                          "LBA", uint64, "") \
    DEF(byRule, nvme_passthrough,   DataIn,                       "DataIn",                       "Data In", boolean, "") \
    DEF(byRule, nvme_passthrough,   DataOut,                      "DataOut",                      "Data Out", boolean, "") \
    DEF(byRule, nvme_passthrough,   DataPayload,                  "DataPayload",                  "Data Payload", bytepointer, "") \
    DEF(byRule, nvme_passthrough,   DWORD10,                      "DWORD10",                      "DWORD10", uint32, "") \
    FWD(nvme_passthrough, DWORD11, features::attributes::get_set_features::DWORD11) \
    FWD(nvme_passthrough, DWORD12, features::attributes::get_set_features::DWORD12) \
    DEF(byRule, nvme_passthrough,   DWORD13,                      "DWORD13",                      "DWORD13", uint32, "") \
    DEF(byRule, nvme_passthrough,   DWORD14,                      "DWORD14",                      "DWORD14", uint32, "") \
    DEF(byRule, nvme_passthrough,   DWORD15,                      "DWORD15",                      "DWORD15", uint32, "") \
    DEF(byRule, nvme_passthrough,   MetadataPointer,              "MetadataPointer",              "Metadata Pointer", uint64, "") \
    FWD(nvme_passthrough, NamespaceId, core::attributes::NamespaceId) \
    DEF(byRule, nvme_passthrough,   Opcode,                       "Opcode",                       "Opcode", uint8, "") \
    DEF(named,  nvme_passthrough,   PRPEntry1,                    "PRPEntry1",                    "PRP Entry 1", uint64, "") \
    DEF(named,  nvme_passthrough,   PRPEntry2,                    "PRPEntry2",                    "PRP Entry 2", uint64, "") \
    DEF(byRule, nvme_passthrough,   Timeout,                      "Timeout",                      "Timeout", uint32, "") \
    DEF(byRule, nvme_passthrough,   TransferBytes,                "TransferBytes",                "Transfer Bytes", uint32, "") \
    DEF(byRule, nvme_passthrough,   OutputData,                   "OutputData",                   "Output Data", bytepointer, "") \
    DEF(byRule, security,           IsEnable,                     "IsEnable",                     "Is Enable", boolean, "") \
    FWD(security, EDriveSupported, core::attributes::EDriveSupported) \
    FWD(security, OpalState, core::attributes::OpalState) \
    FWD(security, SecurityEnabled, core::attributes::SecurityEnabled) \
    FWD(security, SecurityFrozen, core::attributes::SecurityFrozen) \
    FWD(security, SecurityLocked, core::attributes::SecurityLocked) \
    FWD(security, SecuritySupported, core::attributes::SecuritySupported) \
    DEF(byRule, health_scan,        StoreLogs,                    "StoreLogs",                    "Store Logs", boolean, "") \
    DEF(byRule, health_scan,        DataIntegrityScan,            "DataIntegrityScan",            "Data Integrity Scan", boolean, "") \
    DEF(byRule, health_scan,        HealthScan,                   "HealthScan",                   "Health Scan", boolean, "") \
    DEF(byRule, health_scan,        FullScan,                     "FullScan",                     "Full Scan", boolean, "") \
    DEF(byRule, health_scan,        IncludeOS,                    "IncludeOS",                    "Include OS", boolean, "") \
    DEF(byRule, health_scan,        IncludeSystemInfo,            "IncludeSystemInfo",            "Include System Info", boolean, "") \
    DEF(byRule, health_scan,        ReadScan,                     "ReadScan",                     "Read Scan", boolean, "") \
    DEF(named,  health_scan,        DirectoryPath,                "DirectoryPath",                "DirectoryPath", string, "") \
    FWD(health_scan, Path, features::attributes::partition::Path) \
    DEF(byRule, health_scan,        SpecificScan,                 "SpecificScan",                 "Specific Scan", boolean, "") \
    DEF(byRule, health_scan,        LBA,                          "LBA",                          "LBA", list_uint64, "") \
    DEF(named,  revert,             TimeToReady,                  "TimeToReady",                  "Time to Ready", uint16, "") \
    DEF(byRule, revert,             PSID,                         "PSID",                         "PSID", string, "") \
    DEF(named,  revert,             EDriveSupported,              "EDriveSupported",              "EDrive Supported", boolean, "") \
    DEF(byRule, streams,            EnableStreams,                "EnableStreams",                "Enable Streams", boolean, "") \
    DEF(byRule, streams,            GetStatus,                    "GetStatus",                    "Get Status", boolean, "") \
    DEF(byRule, streams,            IdentifyReturnParameters,     "IdentifyReturnParameters",     "Identify Return Parameters", boolean, "") \
    DEF(named,  streams,            NamespaceStreamsRequested,    "NamespaceStreamsRequested",    "NamespaceStreamsRequested", uint16, "") \
    DEF(byRule, streams,            ReleaseStreams,               "ReleaseStreams",               "Release Streams", boolean, "") \
    DEF(byRule, streams,            ReleaseResources,             "ReleaseResources",             "Release Resources", boolean, "") \
    DEF(byRule, streams,            StreamIdentifier,             "StreamIdentifier",             "Stream Identifier", uint8, "") \
    DEF(byRule, streams,            StreamsReturnParameters,      "StreamsReturnParameters",      "Streams Return Parameters", boolean, "") \
    DEF(byRule, streams_parameters, StreamsDirectiveSupported,    "StreamsDirectiveSupported",    "Streams Directive Supported", boolean, "") \
    DEF(named,  streams_parameters, StreamsDirectiveEnabled,      "StreamsDirectiveEnabled",      "Stream Directive Enabled", boolean, "") \
    DEF(named,  streams_parameters, MaxStreamsLimit,              "MaxStreamsLimit",              " Max Streams Limit", uint16, "") \
    DEF(byRule, streams_parameters, NamespaceStreamsAllocated,    "NamespaceStreamsAllocated",    "Namespace Streams Allocated", uint16, "") \
    DEF(byRule, streams_parameters, NamespaceStreamsOpen,         "NamespaceStreamsOpen",         "Namespace Streams Open", uint16, "") \
    DEF(byRule, streams_parameters, StreamSize,                   "StreamSize",                   "Stream Size", uint32, "") \
    DEF(byRule, streams_parameters, StreamGranularitySize,        "StreamGranularitySize",        "Stream Granularity Size", uint16, "") \
    DEF(byRule, streams_parameters, SubsystemStreamsAvailable,    "SubsystemStreamsAvailable",    "Subsystem Streams Available", uint16, "") \
    DEF(byRule, streams_parameters, SubsystemStreamsOpen,         "SubsystemStreamsOpen",         "Subsystem Streams Open", uint16, "") \
    DEF(byRule, streams_parameters, OpenStreamCount,              "OpenStreamCount",              "Open Stream Count", uint16, "") \
    DEF(byRule, streams_allocation, StreamIdentifier,             "StreamIdentifier",             "Stream Identifier", uint16, "") \
    DEF(byRule, streams_allocation, NamespaceStreamsAllocated,    "NamespaceStreamsAllocated",    "Namespace Streams Allocated", boolean, "") \
    DEF(named,  streams_allocation, Word47,                       "Word47",                       "Word 47", boolean, "") \
    FWD(system_info, Path, features::attributes::partition::Path) \
    DEF(byRule, system_info,        ComputerCPU,                  "ComputerCPU",                  "Computer CPU", string, "") \
    DEF(byRule, system_info,        ComputerManufacturer,         "ComputerManufacturer",         "Computer Manufacturer", string, "") \
    DEF(byRule, system_info,        ComputerModel,                "ComputerModel",                "Computer Model", string, "") \
    DEF(byRule, system_info,        IDEController,                "IDEController",                "IDE Controller", vectorOfStrings, "") \
    DEF(byRule, system_info,        OperatingSystem,              "OperatingSystem",              "Operating System", string, "") \
    DEF(byRule, system_info,        OperatingSystemVersion,       "OperatingSystemVersion",       "Operating System Version", string, "") \
    DEF(byRule, system_info,        SCSIController,               "SCSIController",               "SCSI Controller", vectorOfStrings, "") \
    DEF(byRule, system_info,        WindowsServicePack,           "Windows Service Pack",         "Windows Service Pack",                        string, "") \
    DEF(byRule, telemetry,          BackgroundProcessing,         "BackgroundProcessing",         "Background Processing", uint64, "") \
    DEF(byRule, telemetry,          HostInitiated,                "HostInitiated",                "Host Initiated", boolean, "") \
    DEF(byRule, telemetry,          TelemetryBinaryFilePath,      "TelemetryBinaryFilePath",      "Telemetry Binary File Path", string, "") \
    DEF(byRule, telemetry,          StartForceFlush,              "StartForceFlush",              "Start Force Flush", boolean, "") \
    DEF(byRule, tool,               Lane,                         "Lane",                         "Lane", uint16, "") \
    DEF(byRule, tool,               Group,                        "Group",                        "Group", string, "") \
    DEF(byRule, tool,               InputConfiguration,           "InputConfiguration",           "Input Configuration", string, "") \
    DEF(byRule, tool,               ShowAll,                      "ShowAll",                      "Show All", string, "")

// Expands every row of both halves in one go, handing the caller's DEF and FWD macros through by
// name. Nothing separates the rows, so each macro must supply its own punctuation, such as a
// closing brace or semicolon. Keep the settings half first: rows in the second half forward to it,
// as partition::Size does to namespace_management::Size, while no row in the first half forwards
// to the second. An expansion that defines each factory in a single pass therefore finds each
// feature target already declared. A further partial list reaches users of this macro only once it
// is added here, after the groups it forwards to.
#define MORV_FEATURE_ATTRIBUTE_LIST(DEF, FWD) \
    MORV_FEATURE_ATTRIBUTE_LIST_LOGS_FORMAT_SETTINGS(DEF, FWD) \
    MORV_FEATURE_ATTRIBUTE_LIST_UPDATE_SMART_SYSTEM(DEF, FWD)
// clang-format on
