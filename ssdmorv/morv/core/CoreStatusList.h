// The core status table (category 0): X(code, constructor name, message).
// Codes 51 and 52 are unassigned.
#pragma once

// clang-format off
#define MORV_CORE_STATUS_LIST(X) \
    X(  0, completedSuccessfully, "Completed successfully.") \
    X(  1, notRun, "Not run.") \
    X(  2, deviceHasPartitions, "Device has one or more partitions.") \
    X(  3, deviceHasNoPartitions, "Device has no partitions.") \
    X(  4, providedDeviceIndexInvalid, "Provided device index is invalid. Device could not be found.") \
    X(  5, providedDeviceSerialInvalid, "Provided device serial is invalid. Device could not be found.") \
    X(  6, providedDevicePartitionInvalid, "Provided device partition is invalid. Device could not be found.") \
    X(  7, providedDeviceIdInvalid, "Provided device ID is invalid. Device could not be found.") \
    X(  8, providedDevicePathInvalid, "Provided device path is invalid. Device could not be found.") \
    X(  9, partitionCheckFailed, "Unable to check if partition exists on the selected device.") \
    X( 10, ataCommandReportedProblem, "ATA command reported a problem.") \
    X( 11, scsiCommandReportedProblem, "SCSI command reported a problem.") \
    X( 12, asyncCommandPending, "The asynchronous command is waiting for completion.") \
    X( 13, commandHistoryEmpty, "Device's command history is empty.") \
    X( 14, requestOutBounds, "Request is out of bounds.") \
    X( 15, noAtaReturnDescriptor, "No ATA return descriptor found when attempting to get returned task file.") \
    X( 16, notEnoughSenseDataForReturnDescriptor, "Not enough sense data for ATA return descriptor when attempting to get returned task file.") \
    X( 17, noSenseData, "No sense data available when attempting to get returned task file.") \
    X( 18, noScsiProtocolResult, "No protocol result available from the SCSI transfer.") \
    X( 19, onlySmartCommandsSupported, "Unsupported command. Only SMART commands are supported by this CommandPath.") \
    X( 20, onlyScsiCommandsSupported, "Unsupported command. Only SCSI commands are supported by this CommandPath.") \
    X( 21, onlyAtaCommandsSupported, "Unsupported command. Only ATA commands are supported by this CommandPath.") \
    X( 22, onlyBlockCommandsSupported, "Unsupported command. Only Block commands are supported by this CommandPath.") \
    X( 23, invalidSasAddress, "Invalid SAS address found when attempting to send CSMI command.") \
    X( 24, onlyNvmeCommandsSupported, "Unsupported command. Only NVMe commands are supported by this CommandPath.") \
    X( 25, nvmeCommandReportedProblem, "NVMe command reported a problem.") \
    X( 26, blockCommandQueuedSuccessfully, "Block command has been queued successfully.") \
    X( 27, ataToScsiConversionFailed, "Unable to convert ATA command into an ATA-SCSI command.") \
    X( 28, dllFunctionLoadFailed, "Failed to load function from the dll.") \
    X( 29, cdbTooLarge, "The CDB is too large for this CommandPath.") \
    X( 30, onlyMmioCommandsSupported, "Unsupported command. Only MMIO commands are supported by this CommandPath.") \
    X( 31, onlyTcpCommandsSupported, "Unsupported command. Only TCP commands are supported by this CommandPath.") \
    X( 32, onlyTgiCommandsSupported, "Unsupported command. Only TGI commands are supported by this CommandPath.") \
    X( 33, onlyFmiCommandsSupported, "Unsupported command. Only FMI commands are supported by this CommandPath.") \
    X( 34, notEnoughCompletionEntryData, "Not enough data available when retrieving the NVMe completion entry.") \
    X( 35, commandSetNotSupported, "Device does not support this command set.") \
    X( 36, invalidArguments, "Invalid arguments.") \
    X( 37, providedBufferNotLargeEnough, "Provided buffer is not large enough.") \
    X( 38, commandNotSupportedByPath, "The given command is not supported by this CommandPath.") \
    X( 39, systemRescanFailed, "System rescan failed.") \
    X( 40, invalidAttributeValueType, "Invalid value type provided for the attribute.") \
    X( 41, ideModeIncompatible, "Your system is in IDE Mode making it incompatible with Windows-based firmware updates. Please use the Ferrow in DOS to complete the firmware update.") \
    X( 42, aerCommandQueuedSuccessfully, "AER command has been queued successfully.") \
    X( 43, onlyGenericIoctlCommandsSupported, "Unsupported Command. Only Generic IOCTL commands are supported by this command path.") \
    X( 44, unsupportedIdentifyCnsForMsftDriver, "Unsupported CNS value for NVMe Identify. The MSFT NVMe driver only supports Identify Namespace and Identify Controller.") \
    X( 45, unsupportedStorageQueryPropertyCommand, "Unsupported command sent towards IOCTL_STORAGE_QUERY_PROPERTY. The only supported commands via this flow are Identify, Get Log Page, and Get Features.") \
    X( 46, commandNotSupportedByMsftDriver, "The sent command is not supported by the MSFT NVMe driver. Consider using a different NVMe driver to pass down the command.") \
    X( 47, specReturnCommandUnsupported, "The sent command is not supported by Spec Return command path.") \
    X( 48, noProtocolResultFromDriver, "No protocol result data was returned from the driver.") \
    X( 49, ioCommandShortData, "The IO command passed, but did not return the expected amount of data.") \
    X( 50, adminCommandNotSendable, "The given admin command could not be sent down the given command path.") \
    X( 53, noConnectionToClose, "There was no connection to close.") \
    X( 54, fmiCommandReportedProblem, "FMI command reported a problem.") \
    X( 55, unsupportedCommand, "Unsupported command. Only Open-Channel SSD commands are supported by this CommandPath.") \
    X( 56, invalidDevicePathSignature, "Invalid device path signature.") \
    X( 57, noMatchingConnection, "A matching connection is not available to send the given command.") \
    X( 58, connectionConfigureFailed, "Failed to configure the connection properly.") \
    X( 59, connectionCloseFailed, "Failed to close the connection.") \
    X( 60, onlyI2cCommandsSupported, "Unsupported command. Only I2C commands are supported by this CommandPath.") \
    X( 61, i2cCommandNotSupported, "Unsupported command. This I2C command is not supported by this CommandPath.") \
    X( 62, setDeviceParameterFailed, "Unable to set the given device parameter.") \
    X( 63, onlyMctpCommandsSupported, "Unsupported command. Only MCTP commands are supported by this CommandPath.") \
    X( 64, noConnectionToOpen, "There was no connection to open.") \
    X( 65, notEnoughInputData, "Not enough input data was given to process the command.") \
    X( 66, notEnoughOutputData, "Not enough output data was given to process the command.") \
    X( 67, pecMismatch, "The calculated PEC did not match with what was sent.") \
    X( 68, notNvmeAdminCommand, "The command sent was not an NVMe-Admin Command.") \
    X( 69, commandTimedOut, "The command was detected to have timed-out.") \
    X( 70, deviceUnavailable, "The device (object) was unavailable.") \
    X( 71, notVdmCommand, "The command sent was not a VDM Command.") \
    X( 72, dynamicCastFailed, "Unable to internally dynamic cast a data structure as another type.")
// clang-format on
