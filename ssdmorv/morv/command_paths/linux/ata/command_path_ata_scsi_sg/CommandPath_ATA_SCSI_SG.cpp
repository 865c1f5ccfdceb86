#include "morv/command_paths/linux/ata/command_path_ata_scsi_sg/CommandPath_ATA_SCSI_SG.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "morv/commands/ata/Command.h"
#include "morv/commands/scsi/AtaPassThrough.h"
#include "morv/core/CommandResult.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Strings.h"
#include "morv/protocol_results/protocol_result_ata/ProtocolResult.h"
#include "morv/protocol_results/protocol_result_scsi/Constants.h"
#include "morv/protocol_results/protocol_result_scsi/ProtocolResult.h"

namespace morv {
namespace command_paths {
namespace ata {
namespace scsi_sg {

const std::string commandPathName = "ata::scsi_sg";

namespace {

namespace constants = protocol_results::scsi::constants;

constexpr uint32_t ataUnit = 512;
constexpr uint8_t responseCodeMask = 0x7F;
// Fixed-format sense with this bit set in byte 0 carries the registers where
// the SAT standard puts them; without it, where older kernels put them.
constexpr uint8_t validBit = 0x80;
constexpr uint8_t firstDescriptorFormat = 0x72;
constexpr uint8_t responseCodeDeferredFixed = 0x71;
constexpr uint8_t responseCodeDeferredDescriptor = 0x73;
constexpr uint8_t senseKeyMask = 0x0F;
// The first sense byte past the registers of each layout.
constexpr uint32_t descriptorSenseEnd = 22;
constexpr uint32_t fixedSenseEnd = 20;
constexpr uint32_t satFixedSenseEnd = 12;

// Commands that move logical blocks of the medium: READ/WRITE SECTORS (and
// EXT, MULTIPLE, DMA, FUA, STREAM, FPDMA QUEUED forms), READ VERIFY SECTORS
// and the vendor's LBA-addressed DMA reads.
constexpr uint8_t logicalSectorCommands[] = {
    0x20, 0x21, 0x24, 0x25, 0x29, 0x2A, 0x2B, 0x30, 0x31, 0x34, 0x35, 0x39, 0x3A, 0x3B, 0x3D,
    0x40, 0x41, 0x42, 0x60, 0x61, 0x82, 0x83, 0xC4, 0xC5, 0xC8, 0xC9, 0xCA, 0xCB, 0xCE,
};

struct Decoded {
    commands::ata::TaskFile current;
    commands::ata::TaskFile previous;
    uint8_t senseKey = 0;
};

// Descriptor format: the ATA Status Return descriptor first, at byte 8.
Decoded decodeDescriptor(const uint8_t* sense) {
    Decoded decoded;
    decoded.senseKey = sense[1] & senseKeyMask;
    decoded.current.feature = sense[11];
    decoded.current.count = sense[13];
    decoded.current.lbaLow = sense[15];
    decoded.current.lbaMid = sense[17];
    decoded.current.lbaHigh = sense[19];
    decoded.current.device = sense[20];
    decoded.current.command = sense[21];
    if ((sense[10] & 0x01) != 0) {
        decoded.previous.count = sense[12];
        decoded.previous.lbaLow = sense[14];
        decoded.previous.lbaMid = sense[16];
        decoded.previous.lbaHigh = sense[18];
    }
    return decoded;
}

Decoded decodeFixed(const uint8_t* sense) {
    Decoded decoded;
    decoded.senseKey = sense[2] & senseKeyMask;
    if ((sense[0] & validBit) != 0) {
        decoded.current.feature = sense[3];
        decoded.current.command = sense[4];
        decoded.current.device = sense[5];
        decoded.current.count = sense[6];
        decoded.current.lbaLow = sense[9];
        decoded.current.lbaMid = sense[10];
        decoded.current.lbaHigh = sense[11];
    } else {
        decoded.current.feature = sense[8];
        decoded.current.command = sense[9];
        decoded.current.device = sense[10];
        decoded.current.count = sense[11];
        decoded.current.lbaLow = sense[17];
        decoded.current.lbaMid = sense[18];
        decoded.current.lbaHigh = sense[19];
    }
    return decoded;
}

}  // namespace

CommandPath::CommandPath(std::shared_ptr<core::Connection> connection)
    : common::CommandPath(connection, commandPathName),
      transport(std::make_unique<scsi::sg::CommandPath>(connection)) {}

CommandPath::~CommandPath() = default;

std::unique_ptr<core::CommandPath> CommandPath::clone() const { return core::clonePath(*this); }

bool CommandPath::countsLogicalSectors(uint8_t commandRegister) {
    return std::find(std::begin(logicalSectorCommands), std::end(logicalSectorCommands), commandRegister) !=
           std::end(logicalSectorCommands);
}

// One ATA command wrapped in ATA PASS-THROUGH and sent on the SCSI path; the
// registers come back in the sense data.
class CommandPath::PassThroughTransfer : public core::CommandPath::PathTransfer<CommandPath> {
public:
    PassThroughTransfer(CommandPath& path, const core::Command& command, const core::Payload& payload,
                        core::PropertyMap& properties)
        : PathTransfer(path, command, payload), properties(properties) {}

    // The SCSI path's record has the times of the call.
    Timing timing() const override { return Timing::byTransfer; }

    bool prepare(core::CommandResult& record) override {
        ataCommand = dynamic_cast<const commands::ata::Command*>(&command);
        if (command.getCommandSet() != commands::ata::commandSetName || ataCommand == nullptr) {
            MORV_LOG(error) << "A non-ATA command was sent.";
            record.setStatus(core::status::onlyAtaCommandsSupported());
            return false;
        }

        scsiCommand = commands::scsi::createAtaPassThroughCommand(*ataCommand);
        if (!scsiCommand) {
            MORV_LOG(error) << "Unable to convert ATA command into a SCSI command";
            record.setStatus(core::status::ataToScsiConversionFailed());
            return false;
        }

        const int64_t seconds = path.getTimeoutSeconds();
        path.transport->setTimeout(static_cast<uint32_t>(
            std::min<int64_t>(seconds, std::numeric_limits<uint32_t>::max())));

        // IDENTIFY, DOWNLOAD MICROCODE, the log, SMART and vendor page commands
        // count 512-byte units also on a drive with 4096-byte sectors; sizing
        // them by the sector size would send the drive other data than it asked
        // for.
        sectorSize = countsLogicalSectors(ataCommand->getCurrentTaskFile().command)
                         ? scsi::sg::CommandPath::readSectorSize(properties)
                         : ataUnit;
        return true;
    }

    core::Status submit() override {
        inner = path.transport->sendWithSectorSize(*scsiCommand, payload, sectorSize);
        return core::Status();
    }

    void decode(core::CommandResult& record) override {
        record.setStatus(decodeSense(record));
    }

private:
    core::Status decodeSense(core::CommandResult& record) {
        record.setCommand(command);
        record.setDuration(inner.getDuration());
        record.setInputPayload(payload);
        record.setOutputPayload(inner.getOutputPayload());
        record.setStartTime(inner.getStartTime());
        record.setEndTime(inner.getEndTime());

        const core::Status& innerStatus = inner.getStatus();
        if (innerStatus.getCategory() == 1 || innerStatus.getCategory() == 9) {
            // The transfer failed, or the drive answered with a SCSI status such
            // as BUSY: whatever sense bytes there are do not describe this command.
            return innerStatus;
        }
        if (innerStatus == core::status::invalidArguments()) {
            // Refused before anything was sent.
            return innerStatus;
        }

        const auto* scsiResult = dynamic_cast<const protocol_results::scsi::ProtocolResult*>(inner.getProtocolResult().get());
        if (scsiResult == nullptr) {
            MORV_LOG(error) << "No protocol result returned by " << scsi::sg::commandPathName;
            return core::status::noScsiProtocolResult();
        }
        // Only the bytes the driver wrote describe the command: a buffer of
        // zeros is no sense data, and a task file read from it would be made up.
        const core::Payload sense = scsiResult->getWrittenSense();
        if (sense.getSize() == 0 || sense.getData() == nullptr) {
            MORV_LOG(error) << "The call returned no sense data";
            return core::status::noSenseData();
        }

        const uint8_t* bytes = sense.getData();
        const uint8_t responseCode = bytes[0] & responseCodeMask;
        if (responseCode < constants::ResponseCode_CheckCondition || responseCode > responseCodeDeferredDescriptor) {
            MORV_LOG(error) << "Response code is 0x" << core::strings::toHexString(responseCode, 2)
                            << ": the returned bytes are no sense data";
            return core::status::noSenseData();
        }
        Decoded decoded;
        if (responseCode >= firstDescriptorFormat) {
            MORV_LOG(info) << "Response code is 0x" << core::strings::toHexString(responseCode, 2)
                           << " Assuming Descriptor Format Sense Data";
            if (sense.getSize() < descriptorSenseEnd || bytes[8] != constants::ATA_DescriptorCode ||
                bytes[9] != constants::ATA_AdditionalDescriptorLength) {
                MORV_LOG(error) << "Malformed sense data detected. Couldn't get valid sense data";
                return core::status::notEnoughSenseDataForReturnDescriptor();
            }
            decoded = decodeDescriptor(bytes);
        } else {
            MORV_LOG(info) << "Response code is 0x" << core::strings::toHexString(responseCode, 2)
                           << " . Assuming Fixed Format Sense Data";
            const uint32_t needed = (bytes[0] & validBit) != 0 ? satFixedSenseEnd : fixedSenseEnd;
            if (sense.getSize() < needed) {
                MORV_LOG(error) << "Malformed sense data detected. Couldn't get valid sense data";
                return core::status::notEnoughSenseDataForReturnDescriptor();
            }
            decoded = decodeFixed(bytes);
            if (ataCommand->getFlags().extended != 0) {
                MORV_LOG(warning) << "Command was extended, though returned Fixed Sense data, so the driver returned "
                                     "no previous task file data.";
            }
        }

        protocol_results::ata::ProtocolResult ataResult;
        ataResult.setCurrentTaskFile(decoded.current);
        ataResult.setPreviousTaskFile(decoded.previous);
        record.setProtocolResult(ataResult);
        MORV_LOG(debug) << ataResult.toString();

        core::Status status = ataResult.checkErrorResult();
        if (status == core::status::completedSuccessfully()) {
            if (decoded.senseKey > constants::SenseKey_RecoveredError) {
                MORV_LOG(error) << "SCSI sense reported an error when translating (though the ATA task file was "
                                   "fine..) Something is wrong.";
                status = core::status::scsiCommandReportedProblem();
            } else if (responseCode == responseCodeDeferredFixed || responseCode == responseCodeDeferredDescriptor) {
                // The drive reports a failure of an earlier command here.
                MORV_LOG(error) << "Sense data reports a deferred error.";
                status = core::status::scsiCommandReportedProblem();
            }
        }
        return status;
    }

    core::PropertyMap& properties;
    const commands::ata::Command* ataCommand = nullptr;
    std::unique_ptr<commands::scsi::Command> scsiCommand;
    uint32_t sectorSize = ataUnit;
    core::CommandResult inner;
};

core::CommandResult CommandPath::sendCommand(const core::Command& command, const core::Payload& payload,
                                             core::PropertyMap& properties) {
    PassThroughTransfer transfer(*this, command, payload, properties);
    return send(command, transfer);
}

}  // namespace scsi_sg
}  // namespace ata
}  // namespace command_paths
}  // namespace morv
