// The NVMe completion statuses that have a message of their own, one list per
// status code type: X(status code, constructor name, message).
#pragma once

// Generic Command Status (status code type 0). Code 0 is success and has no row.
// clang-format off
#define MORV_NVME_GENERIC_STATUS_LIST(X) \
    X(0x01, invalidCommandOpcode, "Invalid Command Opcode") \
    X(0x02, invalidFieldInCommand, "Invalid Field in Command") \
    X(0x03, commandIdConflict, "Command ID Conflict") \
    X(0x04, dataTransferError, "Data Transfer Error") \
    X(0x05, commandsAbortedDueToPowerLossNotification, "Commands Aborted due to Power Loss Notification") \
    X(0x06, internalError, "Internal Error") \
    X(0x07, commandAbortRequested, "Command Abort Requested") \
    X(0x08, commandAbortedDueToSqDeletion, "Command Aborted due to SQ Deletion") \
    X(0x09, commandAbortedDueToFailedFusedCommand, "Command Aborted due to Failed Fused Command") \
    X(0x0A, commandAbortedDueToMissingFusedCommand, "Command Aborted due to Missing Fused Command") \
    X(0x0B, invalidNamespaceOrFormat, "Invalid Namespace or Format") \
    X(0x0C, commandSequenceError, "Command Sequence Error") \
    X(0x0D, invalidSglSegmentDescriptor, "Invalid SGL Segment Descriptor") \
    X(0x0E, invalidNumberOfSglDescriptors, "Invalid Number of SGL Descriptors") \
    X(0x0F, dataSglLengthInvalid, "Data SGL Length Invalid") \
    X(0x10, metadataSglLengthInvalid, "Metadata SGL Length Invalid") \
    X(0x11, sglDescriptorTypeInvalid, "SGL Descriptor Type Invalid") \
    X(0x12, invalidUseOfControllerMemoryBuffer, "Invalid Use of Controller Memory Buffer") \
    X(0x13, prpOffsetInvalid, "PRP Offset Invalid") \
    X(0x14, atomicWriteUnitExceeded, "Atomic Write Unit Exceeded") \
    X(0x15, operationDenied, "Operation Denied") \
    X(0x16, sglOffsetInvalid, "SGL Offset Invalid") \
    X(0x17, genericReserved, "Reserved") \
    X(0x18, hostIdentifierInconsistentFormat, "Host Identifier Inconsistent Format") \
    X(0x19, keepAliveTimeoutExpired, "Keep Alive Timeout Expired") \
    X(0x1A, keepAliveTimeoutInvalid, "Keep Alive Timeout Invalid") \
    X(0x1B, commandAbortedDueToPreemptAndAbort, "Command Aborted due to Preempt and Abort") \
    X(0x1C, sanitizeFailed, "Sanitize Failed") \
    X(0x1D, sanitizeInProgress, "Sanitize In Progress") \
    X(0x1E, sglDataBlockGranularityInvalid, "SGL Data Block Granularity Invalid") \
    X(0x1F, commandNotSupportedForQueueInCmb, "Command Not Supported for Queue in CMB") \
    X(0x20, namespaceIsWriteProtected, "Namespace Is Write Protected") \
    X(0x21, commandInterrupted, "Command Interrupted") \
    X(0x22, transientTransportError, "Transient Transport Error") \
    X(0x80, lbaOutOfRange, "LBA Out of Range") \
    X(0x81, capacityExceeded, "Capacity Exceeded") \
    X(0x82, namespaceNotReady, "Namespace Not Ready") \
    X(0x83, reservationConflict, "Reservation Conflict") \
    X(0x84, formatInProgress, "Format In Progress")

// Command Specific Status (status code type 1). Codes C0h to FFh are vendor
// specific and are made by vendorSpecificStatus; 04h and 17h have no row.
#define MORV_NVME_COMMAND_SPECIFIC_STATUS_LIST(X) \
    X(0x00, completionQueueInvalid, "Completion Queue Invalid.") \
    X(0x01, invalidQueueIdentifier, "Invalid Queue Identifier.") \
    X(0x02, invalidQueueSize, "Invalid Queue Size.") \
    X(0x03, abortCommandLimitExceeded, "Abort Command Limit Exceeded.") \
    X(0x05, asynchronousEventRequestLimitExceeded, "Asynchronous Event Request Limit Exceeded.") \
    X(0x06, invalidFirmwareSlot, "Invalid Firmware Slot.") \
    X(0x07, invalidFirmwareImage, "Invalid Firmware Image.") \
    X(0x08, invalidInterruptVector, "Invalid Interrupt Vector.") \
    X(0x09, invalidLogPage, "Invalid Log Page.") \
    X(0x0A, invalidFormat, "Invalid Format.") \
    X(0x0B, firmwareActivationRequiresConventionalReset, "Firmware Activation Requires Conventional Reset.") \
    X(0x0C, invalidQueueDeletion, "Invalid Queue Deletion.") \
    X(0x0D, featureIdentifierNotSaveable, "Feature Identifier Not Saveable.") \
    X(0x0E, featureNotChangeable, "Feature Not Changeable.") \
    X(0x0F, featureNotNamespaceSpecific, "Feature Not Namespace Specific.") \
    X(0x10, firmwareActivationRequiresNvmSubsystemReset, "Firmware Activation Requires NVM Subsystem Reset.") \
    X(0x11, firmwareActivationRequiresReset, "Firmware Activation Requires Reset.") \
    X(0x12, firmwareActivationRequiresMaximumTimeViolation, "Firmware Activation Requires Maximum Time Violation.") \
    X(0x13, firmwareActivationProhibited, "Firmware Activation Prohibited.") \
    X(0x14, overlappingRange, "Overlapping Range.") \
    X(0x15, namespaceInsufficientCapacity, "Namespace Insufficient Capacity.") \
    X(0x16, namespaceIdentifierUnavailable, "Namespace Identifier Unavailable.") \
    X(0x18, namespaceAlreadyAttached, "Namespace Already Attached.") \
    X(0x19, namespaceIsPrivate, "Namespace Is Private.") \
    X(0x1A, namespaceNotAttached, "Namespace Not Attached.") \
    X(0x1B, thinProvisioningNotSupported, "Thin Provisioning Not Supported.") \
    X(0x1C, controllerListInvalid, "Controller List Invalid.") \
    X(0x1D, deviceSelfTestInProgress, "Device Self-test In Progress.") \
    X(0x1E, bootPartitionWriteProhibited, "Boot Partition Write Prohibited.") \
    X(0x1F, invalidControllerIdentifier, "Invalid Controller Identifier.") \
    X(0x20, invalidSecondaryControllerState, "Invalid Secondary Controller State.") \
    X(0x21, invalidNumberOfControllerResources, "Invalid Number of Controller Resources.") \
    X(0x22, invalidResourceIdentifier, "Invalid Resource Identifier.") \
    X(0x23, sanitizeProhibitedWhilePersistentMemoryRegionIsEnabled, "Sanitize Prohibited While Persistent Memory Region is Enabled.") \
    X(0x24, anaGroupIdentifierInvalid, "ANA Group Identifier Invalid.") \
    X(0x25, anaAttachFailed, "ANA Attach Failed.")

// Media and Data Integrity Errors (status code type 2).
#define MORV_NVME_MEDIA_ERROR_STATUS_LIST(X) \
    X(0x80, writeFault, "Write Fault.") \
    X(0x81, unrecoveredReadError, "Unrecovered Read Error.") \
    X(0x82, endToEndGuardCheckError, "End-To-End Guard Check Error.") \
    X(0x83, endToEndApplicationTagCheckError, "End-To-End Application Tag Check Error.") \
    X(0x84, endToEndReferenceTagCheckError, "End-To-End Reference Tag Check Error.") \
    X(0x85, compareFailure, "Compare Failure.") \
    X(0x86, accessDenied, "Access Denied.") \
    X(0x87, deallocatedOrUnwrittenLogicalBlock, "Deallocated or Unwritten Logical Block.")

// Path Related Status (status code type 3).
#define MORV_NVME_PATH_RELATED_STATUS_LIST(X) \
    X(0x00, internalPathError, "Internal Path Error.") \
    X(0x01, asymmetricAccessPersistentLoss, "Asymmetric Access Persistent Loss.") \
    X(0x02, asymmetricAccessInaccessible, "Asymmetric Access Inaccessible.") \
    X(0x03, asymmetricAccessTransition, "Asymmetric Access Transition.") \
    X(0x60, controllerPathingError, "Controller Pathing Error.") \
    X(0x70, hostPathingError, "Host Pathing Error.") \
    X(0x71, commandAbortedByHost, "Command Aborted By Host.")
// clang-format on
