/*
 * Sends SCSI commands through the Linux SG_IO ioctl and judges the outcome at three levels: the
 * call, the transport and the SCSI status with its sense data. sendCommand() looks up the sector
 * size and passes it to sendWithSectorSize(), which runs an SgTransfer through the inherited
 * send(). prepare() checks the command and fills the header, submit() makes the call and rejects
 * transport failures, and decode() interprets the SCSI answer. They share the header, data and
 * sense buffers, so decode() makes sense only after a successful submit(). test() sends REQUEST
 * SENSE the same way.
 */
#include "morv/command_paths/linux/scsi/command_path_scsi_sg/CommandPath_SCSI_SG.h"

#include <scsi/sg.h>

#include <cerrno>
#include <cstring>

#include "morv/commands/scsi/Command.h"
#include "morv/commands/scsi/RequestSense.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/CommandResult.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/Strings.h"
#include "morv/protocol_results/protocol_result_scsi/Constants.h"
#include "morv/protocol_results/protocol_result_scsi/ProtocolResult.h"
#include "morv/protocol_results/protocol_result_scsi/SenseData.h"

namespace morv {
namespace command_paths {
namespace scsi {
namespace sg {

const std::string commandPathName = "scsi::sg";

namespace {

namespace constants = protocol_results::scsi::constants;

// The header goes to the kernel as raw memory, so a build whose layout differs, such as a 32-bit
// one with shorter pointers, stops here instead of failing at run time.
static_assert(sizeof(sg_io_hdr_t) == 88, "sg_io_hdr is 88 bytes on this platform");
static_assert(SG_IO == 0x2285, "SG_IO request code");

constexpr uint32_t defaultSectorSize = 512;
// The additional sense code that NO SENSE carries when a drive reports a
// problem it has not otherwise classified.
constexpr uint8_t additionalSenseCodeNoSenseProblem = 0x06;
// Host adapter and driver verdicts (driver_status low nibble).
constexpr unsigned hostTimeOut = 0x03;
constexpr unsigned driverTimeOut = 0x06;
// Says that sense data is present, which is no transport failure; submit() lets it through so that
// decode() can read the sense.
constexpr unsigned driverSense = 0x08;
// The upper nibble carries no verdict of its own and is dropped: 0x28 becomes 0x08.
constexpr unsigned driverStatusMask = 0x0F;
// Sense data decodes only from 14 bytes on.
constexpr uint32_t smallestSenseData = 14;
// masked_status is the SCSI status shifted right by one.
constexpr unsigned maskedCheckCondition = 0x01;

std::string hexByte(unsigned value) { return "0x" + core::strings::toHexString(static_cast<uint32_t>(value), 2); }

// The flags are tested in order, so data-in wins if several are set. With none set the result is
// 0, which is none of the SG_DXFER constants, as those are negative.
int directionOf(const commands::scsi::Flags& flags) {
    if (flags.dataIn != 0) {
        return SG_DXFER_FROM_DEV;
    }
    if (flags.dataOut != 0) {
        return SG_DXFER_TO_DEV;
    }
    if (flags.dataNone != 0) {
        return SG_DXFER_NONE;
    }
    return 0;
}

// The status of a command that came back CHECK CONDITION, from the sense
// bytes the target actually returned. CHECK CONDITION says the command did
// not complete as asked; only sense data that says otherwise (no sense,
// recovered error) makes it a success.
core::Status checkConditionStatus(const core::Payload& written) {
    protocol_results::scsi::SenseData senseData(written);
    const uint8_t responseCode = senseData.getResponseCode();
    const uint8_t senseKey = senseData.getSenseKey();
    const uint8_t additionalSenseCode = senseData.getAdditionalSenseCode();
    // Failure is the starting assumption, and only the two sense keys below can lift it. A new
    // case that forgets to set the flag therefore reports an error rather than a false success.
    bool problem = true;
    if (written.getSize() == 0) {
        MORV_LOG(error) << "CHECK CONDITION without sense data.";
    } else if (responseCode == constants::ResponseCode_CheckCondition ||
               responseCode == constants::ResponseCode_CheckConditionError) {
        switch (senseKey) {
        case constants::SenseKey_NoSense:
            // NO SENSE counts as success unless the additional code is 0x06, the one value treated
            // as an unclassified problem.
            problem = additionalSenseCode == additionalSenseCodeNoSenseProblem;
            break;
        case constants::SenseKey_RecoveredError:
            // The target finished the command after some recovery action, so the data is valid.
            problem = false;
            break;
        default:
            // ABORTED COMMAND included, whatever its additional sense code:
            // the target did not complete the command.
            break;
        }
    }
    // Deferred errors (71h, 73h) and response codes that are no sense data
    // at all stay failures.
    if (!problem) {
        return core::Status();
    }
    MORV_LOG(error) << "Sense error. Response Code = " << static_cast<unsigned>(responseCode)
                    << ". Sense Key = " << static_cast<unsigned>(senseKey) << ".";
    return core::status::scsiCommandReportedProblem();
}

}  // namespace

CommandPath::CommandPath(std::shared_ptr<core::Connection> connection)
    : core::CommandPath(std::move(connection), commandPathName) {}

CommandPath::~CommandPath() = default;

std::unique_ptr<core::CommandPath> CommandPath::clone() const { return core::clonePath(*this); }

// Only the base part needs copying, because the sector size belongs to each transfer and not to
// the path.
void CommandPath::copyFrom(const CommandPath& other) {
    core::CommandPath::copyFrom(static_cast<const core::CommandPath&>(other));
}

uint32_t CommandPath::readSectorSize(const core::PropertyMap& properties) {
    auto found = core::findProperty(properties, "SectorSize");
    if (found == properties.end()) {
        return defaultSectorSize;
    }
    const core::Payload& value = found->second.getValue();
    uint32_t size = value.getSize() < 4 ? value.getSize() : 4;
    uint32_t result = 0;
    for (uint32_t i = 0; i < size; ++i) {
        // Byte i is shifted by 8 * i, so the bytes 00 02 give 0x0200 = 512 and 00 10 give 4096.
        // The cap of four bytes keeps the shift below 32.
        result |= static_cast<uint32_t>(value.getData()[i]) << (8 * i);
    }
    return result == 0 ? defaultSectorSize : result;
}

core::CommandResult CommandPath::sendCommand(const core::Command& command, const core::Payload& payload,
                                             core::PropertyMap& properties) {
    return sendWithSectorSize(command, payload, readSectorSize(properties));
}

// One SCSI command as an SG_IO request.
class CommandPath::SgTransfer : public core::CommandPath::PathTransfer<CommandPath> {
public:
    // A zero size from a direct caller of sendWithSectorSize() is replaced by 512; otherwise a
    // command with a block count would come out with no data at all.
    SgTransfer(CommandPath& path, const core::Command& command, const core::Payload& payload, uint32_t sectorSize)
        : PathTransfer(path, command, payload), sectorSize(sectorSize == 0 ? defaultSectorSize : sectorSize) {}

    // A foreign command is refused before anything about it is recorded here. An oversized one is
    // refused later, with the command and its input already in the record.
    bool prepare(core::CommandResult& record) override {
        scsiCommand = dynamic_cast<const commands::scsi::Command*>(&command);
        if (command.getCommandSet() != commands::scsi::commandSetName || scsiCommand == nullptr) {
            MORV_LOG(error) << "A non-SCSI command was sent.";
            record.setStatus(core::status::onlyScsiCommandsSupported());
            return false;
        }
        record.setCommand(command);
        record.setInputPayload(payload);

        // Worked out in 64 bits: a length that the request's 32-bit field cannot
        // hold is refused, never cut down to some other transfer.
        uint64_t length = 0;
        // A block count takes precedence, and the byte count is used only when there are no
        // blocks. Eight blocks of 512 bytes give 4096.
        if (scsiCommand->getTransferBlocks() != 0) {
            length = static_cast<uint64_t>(scsiCommand->getTransferBlocks()) * sectorSize;
        } else {
            length = scsiCommand->getTransferBytes();
        }
        // For example, 0x800000 blocks of 512 bytes are 0x100000000 bytes, one more than the field
        // can hold; cut to 32 bits that would be a transfer of 0.
        if (length > largestTransfer) {
            MORV_LOG(warning) << "The SCSI command wants to send more than 0xFFFFFFFF bytes of data. Refusing it.";
            record.setStatus(core::status::invalidArguments());
            return false;
        }
        const uint32_t transferLength = static_cast<uint32_t>(length);
        data = transferLength == 0 ? core::Payload() : core::Payload(transferLength);
        copyDataOut(data, payload);

        const core::Payload& cdb = scsiCommand->getCdb();
        // Clearing first leaves every field not set below at zero, including the status fields
        // that the driver fills in.
        std::memset(&header, 0, sizeof header);
        // The SG_IO interface requires this letter as the mark of its version 3 header.
        header.interface_id = 'S';
        header.dxfer_direction = directionOf(scsiCommand->getFlags());
        header.cmd_len = static_cast<unsigned char>(cdb.getSize());
        // Limits the driver to the size of the sense buffer allocated with this object; the two
        // must change together.
        header.mx_sb_len = static_cast<unsigned char>(senseBufferSize);
        header.dxfer_len = transferLength;
        header.dxferp = transferLength == 0 ? nullptr : data.getData();
        // The header borrows the command bytes from the caller's command, so that command must
        // stay alive and unchanged until the ioctl returns.
        header.cmdp = cdb.getData();
        header.sbp = sense.getData();
        header.timeout = path.getTimeoutMilliseconds();
        return true;
    }

    // Passes two checks, first the call itself and then the adapter and driver verdicts. The SCSI
    // status is left to decode().
    core::Status submit() override {
        int errorNumber = 0;
        const int returned =
            connections::path::Connection::systemIoctl(path.getConnection().get(), SG_IO, &header, errorNumber);
        if (returned != 0) {
            return callFailed(errorNumber);
        }
        // The host adapter or the driver may fail the transfer (a time-out, a
        // reset, a lost link) while the ioctl itself succeeds; the SCSI status
        // is then meaningless.
        const unsigned driverStatus = header.driver_status & driverStatusMask;
        // A driver status of 0x08 with host status 0 goes on to decode(). A driver status of 0x26
        // is masked to 0x06 and ends here as a time-out.
        if (header.host_status != 0 || (driverStatus != 0 && driverStatus != driverSense)) {
            const bool timedOut = header.host_status == hostTimeOut || driverStatus == driverTimeOut;
            MORV_LOG(error) << "SG_IO transport error: host_status=" << hexByte(header.host_status)
                            << ", driver_status=" << hexByte(header.driver_status);
            // Transport failures take the form of system errors: ETIMEDOUT when either side
            // reports a time-out, EIO for the rest.
            return core::systemError(timedOut ? ETIMEDOUT : EIO);
        }
        return core::Status();
    }

    void decode(core::CommandResult& record) override {
        record.setOutputPayload(data);
        protocol_results::scsi::ProtocolResult protocolResult;
        // The driver reports how many sense bytes it wrote. Passing that count along keeps the
        // unused rest of the buffer from being read as sense data.
        protocolResult.setSenseBuffer(sense, header.sb_len_wr);
        record.setProtocolResult(protocolResult);
        MORV_LOG(debug) << protocolResult.toString();

        core::Status status;
        const unsigned maskedStatus = header.masked_status;
        // A status of 02h shifted right gives 1, CHECK CONDITION, and the sense data decides.
        // Other nonzero statuses are failures without a look at the sense: BUSY, 08h, arrives as
        // 4. Zero keeps the default status.
        if (maskedStatus == maskedCheckCondition) {
            status = checkConditionStatus(protocolResult.getWrittenSense());
        } else if (maskedStatus >= 2) {
            MORV_LOG(error) << "IOCTL structure masked status = " << maskedStatus;
            status = core::Status(9, static_cast<int>(maskedStatus), "Driver reported an error in the masked status.");
        }
        if (status == core::status::completedSuccessfully()) {
            MORV_LOG(debug) << "No error detected when sending command";
        }
        record.setStatus(status);
    }

private:
    const uint32_t sectorSize;
    // Set by prepare() and not owned; null before that.
    const commands::scsi::Command* scsiCommand = nullptr;
    core::Payload data;
    core::Payload sense{senseBufferSize};
    // Input and output at once: prepare() fills it, the driver writes its verdicts into it, and
    // submit() and decode() read them.
    sg_io_hdr_t header{};
};

core::CommandResult CommandPath::sendWithSectorSize(const core::Command& command, const core::Payload& payload,
                                                    uint32_t sectorSize) {
    // The transfer owns the data and sense buffers that the header points to, so it has to live
    // until send() returns.
    SgTransfer transfer(*this, command, payload, sectorSize);
    return send(command, transfer);
}

// Here the sense data is the command's ordinary output and not the sense buffer of a failed
// command. Success of the command alone is not enough: the output must also hold at least 14 bytes
// that decode to an acceptable sense.
bool CommandPath::test(core::PropertyMap& properties) {
    MORV_TRACE_SCOPE();
    commands::scsi::RequestSense requestSense;
    core::CommandResult record = sendCommand(requestSense, core::Payload(), properties);
    bool answer = false;
    if (record.getProtocolResult() && record.getStatus() == core::status::completedSuccessfully()) {
        const core::Payload& output = record.getOutputPayload();
        if (output.getSize() >= smallestSenseData) {
            protocol_results::scsi::SenseData senseData(output);
            MORV_LOG(debug) << "Sense data found in output buffer: " << senseData.toString();
            const uint8_t responseCode = senseData.getResponseCode();
            const uint8_t senseKey = senseData.getSenseKey();
            // The response code is checked as well as the key, because a key of zero in a buffer
            // without a current response code proves nothing.
            answer = (responseCode == constants::ResponseCode_CheckCondition ||
                      responseCode == constants::ResponseCode_CheckConditionError) &&
                     (senseKey == constants::SenseKey_NoSense || senseKey == constants::SenseKey_RecoveredError);
        }
    }
    MORV_LOG(debug) << "Test result: " << core::strings::boolToString(answer);
    return answer;
}

}  // namespace sg
}  // namespace scsi
}  // namespace command_paths
}  // namespace morv
