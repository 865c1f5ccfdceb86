// Every attribute the toolkit records about a drive: X(mark, Key, "Display Name", type).
//
// `mark` says how the display name relates to the key: `byRule` rows show the key with a
// blank before each upper-case letter that follows a lower-case letter or a digit, and
// before each upper-case letter that follows an upper-case letter and precedes a
// lower-case one ("PCILinkGenSpeed" -> "PCI Link Gen Speed"); `named` rows carry a display
// name of their own. The display name is always written out, so a reader never has to run
// the rule in their head; the table tests hold the two in step.
//
// `type` is the property type name as a bare token ("uint32", "double", ...). Row order
// carries no meaning; rows are grouped by type.
#pragma once

// clang-format off
#define MORV_DEVICE_ATTRIBUTE_LIST(X) \
    X(byRule, AdminPath,                       "Admin Path",                                       string) \
    X(byRule, Bootloader,                      "Bootloader",                                       string) \
    X(byRule, ConfigID,                        "Config ID",                                        string) \
    X(named,  ControllerCompatibleIDs,         "Controller Compatible IDs",                        string) \
    X(byRule, ControllerDescription,           "Controller Description",                           string) \
    X(byRule, ControllerID,                    "Controller ID",                                    string) \
    X(byRule, ControllerManufacturer,          "Controller Manufacturer",                          string) \
    X(byRule, ControllerService,               "Controller Service",                               string) \
    X(byRule, DevicePath,                      "Device Path",                                      string) \
    X(byRule, DeviceStatus,                    "Device Status",                                    string) \
    X(byRule, DriverDescription,               "Driver Description",                               string) \
    X(byRule, DriverManufacturer,              "Driver Manufacturer",                              string) \
    X(byRule, DriverVersion,                   "Driver Version",                                   string) \
    X(named,  WearScope,                       "Wearscope",                                        string) \
    X(byRule, ErrorString,                     "Error String",                                     string) \
    X(byRule, Firmware,                        "Firmware",                                         string) \
    X(byRule, FormFactor,                      "Form Factor",                                      string) \
    X(byRule, FlipgateRevision,                "Flipgate Revision",                                string) \
    X(named,  LSIOSDiskName,                   "LSI OS Disk Name",                                 string) \
    X(named,  ProductFamily,                   "Marketing String",                                 string) \
    X(byRule, ModelNumber,                     "Model Number",                                     string) \
    X(byRule, OEM,                             "OEM",                                              string) \
    X(byRule, OpalState,                       "Opal State",                                       string) \
    X(byRule, PNPString,                       "PNP String",                                       string) \
    X(byRule, Product,                         "Product",                                          string) \
    X(byRule, ProductProtocol,                 "Product Protocol",                                 string) \
    X(byRule, RAIDVolumeName,                  "RAID Volume Name",                                 string) \
    X(byRule, SataNegotiatedSpeed,             "Sata Negotiated Speed",                            string) \
    X(byRule, SerialNumber,                    "Serial Number",                                    string) \
    X(byRule, Vendor,                          "Vendor",                                           string) \
    X(byRule, Path,                            "Path",                                             string) \
    X(byRule, BusType,                         "Bus Type",                                         sint32) \
    X(byRule, DriverMajorVersion,              "Driver Major Version",                             sint32) \
    X(byRule, DriverMinorVersion,              "Driver Minor Version",                             sint32) \
    X(byRule, Index,                           "Index",                                            sint32) \
    X(byRule, LSILogicalNumber,                "LSI Logical Number",                               sint32) \
    X(named,  Lun,                             "Logical Unit Number",                              sint32) \
    X(byRule, PathID,                          "Path ID",                                          sint32) \
    X(byRule, PortNumber,                      "Port Number",                                      sint32) \
    X(byRule, SCSIPortNumber,                  "SCSI Port Number",                                 sint32) \
    X(byRule, TargetID,                        "Target ID",                                        sint32) \
    X(byRule, PhysicalSize,                    "Physical Size",                                    sint64) \
    X(byRule, CommandSlotIdentifier,           "Command Slot Identifier",                          uint8) \
    X(named,  I2CAddress,                      "I2C Address",                                      uint8) \
    X(byRule, MCTPMessageTag,                  "MCTP Message Tag",                                 uint8) \
    X(byRule, PCIBus,                          "PCI Bus",                                          uint8) \
    X(byRule, PCIDevice,                       "PCI Device",                                       uint8) \
    X(byRule, PCIFunction,                     "PCI Function",                                     uint8) \
    X(named,  RPMBAccessSize,                  "Replay Protected Memory Block Access Size",        uint8) \
    X(named,  EndToEndDataProtCapabilities,    "End To End Data Protection Capabilities",          uint16) \
    X(byRule, LBAFormat,                       "LBA Format",                                       uint16) \
    X(byRule, LSIDeviceId,                     "LSI Device Id",                                    uint16) \
    X(byRule, MetadataSetting,                 "Metadata Setting",                                 uint16) \
    X(byRule, MetadataSize,                    "Metadata Size",                                    uint16) \
    X(named,  NumErrorLogPageEntries,          "Number Error Log Page Entries",                    uint16) \
    X(named,  NumLBAFormats,                   "Number LBA Formats",                               uint16) \
    X(named,  NVMeControllerID,                "NVMe Controller ID",                               uint16) \
    X(named,  NVMeMajorVersion,                "NVMe Major Version",                               uint16) \
    X(named,  NVMeMinorVersion,                "NVMe Minor Version",                               uint16) \
    X(named,  NVMeTertiaryVersion,             "NVMe Tertiary Version",                            uint16) \
    X(byRule, PCIDomain,                       "PCI Domain",                                       uint16) \
    X(byRule, PCILinkGenSpeed,                 "PCI Link Gen Speed",                               uint16) \
    X(byRule, PCILinkWidth,                    "PCI Link Width",                                   uint16) \
    X(byRule, PhyConfig,                       "Phy Config",                                       uint16) \
    X(byRule, PortIdentifier,                  "Port Identifier",                                  uint16) \
    X(byRule, ProtectionInformation,           "Protection Information",                           uint16) \
    X(byRule, ProtectionInformationLocation,   "Protection Information Location",                  uint16) \
    X(byRule, RAIDDriveCount,                  "RAID Drive Count",                                 uint16) \
    X(byRule, RAIDStatus,                      "RAID Status",                                      uint16) \
    X(byRule, RAIDType,                        "RAID Type",                                        uint16) \
    X(byRule, ReadErrorRecoveryTimer,          "Read Error Recovery Timer",                        uint16) \
    X(named,  TempLoggingInterval,             "Temperature Logging Interval",                     uint16) \
    X(byRule, TrimSize,                        "Trim Size",                                        uint16) \
    X(byRule, WriteErrorRecoveryTimer,         "Write Error Recovery Timer",                       uint16) \
    X(byRule, DriverCommunicationError,        "Driver Communication Error",                       uint32) \
    X(byRule, EnhancedSecurityEraseUnit,       "Enhanced Security Erase Unit",                     uint32) \
    X(byRule, FunctionId,                      "Function Id",                                      uint32) \
    X(byRule, LSIControllerId,                 "LSI Controller Id",                                uint32) \
    X(byRule, MaximumMCTPTransmissionUnit,     "Maximum MCTP Transmission Unit",                   uint32) \
    X(named,  NamespaceId,                     "NamespaceId",                                      uint32) \
    X(byRule, NormalSecurityEraseUnit,         "Normal Security Erase Unit",                       uint32) \
    X(byRule, NumberOfNamespacesSupported,     "Number Of Namespaces Supported",                   uint32) \
    X(byRule, RAIDCapacity,                    "RAID Capacity",                                    uint32) \
    X(byRule, RAIDSetIndex,                    "RAID Set Index",                                   uint32) \
    X(byRule, RAIDStripeSize,                  "RAID Stripe Size",                                 uint32) \
    X(named,  KPMeDiskId,                      "KPMe Disk Id",                                     uint32) \
    X(named,  SectorDataSize,                  "Sector Size Of Just Data (no Metadata)",           uint32) \
    X(byRule, SectorSize,                      "Sector Size",                                      uint32) \
    X(byRule, VDMRequestorId,                  "VDM Requestor Id",                                 uint32) \
    X(byRule, VDMTargetId,                     "VDM Target Id",                                    uint32) \
    X(named,  EUI64,                           "IEEE Extended Unique Identifier",                  uint64) \
    X(byRule, MaximumLBA,                      "Maximum LBA",                                      uint64) \
    X(named,  NativeMaxLBA,                    "Native Maximum LBA",                               uint64) \
    X(byRule, WWID,                            "WWID",                                             uint64) \
    X(named,  NGUID,                           "Namespace Globally Unique Identifier",             uint128) \
    X(byRule, MCTPPacketTimeout,               "MCTP Packet Timeout",                              double) \
    X(byRule, AccessibleMaxAddressSupported,   "Accessible Max Address Supported",                 boolean) \
    X(byRule, ControllerIDEMode,               "Controller IDE Mode",                              boolean) \
    X(byRule, CommandResultQuietXml,           "Command Result Quiet Xml",                         boolean) \
    X(byRule, CSMI,                            "CSMI",                                             boolean) \
    X(byRule, DigitalFenceSupported,           "Digital Fence Supported",                          boolean) \
    X(byRule, DIPMEnabled,                     "DIPM Enabled",                                     boolean) \
    X(byRule, DIPMSupported,                   "DIPM Supported",                                   boolean) \
    X(byRule, DirectivesSupported,             "Directives Supported",                             boolean) \
    X(byRule, DownloadMicrocodePossible,       "Download Microcode Possible",                      boolean) \
    X(named,  EDriveSupported,                 "eDrive Supported",                                 boolean) \
    X(byRule, EnhancedSecurityEraseReported,   "Enhanced Security Erase Reported",                 boolean) \
    X(byRule, FormatNVMCryptoEraseSupported,   "Format NVM Crypto Erase Supported",                boolean) \
    X(byRule, FormatNVMSupported,              "Format NVM Supported",                             boolean) \
    X(byRule, HDD,                             "HDD",                                              boolean) \
    X(byRule, Vaxel,                           "Vaxel",                                            boolean) \
    X(named,  VaxelGen3SATA,                   "VaxelGen3SATA",                                    boolean) \
    X(named,  VaxelNVMe,                       "VaxelNVMe",                                        boolean) \
    X(byRule, VaxelRAID,                       "Vaxel RAID",                                       boolean) \
    X(named,  IsCommandPathNVMeMSFT,           "Is Command Path NVMe MSFT",                        boolean) \
    X(named,  IsCommandPathNVMeKPM,            "Is Command Path NVMe KPM",                         boolean) \
    X(named,  IsCommandPathNVMeKPMe,           "Is Command Path NVMe KPMe",                        boolean) \
    X(byRule, IsDualPort,                      "Is Dual Port",                                     boolean) \
    X(byRule, LSI,                             "LSI",                                              boolean) \
    X(byRule, MultiComponentDevice,            "Multi Component Device",                           boolean) \
    X(byRule, NamespaceManagementSupported,    "Namespace Management Supported",                   boolean) \
    X(byRule, NCQ,                             "NCQ",                                              boolean) \
    X(named,  NVMe1Point2OrGreater,            "NVMe 1.2 or greater",                              boolean) \
    X(named,  NVMe1Point3OrGreater,            "NVMe 1.3 or greater",                              boolean) \
    X(byRule, RAID,                            "RAID",                                             boolean) \
    X(byRule, RAIDMember,                      "RAID Member",                                      boolean) \
    X(byRule, RemoteSecureEraseSupported,      "Remote Secure Erase Supported",                    boolean) \
    X(named,  RPMBSupported,                   "Replay Protected Memory Block Supported",          boolean) \
    X(named,  KPMeNVMeRAID,                    "KPMe NVMe RAID",                                   boolean) \
    X(named,  KPMPCIeIdSwitchSupport,          "KPM PCIe Id Switch Support.",                      boolean) \
    X(byRule, SanitizeSupported,               "Sanitize Supported",                               boolean) \
    X(byRule, SanitizeBlockEraseSupported,     "Sanitize Block Erase Supported",                   boolean) \
    X(byRule, SanitizeCryptoScrambleSupported, "Sanitize Crypto Scramble Supported",               boolean) \
    X(byRule, SanitizeOverwriteSupported,      "Sanitize Overwrite Supported",                     boolean) \
    X(named,  SataGen1,                        "Sata Gen 1 Support",                               boolean) \
    X(named,  SataGen2,                        "Sata Gen 2 Support",                               boolean) \
    X(named,  SataGen3,                        "Sata Gen 3 Support",                               boolean) \
    X(byRule, SecurityEnabled,                 "Security Enabled",                                 boolean) \
    X(byRule, SecurityFrozen,                  "Security Frozen",                                  boolean) \
    X(byRule, SecurityLocked,                  "Security Locked",                                  boolean) \
    X(byRule, SecuritySupported,               "Security Supported",                               boolean) \
    X(byRule, SelfTestSupported,               "Self Test Supported",                              boolean) \
    X(byRule, SkipMCTPReads,                   "Skip MCTP Reads",                                  boolean) \
    X(byRule, SMARTEnabled,                    "SMART Enabled",                                    boolean) \
    X(named,  SMARTSelfTestSupported,          "SMART Self-Test Supported",                        boolean) \
    X(byRule, SMI,                             "SMI",                                              boolean) \
    X(byRule, SSCEnabled,                      "SSC Enabled",                                      boolean) \
    X(byRule, StorageSpaceMember,              "Storage Space Member",                             boolean) \
    X(byRule, SystemTrimEnabled,               "System Trim Enabled",                              boolean) \
    X(byRule, TCGSupported,                    "TCG Supported",                                    boolean) \
    X(byRule, TelemetryLogSupported,           "Telemetry Log Supported",                          boolean) \
    X(byRule, TrimSupported,                   "Trim Supported",                                   boolean) \
    X(byRule, WriteCacheEnabled,               "Write Cache Enabled",                              boolean) \
    X(byRule, WriteCacheSupported,             "Write Cache Supported",                            boolean) \
    X(byRule, OS,                              "OS",                                               boolean) \
    X(byRule, CommandMetadata,                 "Command Metadata",                                 bytepointer) \
    X(named,  RPMBLastPacketHeader,            "Replay Protected Memory Block Last Packet Header", bytepointer) \
    X(byRule, SASAddress,                      "SAS Address",                                      bytepointer) \
    X(named,  ScatterGatherList,               "Scatter Gather List Data",                         bytepointer) \
    X(byRule, VendorUniqueIdentifyPayload,     "Vendor Unique Identify Payload",                   bytepointer)
// clang-format on
