/*
 * Translates an ATA command into a SCSI pass-through command. The factory picks the result class
 * from the ATA direction flags, then buildCdb copies the task file registers into a 16-byte or
 * 12-byte CDB and derives the protocol and transfer bytes from the same flags. Class and CDB thus
 * have to agree on what those flags mean.
 */
#include "morv/commands/scsi/AtaPassThrough.h"

#include "morv/commands/scsi/NonDataCommand.h"
#include "morv/commands/scsi/ReadCommand.h"
#include "morv/commands/scsi/WriteCommand.h"
#include "morv/core/Payload.h"

namespace morv {
namespace commands {
namespace scsi {

namespace {

constexpr uint8_t passThrough16 = 0x85;
constexpr uint8_t passThrough12 = 0xA1;
constexpr uint8_t extendBit = 0x01;

// PROTOCOL (byte 1 bits 4:1), already shifted into place.
constexpr uint8_t protocolNonData = 3 << 1;
constexpr uint8_t protocolPioDataIn = 4 << 1;
constexpr uint8_t protocolPioDataOut = 5 << 1;
constexpr uint8_t protocolDma = 6 << 1;
constexpr uint8_t protocolDeviceDiagnostic = 8 << 1;

// Byte 2: T_DIR (bit 3), BYTE_BLOCK (bit 2), T_LENGTH in COUNT (2), CK_COND (bit 5).
constexpr uint8_t transferToDevice = 0x06;
// The same length bits as 0x06 with T_DIR (0x08) added.
constexpr uint8_t transferFromDevice = 0x0E;
constexpr uint8_t checkCondition = 0x20;

core::Payload buildCdb(const ata::Command& ataCommand) {
    const ata::TaskFile& cur = ataCommand.getCurrentTaskFile();
    const ata::TaskFile& prev = ataCommand.getPreviousTaskFile();
    const ata::Flags& flags = ataCommand.getFlags();

    core::Payload cdb;
    if (flags.extended) {
        cdb = core::Payload(16);
        cdb[0] = passThrough16;
        cdb[1] = extendBit;
        // In the 16-byte form each register is a pair, the previous (high-order) value ahead of
        // the current one.
        cdb[3] = prev.feature;
        cdb[4] = cur.feature;
        cdb[5] = prev.count;
        cdb[6] = cur.count;
        cdb[7] = prev.lbaLow;
        cdb[8] = cur.lbaLow;
        cdb[9] = prev.lbaMid;
        cdb[10] = cur.lbaMid;
        // LBA bits 47:40 for every command: a data-moving command that
        // dropped them here would reach another block than it names.
        cdb[11] = prev.lbaHigh;
        cdb[12] = cur.lbaHigh;
        cdb[13] = cur.device;
        cdb[14] = cur.command;
        cdb[15] = cur.unused;
    } else {
        // Byte 10 is never assigned and byte 1 is later ORed into, so both rely on the new payload
        // being zero-filled.
        cdb = core::Payload(12);
        cdb[0] = passThrough12;
        cdb[3] = cur.feature;
        cdb[4] = cur.count;
        cdb[5] = cur.lbaLow;
        cdb[6] = cur.lbaMid;
        cdb[7] = cur.lbaHigh;
        cdb[8] = cur.device;
        cdb[9] = cur.command;
        cdb[11] = cur.unused;
    }

    uint8_t protocol = protocolNonData;
    // DMA is tested before the directions: a DMA command can carry a direction flag too and would
    // otherwise be sent as PIO.
    if (flags.dma) {
        protocol = protocolDma;
    } else if (flags.dataIn) {
        protocol = protocolPioDataIn;
    } else if (flags.dataOut) {
        protocol = protocolPioDataOut;
    } else if (flags.deviceDiagnostic) {
        protocol = protocolDeviceDiagnostic;
    }
    // OR keeps the extend bit set above: an extended DMA command gets 0x01 | 0x0C = 0x0D.
    cdb[1] = static_cast<uint8_t>(cdb[1] | protocol);

    uint8_t transfer = transferFromDevice;
    if (flags.dataOut) {
        transfer = transferToDevice;
    } else if (flags.dataNone) {
        transfer = 0;
    }
    // A read gives 0x0E | 0x20 = 0x2E, a command without data 0x20.
    cdb[2] = static_cast<uint8_t>(transfer | checkCondition);
    return cdb;
}

}  // namespace

std::unique_ptr<Command> createAtaPassThroughCommand(const ata::Command& ataCommand) {
    const ata::Flags& flags = ataCommand.getFlags();
    std::unique_ptr<Command> command;
    if (flags.dataIn) {
        command = std::make_unique<ReadCommand>(ataCommand.getName());
    } else if (flags.dataOut) {
        command = std::make_unique<WriteCommand>(ataCommand.getName());
    } else {
        command = std::make_unique<NonDataCommand>(ataCommand.getName());
    }
    command->getMutableCdb() = buildCdb(ataCommand);
    // For a command without data the block count stays at the 0 set by the Command constructor.
    if (flags.dataIn || flags.dataOut) {
        command->setTransferBlocks(ataCommand.getTransferBlocks());
    }
    return command;
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
