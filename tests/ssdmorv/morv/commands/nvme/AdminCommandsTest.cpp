/*
 * Checks how NVMe admin command classes fill their submission entry, set their flags and work out
 * their transfer size. Three tests are tables whose rows go one by one to a shared check function:
 * what a constructor leaves behind, which bits a setter owns, and what size a count setter yields.
 * The remaining tests drive commands by hand where a table row cannot express the rule, as when
 * one setter wipes another's bits, a value is split over two dwords, or the stored number differs
 * from the argument. The entry is read back as 32-bit dwords numbered from zero.
 */
#include <gtest/gtest.h>

#include "morv/commands/nvme/Abort.h"
#include "morv/commands/nvme/AsynchronousEventRequest.h"
#include "morv/commands/nvme/CreateIOCompletionQueue.h"
#include "morv/commands/nvme/CreateIOSubmissionQueue.h"
#include "morv/commands/nvme/DeleteIOCompletionQueue.h"
#include "morv/commands/nvme/DeleteIOSubmissionQueue.h"
#include "morv/commands/nvme/DeviceSelfTest.h"
#include "morv/commands/nvme/DirectiveReceive.h"
#include "morv/commands/nvme/DirectiveSend.h"
#include "morv/commands/nvme/FirmwareCommit.h"
#include "morv/commands/nvme/FirmwareImageDownload.h"
#include "morv/commands/nvme/FormatNVM.h"
#include "morv/commands/nvme/GetFeatures.h"
#include "morv/commands/nvme/GetLBAStatus.h"
#include "morv/commands/nvme/GetLogPage.h"
#include "morv/commands/nvme/Identify.h"
#include "morv/commands/nvme/KeepAlive.h"
#include "morv/commands/nvme/NVMeMIReceive.h"
#include "morv/commands/nvme/NVMeMISend.h"
#include "morv/commands/nvme/NamespaceAttachment.h"
#include "morv/commands/nvme/NamespaceManagement.h"
#include "morv/commands/nvme/Sanitize.h"
#include "morv/commands/nvme/SecurityReceive.h"
#include "morv/commands/nvme/SecuritySend.h"
#include "morv/commands/nvme/SetFeatures.h"
#include "morv/commands/nvme/SubmissionEntry.h"
#include "morv/commands/nvme/VirtualizationManagement.h"
#include "ssdmorv/morv/commands/nvme/NvmeLeafChecks.h"

namespace admin_commands_test {

using namespace morv::commands::nvme;
using namespace nvme_checks;

// These aliases keep the table rows short. A namespace-scope constexpr has internal linkage, so
// another test source can define the same names without a clash at link time.
constexpr Direction In = Direction::In;
constexpr Direction Out = Direction::Out;
constexpr Direction None = Direction::None;

// In these rows the direction agrees with the low two bits of the opcode, as NVMe lays opcodes
// out: 00 is None, 01 is Out and 10 is In, so 0x1A gives In and 0x19 gives Out. A new row can be
// checked the same way. FirmwareCommit reports the name "FirmwareActivate", so class name and
// command name are separate columns. Opcodes such as 0x80 are still not vendor specific here,
// because the admin range for that starts at 0xC0.
TEST(NvmeAdminCommands, ConstructorsBuildTheirCommand) {
    // class, command name, opcode, admin, direction, transfer bytes, vendor specific
    const Construct rows[] = {
        {"Abort", NVME_MAKE(Abort), "Abort", 0x08, 1, None, 0, false},
        {"AsynchronousEventRequest", NVME_MAKE(AsynchronousEventRequest),
         "AsynchronousEventRequest", 0x0C, 1, None, 0, false, 1},
        {"CreateIOCompletionQueue", NVME_MAKE(CreateIOCompletionQueue), "CreateIOCompletionQueue",
         0x05, 1, Out, 0, false},
        {"CreateIOSubmissionQueue", NVME_MAKE(CreateIOSubmissionQueue), "CreateIOSubmissionQueue",
         0x01, 1, Out, 0, false},
        {"DeleteIOCompletionQueue", NVME_MAKE(DeleteIOCompletionQueue), "DeleteIOCompletionQueue",
         0x04, 1, None, 0, false},
        {"DeleteIOSubmissionQueue", NVME_MAKE(DeleteIOSubmissionQueue), "DeleteIOSubmissionQueue",
         0x00, 1, None, 0, false},
        {"DeviceSelfTest", NVME_MAKE(DeviceSelfTest), "DeviceSelfTest", 0x14, 1, None, 0, false},
        {"DirectiveReceive", NVME_MAKE(DirectiveReceive), "DirectiveReceive", 0x1A, 1, In, 0,
         false},
        {"DirectiveSend", NVME_MAKE(DirectiveSend), "DirectiveSend", 0x19, 1, Out, 0, false},
        {"GetLogPage", NVME_MAKE(GetLogPage), "GetLogPage", 0x02, 1, In, 0, false},
        {"Identify", NVME_MAKE(Identify), "Identify", 0x06, 1, In, 4096, false},
        {"SetFeatures", NVME_MAKE(SetFeatures), "SetFeatures", 0x09, 1, Out, 0, false},
        {"GetFeatures", NVME_MAKE(GetFeatures), "GetFeatures", 0x0A, 1, In, 0, false},
        {"FirmwareCommit", NVME_MAKE(FirmwareCommit), "FirmwareActivate", 0x10, 1, None, 0, false},
        {"FirmwareImageDownload", NVME_MAKE(FirmwareImageDownload), "FirmwareImageDownload", 0x11,
         1, Out, 0, false},
        {"FormatNVM", NVME_MAKE(FormatNVM), "FormatNVM", 0x80, 1, None, 0, false},
        {"Sanitize", NVME_MAKE(Sanitize), "Sanitize", 0x84, 1, None, 0, false},
        {"SecurityReceive", NVME_MAKE(SecurityReceive), "SecurityReceive", 0x82, 1, In, 0, false},
        {"SecuritySend", NVME_MAKE(SecuritySend), "SecuritySend", 0x81, 1, Out, 0, false},
        {"GetLBAStatus", NVME_MAKE(GetLBAStatus), "GetLBAStatus", 0x86, 1, In, 0, false},
        {"NamespaceManagement", NVME_MAKE(NamespaceManagement), "NamespaceManagement", 0x0D, 1, Out,
         4096, false},
        {"NamespaceAttachment", NVME_MAKE(NamespaceAttachment), "NamespaceAttachment", 0x15, 1, Out,
         4096, false},
        {"NVMeMIReceive", NVME_MAKE(NVMeMIReceive), "NVMeMIReceive", 0x1E, 1, In, 0, false},
        {"NVMeMISend", NVME_MAKE(NVMeMISend), "NVMeMISend", 0x1D, 1, Out, 0, false},
        {"VirtualizationManagement", NVME_MAKE(VirtualizationManagement),
         "VirtualizationManagement", 0x1C, 1, None, 0, false},
        {"KeepAlive", NVME_MAKE(KeepAlive), "KeepAlive", 0x18, 1, None, 0, false},
    };
    // The loop would pass just as well over a shortened table, so the row count is pinned. Adding
    // a command class means raising this number too.
    EXPECT_EQ(std::size(rows), 26u);
    for (const Construct& row : rows) {
        checkConstruct(row);
    }
}

// A row gives the dword and the inclusive bit range that a setter owns; the rest of the dword has
// to survive the call. For example, setSpSpecific owns bits 23 to 8, so 0xABCD lands as 0x00ABCD00
// between the low byte and the protocol in the top byte. Ranges of one command that share a dword
// must not overlap: FormatNVM packs six of them into bits 13 to 0 of dword 10. GetLogPage's count,
// offset and retain setters follow other rules and have their own tests below.
TEST(NvmeAdminCommands, FieldSettersReplaceOnlyTheirBits) {
    // setter, dword, high bit, low bit[, bits of the argument kept]
    const Field rows[] = {
        NVME_FIELD(Abort, setCommandIdentifier, 10, 31, 16),
        NVME_FIELD(Abort, setSubmissionQueueIdentifier, 10, 15, 0),
        NVME_FIELD(CreateIOCompletionQueue, setQueueIdentifier, 10, 15, 0),
        NVME_FIELD(CreateIOCompletionQueue, setQueueSize, 10, 31, 16),
        NVME_FIELD(CreateIOCompletionQueue, setPhysicallyContiguous, 11, 0, 0),
        NVME_FIELD(CreateIOCompletionQueue, setInterruptsEnabled, 11, 1, 1),
        NVME_FIELD(CreateIOCompletionQueue, setInterruptVector, 11, 31, 16),
        NVME_FIELD(CreateIOSubmissionQueue, setQueueIdentifier, 10, 15, 0),
        NVME_FIELD(CreateIOSubmissionQueue, setQueueSize, 10, 31, 16),
        NVME_FIELD(CreateIOSubmissionQueue, setPhysicallyContiguous, 11, 0, 0),
        NVME_FIELD(CreateIOSubmissionQueue, setQueuePriority, 11, 2, 1),
        NVME_FIELD(CreateIOSubmissionQueue, setCompletionQueueIdentifier, 11, 31, 16),
        NVME_FIELD(CreateIOSubmissionQueue, setNvmSetIdentifier, 12, 15, 0),
        NVME_FIELD(DeleteIOCompletionQueue, setQueueIdentifier, 10, 15, 0),
        NVME_FIELD(DeleteIOSubmissionQueue, setQueueIdentifier, 10, 15, 0),
        NVME_FIELD(DeviceSelfTest, setSelfTestCode, 10, 3, 0),
        NVME_FIELD(DirectiveReceive, setNumberOfDwords, 10, 31, 0),
        NVME_FIELD(DirectiveReceive, setDirectiveOperation, 11, 7, 0),
        NVME_FIELD(DirectiveReceive, setDirectiveType, 11, 15, 8),
        NVME_FIELD(DirectiveReceive, setDirectiveSpecific, 11, 31, 16),
        NVME_FIELD(DirectiveReceive, setDword12, 12, 31, 0),
        NVME_FIELD(DirectiveReceive, setDword13, 13, 31, 0),
        NVME_FIELD(DirectiveSend, setNumberOfDwords, 10, 31, 0),
        NVME_FIELD(DirectiveSend, setDirectiveOperation, 11, 7, 0),
        NVME_FIELD(DirectiveSend, setDirectiveType, 11, 15, 8),
        NVME_FIELD(DirectiveSend, setDirectiveSpecific, 11, 31, 16),
        NVME_FIELD(DirectiveSend, setDword12, 12, 31, 0),
        NVME_FIELD(DirectiveSend, setDword13, 13, 31, 0),
        NVME_FIELD(GetLogPage, setLogPageIdentifier, 10, 7, 0),
        NVME_FIELD(GetLogPage, setLogSpecificField, 10, 11, 8),
        NVME_FIELD(GetLogPage, setLogSpecificIdentifier, 11, 31, 16),
        NVME_FIELD(GetLogPage, setUuidIndex, 14, 6, 0),
        NVME_FIELD(Identify, setCns, 10, 7, 0),
        NVME_FIELD(Identify, setControllerIdentifier, 10, 31, 16),
        NVME_FIELD(Identify, setNvmSetIdentifier, 11, 15, 0),
        NVME_FIELD(Identify, setUuidIndex, 14, 6, 0),
        NVME_FIELD(SetFeatures, setFeatureIdentifier, 10, 7, 0),
        NVME_FIELD(SetFeatures, setSave, 10, 31, 31),
        NVME_FIELD(SetFeatures, setDword11, 11, 31, 0),
        NVME_FIELD(SetFeatures, setDword12, 12, 31, 0),
        NVME_FIELD(SetFeatures, setDword13, 13, 31, 0),
        NVME_FIELD(SetFeatures, setDword14, 14, 31, 0),
        NVME_FIELD(SetFeatures, setDword15, 15, 31, 0),
        NVME_FIELD(SetFeatures, setUuidIndex, 14, 6, 0),
        NVME_FIELD(GetFeatures, setFeatureIdentifier, 10, 7, 0),
        NVME_FIELD(GetFeatures, setSelect, 10, 10, 8),
        NVME_FIELD(GetFeatures, setDword11, 11, 31, 0),
        NVME_FIELD(GetFeatures, setUuidIndex, 14, 6, 0),
        NVME_FIELD(FirmwareCommit, setFirmwareSlot, 10, 2, 0),
        NVME_FIELD(FirmwareCommit, setCommitAction, 10, 5, 3),
        NVME_FIELD(FirmwareCommit, setBootPartitionIdentifier, 10, 31, 31),
        NVME_FIELD(FirmwareImageDownload, setOffset, 11, 31, 0),
        NVME_FIELD(FormatNVM, setLbaFormat, 10, 3, 0),
        NVME_FIELD(FormatNVM, setMetadataSettings, 10, 4, 4),
        NVME_FIELD(FormatNVM, setProtectionInformation, 10, 7, 5),
        NVME_FIELD(FormatNVM, setProtectionInformationLocation, 10, 8, 8),
        NVME_FIELD(FormatNVM, setSecureEraseSettings, 10, 11, 9),
        NVME_FIELD(FormatNVM, setLbaFormatUpper, 10, 13, 12),
        NVME_FIELD(Sanitize, setSanitizeAction, 10, 2, 0),
        NVME_FIELD(Sanitize, setAllowUnrestrictedSanitizeExit, 10, 3, 3),
        NVME_FIELD(Sanitize, setOverwritePassCount, 10, 7, 4),
        NVME_FIELD(Sanitize, setOverwriteInvertPatternBetweenPasses, 10, 8, 8),
        NVME_FIELD(Sanitize, setNoDeallocateAfterSanitize, 10, 9, 9),
        NVME_FIELD(Sanitize, setOverwritePattern, 11, 31, 0),
        NVME_FIELD(SecurityReceive, setNvmeSecuritySpecificField, 10, 7, 0),
        NVME_FIELD(SecurityReceive, setSpSpecific, 10, 23, 8),
        NVME_FIELD(SecurityReceive, setSecurityProtocol, 10, 31, 24),
        NVME_FIELD(SecurityReceive, setAllocationLength, 11, 31, 0),
        NVME_FIELD(SecuritySend, setNvmeSecuritySpecificField, 10, 7, 0),
        NVME_FIELD(SecuritySend, setSpSpecific, 10, 23, 8),
        NVME_FIELD(SecuritySend, setSecurityProtocol, 10, 31, 24),
        NVME_FIELD(SecuritySend, setTransferLength, 11, 31, 0),
        NVME_FIELD(GetLBAStatus, setMaximumNumberOfDwords, 12, 31, 0),
        NVME_FIELD(GetLBAStatus, setRangeLength, 13, 15, 0),
        NVME_FIELD(GetLBAStatus, setActionType, 13, 31, 24),
        NVME_FIELD(NamespaceManagement, setSelect, 10, 3, 0),
        NVME_FIELD(NamespaceAttachment, setSelect, 10, 3, 0),
        NVME_FIELD(NVMeMIReceive, setDword10LowByte, 10, 7, 0),
        NVME_FIELD(NVMeMIReceive, setNumberOfDwords, 11, 31, 0),
        NVME_FIELD(NVMeMISend, setDword10LowByte, 10, 7, 0),
        NVME_FIELD(NVMeMISend, setNumberOfDwords, 11, 31, 0),
        NVME_FIELD(VirtualizationManagement, setAction, 10, 3, 0),
        NVME_FIELD(VirtualizationManagement, setResourceType, 10, 10, 8),
        NVME_FIELD(VirtualizationManagement, setControllerIdentifier, 10, 31, 16),
        NVME_FIELD(VirtualizationManagement, setNumberOfControllerResources, 11, 15, 0),
    };
    for (const Field& row : rows) {
        checkField(row);
    }
}

// The argument's meaning differs by class. DirectiveSend, GetLogPage, the NVMe-MI pair and
// GetLBAStatus take a zero-based dword count, so 1023 means 1024 dwords, or 4096 bytes.
// FirmwareImageDownload and the setTransferDwords setters take the real count, so 1024 gives 4096.
// The security commands take bytes, which pass through unchanged.
TEST(NvmeAdminCommands, CountSettersSizeTheTransfer) {
    // setter, argument, transfer bytes, transfer blocks
    const Transfer rows[] = {
        NVME_TRANSFER(DirectiveReceive, setNumberOfDwords, 0, 4, 0),
        NVME_TRANSFER(DirectiveSend, setNumberOfDwords, 1023, 4096, 0),
        NVME_TRANSFER(DirectiveSend, setNumberOfDwords, 0xFFFFFFFF, 0, 0),
        NVME_TRANSFER(GetLogPage, setNumberOfDwords, 127, 512, 0),
        NVME_TRANSFER(GetLogPage, setNumberOfDwords, 0xFFFFFFFF, 0, 0),
        NVME_TRANSFER(NVMeMIReceive, setNumberOfDwords, 3, 16, 0),
        NVME_TRANSFER(NVMeMISend, setNumberOfDwords, 0xFFFFFFFF, 0, 0),
        NVME_TRANSFER(NVMeMISend, setNumberOfDwords, 0xFFFFFFFE, 0x3FFFFFFFCull, 0),
        NVME_TRANSFER(GetLBAStatus, setMaximumNumberOfDwords, 0, 4, 0),
        NVME_TRANSFER(GetLBAStatus, setMaximumNumberOfDwords, 0x3FFFFFFF, 0, 0),
        NVME_TRANSFER(GetLBAStatus, setMaximumNumberOfDwords, 0xFFFFFFFF, 0, 0),
        NVME_TRANSFER(FirmwareImageDownload, setNumberOfDwords, 1024, 4096, 0),
        NVME_TRANSFER(FirmwareImageDownload, setNumberOfDwords, 0, 0, 0),
        NVME_TRANSFER(FirmwareImageDownload, setNumberOfDwords, 0xFFFFFFFF, 0x3FFFFFFFCull, 0),
        NVME_TRANSFER(SetFeatures, setTransferDwords, 0x40000000, 0x100000000ull, 0),
        NVME_TRANSFER(GetFeatures, setTransferDwords, 16, 64, 0),
        NVME_TRANSFER(SecurityReceive, setAllocationLength, 512, 512, 0),
        NVME_TRANSFER(SecuritySend, setTransferLength, 0xFFFFFFFF, 0xFFFFFFFFull, 0),
        NVME_TRANSFER(NamespaceManagement, setSelect, 1, 0, 0),
        NVME_TRANSFER(NamespaceManagement, setSelect, 0, 4096, 0),
        NVME_TRANSFER(NamespaceManagement, setSelect, 0x11, 4096, 0),
        NVME_TRANSFER(NamespaceAttachment, setSelect, 1, 4096, 0),
    };
    // The extreme rows pin the arithmetic width. Adding one to 0xFFFFFFFF wraps to 0 in 32 bits,
    // while 0xFFFFFFFE gives 0x3FFFFFFFC for NVMeMISend, which needs a 64-bit product.
    // GetLBAStatus multiplies in 32 bits, so 0x3FFFFFFF becomes 0x40000000 * 4 and wraps to 0.
    // NamespaceManagement compares the whole select argument with 1: 0x11 has the same low four
    // bits, yet keeps 4096 bytes.
    for (const Transfer& row : rows) {
        checkTransfer(row);
    }
}

// The two fields share dword 10, with the controller identifier in bits 31 to 16 and CNS in bits 7
// to 0, so setting CNS second must leave 0xBEEF in place.
TEST(NvmeAdminCommands, IdentifyCnsKeepsTheControllerIdentifier) {
    Identify identify;
    identify.setControllerIdentifier(0xBEEF);
    identify.setCns(1);
    EXPECT_EQ(readDword(identify.getNvmeCmd(), 10), 0xBEEF0001u);

    // Without the identifier call the upper half is zero, which shows that 0xBEEF came from the
    // setter and not from setCns or the constructor.
    Identify plain;
    plain.setCns(1);
    EXPECT_EQ(readDword(plain.getNvmeCmd(), 10), 0x00000001u);
}

// Setting the count clears bits 15 to 8 of dword 10 and keeps the page identifier in the low byte.
// Before the count the dword is 0x8502, from retain bit 15, field 5 and page 2; afterwards it is
// 0x007F0002, and both the field and the retain bit are gone.
TEST(NvmeAdminCommands, GetLogPageCountRewritesTheLogSpecificField) {
    GetLogPage fieldFirst;
    fieldFirst.setLogPageIdentifier(0x02);
    fieldFirst.setLogSpecificField(5);
    fieldFirst.setRetainAsynchronousEvent(1);
    fieldFirst.setNumberOfDwords(127);
    EXPECT_EQ(readDword(fieldFirst.getNvmeCmd(), 10), 0x007F0002u);

    // In this order nothing is lost, because setLogSpecificField replaces bits 11 to 8 alone.
    // Callers who need that field must therefore set the count first.
    GetLogPage countFirst;
    countFirst.setLogPageIdentifier(0x02);
    countFirst.setNumberOfDwords(127);
    countFirst.setLogSpecificField(5);
    EXPECT_EQ(readDword(countFirst.getNvmeCmd(), 10), 0x007F0502u);
    EXPECT_EQ(countFirst.getTransferBytes(), 512u);
}

// The count is split in half: the low 16 bits, 0x5678, go to the top of dword 10 and the high 16
// bits, 0x1234, go to the bottom of dword 11.
TEST(NvmeAdminCommands, GetLogPageCountSplitsOverTwoDwords) {
    GetLogPage command;
    // Dword 11 is seeded so that both effects show: 0xABCD, where the log specific identifier
    // lives, must survive, and 0x9999 must be replaced rather than merged.
    writeDword(command.getMutableNvmeCmd(), 11, 0xABCD9999);
    command.setNumberOfDwords(0x12345678);
    EXPECT_EQ(readDword(command.getNvmeCmd(), 10), 0x56780000u);
    EXPECT_EQ(readDword(command.getNvmeCmd(), 11), 0xABCD1234u);
}

// The low half of the offset goes to the lower dword. The halves differ, so swapping them would
// fail.
TEST(NvmeAdminCommands, GetLogPageOffsetSpansDwordsTwelveAndThirteen) {
    GetLogPage command;
    command.setLogPageOffset(0x0000000200001000ull);
    EXPECT_EQ(readDword(command.getNvmeCmd(), 12), 0x00001000u);
    EXPECT_EQ(readDword(command.getNvmeCmd(), 13), 0x00000002u);
}

// The flag is bit 15, and the setter compares its argument with 1 instead of masking it. A value
// like 0xFF, whose lowest bit is set, clears the flag.
TEST(NvmeAdminCommands, RetainAsynchronousEventIsSetOnlyByOne) {
    GetLogPage command;
    command.setRetainAsynchronousEvent(1);
    EXPECT_EQ(readDword(command.getNvmeCmd(), 10), 0x00008000u);
    command.setRetainAsynchronousEvent(2);
    EXPECT_EQ(readDword(command.getNvmeCmd(), 10), 0u);
    // The flag is set again first; otherwise 0xFF could pass by merely leaving a zero bit alone.
    command.setRetainAsynchronousEvent(1);
    command.setRetainAsynchronousEvent(0xFF);
    EXPECT_EQ(readDword(command.getNvmeCmd(), 10), 0u);
}

// The caller passes the real number of dwords and the setter stores one less, so 1024 becomes
// 0x3FF. The offset gets no such adjustment: 2048 is stored as 0x800.
TEST(NvmeAdminCommands, FirmwareImageDownloadCountIsNotZeroBased) {
    FirmwareImageDownload download;
    download.setNumberOfDwords(1024);
    download.setOffset(2048);
    EXPECT_EQ(readDword(download.getNvmeCmd(), 10), 0x000003FFu);
    EXPECT_EQ(readDword(download.getNvmeCmd(), 11), 0x00000800u);
    EXPECT_EQ(download.getTransferBytes(), 4096u);

    // Zero is not refused. The stored value wraps to 0xFFFFFFFF, while the byte size is computed
    // from the argument itself and is 0.
    download.setNumberOfDwords(0);
    EXPECT_EQ(readDword(download.getNvmeCmd(), 10), 0xFFFFFFFFu);
    EXPECT_EQ(download.getTransferBytes(), 0u);
}

// The slot takes bits 2 to 0 and the action bits 5 to 3, so 1 and 1 give 1 + 8 = 9, and action 3
// gives 1 + 24 = 0x19.
TEST(NvmeAdminCommands, FirmwareCommitSlotAndActionShareDwordTen) {
    FirmwareCommit commit;
    commit.setFirmwareSlot(1);
    commit.setCommitAction(1);
    EXPECT_EQ(readDword(commit.getNvmeCmd(), 10), 0x00000009u);
    commit.setCommitAction(3);
    EXPECT_EQ(readDword(commit.getNvmeCmd(), 10), 0x00000019u);
}

// Select 1 drops the transfer size from 4096 to 0 but leaves the direction chosen by the
// constructor. A set dataOut flag therefore does not prove that there is data to send; the byte
// count has to be consulted as well.
TEST(NvmeAdminCommands, NamespaceManagementDeleteKeepsTheDataOutFlag) {
    NamespaceManagement command;
    command.setSelect(1);
    EXPECT_EQ(command.getTransferBytes(), 0u);
    EXPECT_EQ(command.getFlags().dataOut, 1);
    EXPECT_EQ(readDword(command.getNvmeCmd(), 10), 1u);
}

// As with other 64-bit values in the entry, the low half comes first.
TEST(NvmeAdminCommands, GetLbaStatusStartingLbaSpansDwordsTenAndEleven) {
    GetLBAStatus command;
    command.setStartingLba(0x0123456789ABCDEFull);
    EXPECT_EQ(readDword(command.getNvmeCmd(), 10), 0x89ABCDEFu);
    EXPECT_EQ(readDword(command.getNvmeCmd(), 11), 0x01234567u);
}

}  // namespace admin_commands_test
