// The SMART, security, sanitize, trusted, configuration overlay and max address commands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ssdmorv/morv/commands/ata/AtaLeafTable.h"

#include "morv/commands/ata/DCOFreezeLock.h"
#include "morv/commands/ata/DCOIdentify.h"
#include "morv/commands/ata/DCOIdentifyDMA.h"
#include "morv/commands/ata/DCORestore.h"
#include "morv/commands/ata/DCOSet.h"
#include "morv/commands/ata/DCOSetDMA.h"
#include "morv/commands/ata/FreezeAccessibleMaxAddressExtended.h"
#include "morv/commands/ata/GetNativeMaxAddressExtended.h"
#include "morv/commands/ata/ReadNativeMaxAddress.h"
#include "morv/commands/ata/ReadNativeMaxAddressExtended.h"
#include "morv/commands/ata/SMARTAttributeAutosave.h"
#include "morv/commands/ata/SMARTDisableOperations.h"
#include "morv/commands/ata/SMARTEnableOperations.h"
#include "morv/commands/ata/SMARTExecuteOfflineImmediate.h"
#include "morv/commands/ata/SMARTReadData.h"
#include "morv/commands/ata/SMARTReadLog.h"
#include "morv/commands/ata/SMARTReadThresholds.h"
#include "morv/commands/ata/SMARTReturnStatus.h"
#include "morv/commands/ata/SMARTWriteLog.h"
#include "morv/commands/ata/SanitizeAntiFreezeLockExtended.h"
#include "morv/commands/ata/SanitizeBlockEraseExtended.h"
#include "morv/commands/ata/SanitizeCryptoScrambleExtended.h"
#include "morv/commands/ata/SanitizeFreezeLockExtended.h"
#include "morv/commands/ata/SanitizeOverwriteExtended.h"
#include "morv/commands/ata/SanitizeStatusExtended.h"
#include "morv/commands/ata/SecurityDisablePassword.h"
#include "morv/commands/ata/SecurityErasePrepare.h"
#include "morv/commands/ata/SecurityEraseUnit.h"
#include "morv/commands/ata/SecurityFreezeLock.h"
#include "morv/commands/ata/SecuritySetPassword.h"
#include "morv/commands/ata/SecurityUnlock.h"
#include "morv/commands/ata/SetAccessibleMaxAddressExtended.h"
#include "morv/commands/ata/SetMaxAddress.h"
#include "morv/commands/ata/SetMaxAddressExtended.h"
#include "morv/commands/ata/TrustedNonData.h"
#include "morv/commands/ata/TrustedReceive.h"
#include "morv/commands/ata/TrustedReceiveDMA.h"
#include "morv/commands/ata/TrustedSend.h"
#include "morv/commands/ata/TrustedSendDMA.h"
#include "morv/commands/scsi/AtaPassThrough.h"

namespace ata_security_commands_test {

namespace ata = morv::commands::ata;
namespace scsi = morv::commands::scsi;
using namespace ata_leaf_table;

// Expected previous registers for the rows whose constructor leaves the previous half alone. A
// const object with no initializer compiles because TaskFile initializes its own members, so this
// needs no braces.
const ata::TaskFile zero;

// SMART: Command B0h, LBA Mid 4Fh, LBA High C2h, the sub-command in Feature.
ata::TaskFile smart(uint8_t feature) {
    // Arguments follow the order of tf, so smart(0xD5) is Feature D5h, Count 0, LBA Low 0, LBA Mid
    // 4Fh, LBA High C2h, Device 40h, Command B0h. Count and LBA Low stay zero here because the
    // setters tested further down fill them.
    return tf(feature, 0, 0, 0x4F, 0xC2, 0x40, 0xB0);
}

// Sanitize: Command B4h, the function in Feature, LBA bits 23:0 and 31:24 of the signature.
ata::TaskFile sanitize(uint8_t feature, uint8_t lbaLow, uint8_t lbaMid, uint8_t lbaHigh) {
    // LBA Low takes bits 7:0, so the arguments read backwards against the signature. For the
    // crypto scramble row, 70h, 79h, 72h here and 43h in the previous LBA Low make up 43727970h.
    return tf(feature, 0, lbaLow, lbaMid, lbaHigh, 0x40, 0xB4);
}

// Expected previous half of an extended command that holds high-order LBA bytes: LBA Low is bits
// 31:24, LBA Mid bits 39:32 and LBA High bits 47:40.
ata::TaskFile previousLba(uint8_t lbaLow, uint8_t lbaMid, uint8_t lbaHigh) {
    // Device is 0 here, not the 40h of a current task file, and so is Command: the high-order LBA
    // bytes are all that differs from the zero state.
    return tf(0, 0, lbaLow, lbaMid, lbaHigh, 0, 0);
}

// Pins the state of each listed class straight after construction, before any setter runs. A
// changed default in a category base shows up as a failure in every row built on that base, and
// SCOPED_TRACE names the row.
TEST(AtaSecurityCommands, ConstructorsSetNameRegistersAndFlags) {
    // Columns after the name: direction, dma, extended, current and previous task file, transfer
    // blocks, deviceDiagnostic, clearPriorStickyAbort. The three bools around the task files are
    // positional, so a swapped pair still compiles. A data command with 0 blocks, such as
    // SMARTReadLog or TrustedSend, has no length until a setter gives it one; those with 1 have a
    // one-block transfer from the start.
    checkConstructors({
        {make<ata::SMARTReadData>(), "SMARTReadData", In, false, false, smart(0xD0), zero, 1, false, true},
        {make<ata::SMARTReadThresholds>(), "SMARTReadThresholds", In, false, false, smart(0xD1), zero, 1, false, true},
        {make<ata::SMARTAttributeAutosave>(), "SMARTAttributeAutosave", None, false, false, smart(0xD2), zero, 0, false, true},
        {make<ata::SMARTExecuteOfflineImmediate>(), "SMARTExecuteOfflineImmediate", None, false, false, smart(0xD4), zero, 0, false, true},
        {make<ata::SMARTReadLog>(), "SMARTReadLog", In, false, false, smart(0xD5), zero, 0, false, true},
        {make<ata::SMARTWriteLog>(), "SMARTWriteLog", Out, false, false, smart(0xD6), zero, 0, false, true},
        {make<ata::SMARTEnableOperations>(), "SMARTEnableOperations", None, false, false, smart(0xD8), zero, 0, false, true},
        {make<ata::SMARTDisableOperations>(), "SMARTDisableOperations", None, false, false, smart(0xD9), zero, 0, false, true},
        {make<ata::SMARTReturnStatus>(), "SMARTReturnStatus", None, false, false, smart(0xDA), zero, 0, false, true},

        {make<ata::SecuritySetPassword>(), "SecuritySetPassword", Out, false, false, cmd(0xF1), zero, 1, false, true},
        {make<ata::SecurityUnlock>(), "SecurityUnlock", Out, false, false, cmd(0xF2), zero, 1, false, true},
        {make<ata::SecurityErasePrepare>(), "SecurityErasePrepare", None, false, false, cmd(0xF3), zero, 0, false, true},
        {make<ata::SecurityEraseUnit>(), "SecurityEraseUnit", Out, false, false, cmd(0xF4), zero, 1, false, true},
        {make<ata::SecurityFreezeLock>(), "SecurityFreezeLock", None, false, false, cmd(0xF5), zero, 0, false, true},
        {make<ata::SecurityDisablePassword>(), "SecurityDisablePassword", Out, false, false, cmd(0xF6), zero, 1, false, true},

        {make<ata::SanitizeStatusExtended>(), "SanitizeStatusExtended", None, false, true, sanitize(0x00, 0, 0, 0), zero, 0, false, true},
        {make<ata::SanitizeCryptoScrambleExtended>(), "SanitizeCryptoScrambleExtended", None, false, true,
         sanitize(0x11, 0x70, 0x79, 0x72), previousLba(0x43, 0, 0), 0, false, true},
        {make<ata::SanitizeBlockEraseExtended>(), "SanitizeBlockEraseExtended", None, false, true,
         sanitize(0x12, 0x72, 0x45, 0x6B), previousLba(0x42, 0, 0), 0, false, true},
        {make<ata::SanitizeOverwriteExtended>(), "SanitizeOverwriteExtended", None, false, true,
         sanitize(0x14, 0, 0, 0), previousLba(0, 0x57, 0x4F), 0, false, true},
        {make<ata::SanitizeFreezeLockExtended>(), "SanitizeFreezeLockExtended", None, false, true,
         sanitize(0x20, 0x6B, 0x4C, 0x72), previousLba(0x46, 0, 0), 0, false, true},
        {make<ata::SanitizeAntiFreezeLockExtended>(), "SanitizeAntiFreezeLockExtended", None, false, true,
         sanitize(0x40, 0x69, 0x74, 0x6E), previousLba(0x41, 0, 0), 0, false, true},

        {make<ata::TrustedNonData>(), "TrustedNonData", None, false, false, cmd(0x5B), zero, 0, false, true},
        {make<ata::TrustedReceive>(), "TrustedReceive", In, false, false, cmd(0x5C), zero, 0, false, true},
        {make<ata::TrustedReceiveDMA>(), "TrustedReceiveDMA", In, true, false, cmd(0x5D), zero, 0, false, true},
        {make<ata::TrustedSend>(), "TrustedSend", Out, false, false, cmd(0x5E), zero, 0, false, true},
        {make<ata::TrustedSendDMA>(), "TrustedSendDMA", Out, true, false, cmd(0x5F), zero, 0, false, true},

        {make<ata::DCORestore>(), "DCORestore", None, false, false, tf(0xC0, 0, 0, 0, 0, 0x40, 0xB1), zero, 0, false, true},
        {make<ata::DCOFreezeLock>(), "DCOFreezeLock", None, false, false, tf(0xC1, 0, 0, 0, 0, 0x40, 0xB1), zero, 0, false, true},
        {make<ata::DCOIdentify>(), "DCOIdentify", In, false, false, tf(0xC2, 0, 0, 0, 0, 0x40, 0xB1), zero, 1, false, true},
        {make<ata::DCOSet>(), "DCOSet", Out, false, false, tf(0xC3, 0, 0, 0, 0, 0x40, 0xB1), zero, 1, false, true},
        {make<ata::DCOIdentifyDMA>(), "DCOIdentifyDMA", In, true, false, tf(0xC4, 0, 0, 0, 0, 0x40, 0xB1), zero, 1, false, true},
        {make<ata::DCOSetDMA>(), "DCOSetDMA", Out, true, false, tf(0xC5, 0, 0, 0, 0, 0x40, 0xB1), zero, 1, false, true},

        {make<ata::ReadNativeMaxAddress>(), "ReadNativeMaxAddress", None, false, false, cmd(0xF8), zero, 0, false, true},
        {make<ata::SetMaxAddress>(), "SetMaxAddress", None, false, false, cmd(0xF9), zero, 0, false, true},
        {make<ata::ReadNativeMaxAddressExtended>(), "ReadNativeMaxAddressExtended", None, false, true, cmd(0x27), zero, 0, false, true},
        {make<ata::SetMaxAddressExtended>(), "SetMaxAddressExtended", None, false, true, cmd(0x37), zero, 0, false, true},
        {make<ata::GetNativeMaxAddressExtended>(), "GetNativeMaxAddressExtended", None, false, true, cmd(0x78), zero, 0, false, true},
        {make<ata::SetAccessibleMaxAddressExtended>(), "SetAccessibleMaxAddressExtended", None, false, true,
         tf(0x01, 0, 0, 0, 0, 0x40, 0x78), zero, 0, false, true},
        {make<ata::FreezeAccessibleMaxAddressExtended>(), "FreezeAccessibleMaxAddressExtended", None, false, true,
         tf(0x02, 0, 0, 0, 0, 0x40, 0x78), zero, 0, false, true},
    });
}

// Covers what the constructor table cannot: how a SMART command looks once wrapped for SCSI, and
// which register each SMART setter writes.
TEST(AtaSecurityCommands, SmartCommandsAndTheirWrappedForm) {
    ata::SMARTDisableOperations disable;
    std::unique_ptr<scsi::Command> wrapped = scsi::createAtaPassThroughCommand(disable);
    const morv::core::Payload& cdb = wrapped->getCdb();
    // In the 12-byte pass-through CDB, bytes 3 to 9 are the seven registers in the order of tf:
    // D9h, 0, 0, 4Fh, C2h, 40h, B0h. The protocol sits in bits 4:1 of byte 1, so 06h is protocol
    // 3, non-data, which matches the direction None of this command.
    EXPECT_EQ(std::vector<uint8_t>(cdb.getData(), cdb.getData() + cdb.getSize()),
              (std::vector<uint8_t>{0xA1, 0x06, 0x20, 0xD9, 0x00, 0x00, 0x4F, 0xC2, 0x40, 0xB0, 0x00, 0x00}));

    // The choice travels in Count while Feature keeps D2h for both cases. Disabling after enabling
    // must bring Count back from F1h to 00h, so the second setter has to overwrite and not merge
    // bits.
    ata::SMARTAttributeAutosave autosave;
    autosave.enableAutosave();
    EXPECT_EQ(autosave.getCurrentTaskFile().count, 0xF1);
    autosave.disableAutosave();
    EXPECT_EQ(autosave.getCurrentTaskFile().count, 0x00);

    // The log address goes to LBA Low, right beside the 4Fh and C2h that mark a SMART command.
    // Comparing the whole task file proves that those two bytes survive. The sector count also
    // raises the transfer blocks from the constructor's 0 to 2.
    ata::SMARTReadLog log;
    log.setLogAddress(0x06);
    log.setSectorCount(2);
    EXPECT_EQ(log.getCurrentTaskFile(), tf(0xD5, 0x02, 0x06, 0x4F, 0xC2, 0x40, 0xB0));
    EXPECT_EQ(log.getTransferBlocks(), 2u);

    // The subcommand goes to LBA Low; Feature is already taken by D4h, which selects the SMART
    // function itself.
    ata::SMARTExecuteOfflineImmediate offline;
    offline.setSubcommand(0x02);
    EXPECT_EQ(offline.getCurrentTaskFile().lbaLow, 0x02);
}

// Sanitize options share Count and the LBA registers with the signature, so each setter may touch
// just its own bits.
TEST(AtaSecurityCommands, SanitizeSettersKeepTheSignature) {
    ata::SanitizeBlockEraseExtended erase;
    // Failure mode is bit 4 of Count, hence 10h on a Count that was zero.
    erase.setFailureMode(true);
    EXPECT_EQ(erase.getCurrentTaskFile().count, 0x10);

    // The pattern fills LBA bits 31:0, lowest byte first: 44h, 33h, 22h in the current half and
    // 11h in the previous LBA Low. The signature 57h, 4Fh above it in the previous half must stay.
    // Count combines the invert bit 80h with pass count 3 to give 83h.
    ata::SanitizeOverwriteExtended overwrite;
    overwrite.setPattern(0x11223344);
    overwrite.setPassCount(3);
    overwrite.setInvertPattern(true);
    EXPECT_EQ(overwrite.getCurrentTaskFile(), tf(0x14, 0x83, 0x44, 0x33, 0x22, 0x40, 0xB4));
    EXPECT_EQ(overwrite.getPreviousTaskFile(), previousLba(0x11, 0x57, 0x4F));
    // The pattern uses the LBA registers without being an address, so the command's separate LBA
    // value stays 0.
    EXPECT_EQ(overwrite.getLba(), 0u);
    // A pass count has four bits, so 1Fh is cut to Fh. Without the mask its bit 4 would switch on
    // failure mode. The invert bit stays set: 80h | 0Fh = 8Fh.
    overwrite.setPassCount(0x1F);  // bits 7:4 of Count kept
    EXPECT_EQ(overwrite.getCurrentTaskFile().count, 0x8F);
    // Adds bit 4 to the options already present: 8Fh | 10h = 9Fh.
    overwrite.setFailureMode(true);
    EXPECT_EQ(overwrite.getCurrentTaskFile().count, 0x9F);

    // For the status command the option is bit 0 of Count, which overwrite uses for its pass
    // count; the meaning of Count depends on the sanitize function.
    ata::SanitizeStatusExtended status;
    status.setClearSanitizeOperationFailed(true);
    EXPECT_EQ(status.getCurrentTaskFile().count, 0x01);
}

// Protocol goes to Feature. The transfer length is split over Count (low byte) and LBA Low (high
// byte), and the SP specific value over LBA Mid (low) and LBA High (high).
TEST(AtaSecurityCommands, TrustedSettersSplitProtocolFieldsAndLength) {
    ata::TrustedReceive receive;
    receive.setSecurityProtocol(0x01);
    receive.setSpSpecific(0x0001);
    receive.setTransferLength(1);
    EXPECT_EQ(receive.getCurrentTaskFile(), tf(0x01, 0x01, 0x00, 0x01, 0x00, 0x40, 0x5C));
    EXPECT_EQ(receive.getTransferBlocks(), 1u);

    // Distinct bytes expose a swapped half: ABCDh gives LBA Mid CDh and LBA High ABh, and length
    // 0203h gives Count 03h and LBA Low 02h, or 515 blocks. The protocol is never set, so Feature
    // stays 0.
    ata::TrustedSendDMA send;
    send.setSpSpecific(0xABCD);
    send.setTransferLength(0x0203);
    EXPECT_EQ(send.getCurrentTaskFile(), tf(0x00, 0x03, 0x02, 0xCD, 0xAB, 0x40, 0x5F));
    EXPECT_EQ(send.getTransferBlocks(), 0x203u);
    // A zero length means no data at all, not a maximum as with the zero sector count of some read
    // commands.
    send.setTransferLength(0);
    EXPECT_EQ(send.getTransferBlocks(), 0u);

    // With no data direction to go by, this command states it in bit 0 of Device. Clearing it must
    // leave the base value 40h in place.
    ata::TrustedNonData nonData;
    nonData.setTrustedReceive(true);
    EXPECT_EQ(nonData.getCurrentTaskFile().device, 0x41);
    nonData.setTrustedReceive(false);
    EXPECT_EQ(nonData.getCurrentTaskFile().device, 0x40);
}

// Compares the 28-bit and 48-bit ways of storing a maximum address, and checks that the volatile
// option in Count and the address do not disturb each other.
TEST(AtaSecurityCommands, MaxAddressSetters) {
    ata::SetMaxAddress setMax;
    // The largest 28-bit address. Bits 27:24 have no LBA register of their own and go to the low
    // nibble of Device: 40h | 0Fh = 4Fh.
    setMax.setLba(0x0FFFFFFF);
    EXPECT_EQ(setMax.getCurrentTaskFile().device, 0x4F);
    setMax.setValueVolatile(true);
    EXPECT_EQ(setMax.getCurrentTaskFile().count, 0x01);
    EXPECT_EQ(setMax.getLba(), 0x0FFFFFFFu);

    // With 48 bits Device stays 40h. The low three bytes BCh, 9Ah, 78h go to the current half and
    // the high three 56h, 34h, 12h to the previous half, each lowest first. Feature 01h must
    // survive, since it is what tells this command from the others with Command 78h.
    ata::SetAccessibleMaxAddressExtended accessible;
    accessible.setLba(0x123456789ABCull);
    EXPECT_EQ(accessible.getCurrentTaskFile(), tf(0x01, 0, 0xBC, 0x9A, 0x78, 0x40, 0x78));
    EXPECT_EQ(accessible.getPreviousTaskFile(), previousLba(0x56, 0x34, 0x12));

    // The option is set before the address here, the reverse of the 28-bit case above, so setLba
    // is shown to leave Count alone.
    ata::SetMaxAddressExtended setMaxExtended;
    setMaxExtended.setValueVolatile(true);
    setMaxExtended.setLba(1);
    EXPECT_EQ(setMaxExtended.getCurrentTaskFile().count, 0x01);
    EXPECT_EQ(setMaxExtended.getLba(), 1u);
}

}  // namespace ata_security_commands_test
