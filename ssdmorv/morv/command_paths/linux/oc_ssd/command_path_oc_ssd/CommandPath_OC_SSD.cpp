/*
 * Sends Open-Channel SSD commands to the driver and turns its answers into NVMe results.
 * sendCommand() wraps a command in a VioTransfer and hands that to the inherited send(). Within
 * the transfer, prepare() checks the command, sizes the buffers and fills the request, submit()
 * issues the ioctl, and decode() builds the completion and the status. The three share the
 * transfer's fields and depend on that order: submit() dereferences the command pointer that
 * prepare() sets, and decode() reads the value that submit() got back. test() takes the same route
 * with a Geometry command.
 */
#include "morv/command_paths/linux/oc_ssd/command_path_oc_ssd/CommandPath_OC_SSD.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "morv/command_paths/linux/oc_ssd/command_path_oc_ssd/NvmPassthruVio.h"
#include "morv/commands/oc_ssd/Command.h"
#include "morv/commands/oc_ssd/Geometry.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/CommandResult.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/Strings.h"
#include "morv/protocol_results/protocol_result_nvme/Completion.h"
#include "morv/protocol_results/protocol_result_nvme/ProtocolResult.h"

namespace morv {
namespace command_paths {
namespace oc_ssd {

const std::string commandPathName = "oc_ssd";

namespace {

constexpr uint32_t defaultSectorSize = 512;

// Assembles up to four bytes of the property, lowest byte first: 00 10 00 00 gives 0x1000, that is
// 4096. A missing, empty or zero value becomes 512, so the product with a block count is zero only
// when the count is.
uint32_t readSectorSize(const core::PropertyMap& properties) {
    auto found = core::findProperty(properties, "SectorSize");
    if (found == properties.end()) {
        return defaultSectorSize;
    }
    const core::Payload& value = found->second.getValue();
    uint32_t size = value.getSize() < 4 ? value.getSize() : 4;
    uint32_t result = 0;
    for (uint32_t i = 0; i < size; ++i) {
        result |= static_cast<uint32_t>(value.getData()[i]) << (8 * i);
    }
    return result == 0 ? defaultSectorSize : result;
}

// Logs the reason and returns the status, but does not touch the record; the caller has to store
// the status and return false itself. The text gets a second sentence appended, so it must be a
// full sentence.
core::Status refuse(const std::string& why) {
    MORV_LOG(error) << why << " Refusing it.";
    return core::status::invalidArguments();
}

}  // namespace

CommandPath::CommandPath(std::shared_ptr<core::Connection> connection)
    : core::CommandPath(std::move(connection), commandPathName) {}

CommandPath::~CommandPath() = default;

std::unique_ptr<core::CommandPath> CommandPath::clone() const { return core::clonePath(*this); }

// The class has no data members of its own, so copying the base part is enough. A field added here
// later must be copied here too.
void CommandPath::copyFrom(const CommandPath& other) {
    core::CommandPath::copyFrom(static_cast<const core::CommandPath&>(other));
}

// One Open-Channel command as a vector pass-through request.
class CommandPath::VioTransfer : public core::CommandPath::PathTransfer<CommandPath> {
public:
    VioTransfer(CommandPath& path, const core::Command& command, const core::Payload& payload,
                core::PropertyMap& properties)
        : PathTransfer(path, command, payload), properties(properties) {}

    Timing timing() const override { return Timing::aroundEveryCall; }

    // Each refusal stores a status in the record before returning false. The command and its input
    // are recorded first, so a refused command can still be identified from its result.
    bool prepare(core::CommandResult& record) override {
        record.setCommand(command);
        record.setInputPayload(payload);
        ocCommand = dynamic_cast<const commands::oc_ssd::Command*>(&command);
        // Both tests are needed: the set name is only text, while the cast proves that the object
        // has the metadata and address accessors used below.
        if (command.getCommandSet() != commands::oc_ssd::commandSetName || ocCommand == nullptr) {
            MORV_LOG(error) << "A non-Open-Channel SSD command was sent.";
            record.setStatus(core::status::unsupportedCommand());
            return false;
        }

        const commands::nvme::Flags& flags = ocCommand->getFlags();
        const commands::nvme::SubmissionEntry& entry = ocCommand->getNvmeCmd();
        const bool sendsData = flags.dataOut != 0 || flags.dataBi != 0;

        // Worked out in 64 bits: a size the request's 32-bit fields cannot hold
        // is refused, never cut down to another transfer.
        uint64_t length = static_cast<uint64_t>(ocCommand->getTransferBlocks()) * readSectorSize(properties);
        // A command without a block count, or with a count of zero, gives its size in bytes
        // instead.
        if (length == 0) {
            length = ocCommand->getTransferBytes();
        }
        // Kept alive until the ioctl returns: the driver reads and writes them.
        metadata = ocCommand->getMetadata();
        addresses = ocCommand->getLbaList();
        // The low half of dword 12 is a zero-based address count: 0 names one address, 7 names
        // eight.
        const uint16_t nppas = static_cast<uint16_t>(commands::nvme::readDword(entry, 12) & 0xFFFF);

        // With 4096-byte sectors, 0x100000 blocks make 0x100000000 bytes, which 32-bit arithmetic
        // would have wrapped to 0.
        if (length > largestTransfer) {
            record.setStatus(refuse("The Open-Channel command wants to move more than 0xFFFFFFFF bytes of data."));
            return false;
        }
        const uint32_t dataSize = static_cast<uint32_t>(length);
        if (sendsData && payload.getSize() > dataSize) {
            record.setStatus(refuse("The input payload is larger than the data buffer."));
            return false;
        }
        // With a count field of 7 the list needs 7 + 1 = 8 entries. A field of 0 is exempt because
        // its single address travels inside the request and no list is read.
        if (nppas != 0 && addresses.size() < static_cast<size_t>(nppas) + 1) {
            // The driver would read past the end of the list.
            record.setStatus(refuse("The address list holds " + std::to_string(addresses.size()) +
                                    " addresses, fewer than the command names."));
            return false;
        }

        // The buffer has the full length announced to the driver, even when the input payload is
        // shorter, so the driver stays within it.
        data = core::Payload(dataSize);
        if (sendsData) {
            copyDataOut(data, payload);
        }

        std::memset(&request, 0, sizeof request);
        // The submission entry lies over the start of the request and brings the opcode,
        // namespace, address count and remaining command dwords into place. It has to be copied
        // before the assignments below, which replace the pointer and length fields in the middle;
        // copied later, it would overwrite them.
        std::memcpy(&request, entry.data(), entry.size());
        request.metadata = reinterpret_cast<uint64_t>(metadata.getData());
        request.metadata_len = metadata.getSize();
        request.addr = reinterpret_cast<uint64_t>(data.getData());
        request.data_len = dataSize;
        // The field has two meanings. For several addresses it points to the list; for one address
        // it holds the address itself, so passing a pointer there would make the driver take the
        // pointer's value as a physical address.
        if (nppas != 0) {
            request.ppa_list = reinterpret_cast<uint64_t>(addresses.data());
        } else if (!addresses.empty()) {
            request.ppa_list = addresses.front();
        } else {
            request.ppa_list = 0;
        }
        request.timeout_ms = path.getTimeoutMilliseconds();
        MORV_LOG(debug) << "pVio->data_len:     " << request.data_len;
        MORV_LOG(debug) << "pVio->metadata_len: " << request.metadata_len;
        MORV_LOG(debug) << "pVio->timeout_ms:   " << request.timeout_ms;
        return true;
    }

    // Only a negative return counts as a failed call. A positive one is an NVMe status from a
    // command that did reach the device, so it passes as success here and is judged in decode().
    core::Status submit() override {
        unsigned long requestCode;
        if (ocCommand->getFlags().admin != 0) {
            MORV_LOG(debug) << "Calling ioctl (NVME_NVM_IOCTL_ADMIN_VIO)";
            requestCode = NVME_NVM_IOCTL_ADMIN_VIO;
        } else {
            MORV_LOG(debug) << "Calling ioctl (NVME_NVM_IOCTL_IO_VIO)";
            requestCode = NVME_NVM_IOCTL_IO_VIO;
        }
        int errorNumber = 0;
        returned = connections::path::Connection::systemIoctl(path.getConnection().get(), requestCode, &request,
                                                              errorNumber);
        if (returned < 0) {
            return callFailed(errorNumber);
        }
        return core::Status();
    }

    // Runs on the request as the driver left it. The data buffer is handed out only for commands
    // that read, so the output of a pure write is not set here.
    void decode(core::CommandResult& record) override {
        const commands::nvme::Flags& flags = ocCommand->getFlags();
        if (flags.dataIn != 0 || flags.dataBi != 0) {
            record.setOutputPayload(data);
        }
        // The ioctl's return value supplies the completion's status and the request's result field
        // its command-specific value. A 16-byte style queue entry is then rebuilt from them, so
        // callers see the same form of result as from other NVMe paths.
        const auto completion =
            protocol_results::nvme::Completion::fromPassThrough(request.result, static_cast<uint32_t>(returned));
        core::Payload entry(protocol_results::nvme::Completion::entrySize);
        completion.toEntry(entry.getData());
        protocol_results::nvme::ProtocolResult result;
        result.setCompletionQueueEntry(entry);
        record.setProtocolResult(result);
        MORV_LOG(debug) << result.toString();

        if (!completion.succeeded()) {
            MORV_LOG(error) << "Status reported an issue";
            record.setStatus(core::status::nvmeCommandReportedProblem());
        } else {
            MORV_LOG(debug) << "No error detected when sending command";
        }
    }

private:
    core::PropertyMap& properties;
    // Null until prepare() has accepted the command. It points to the caller's object, which must
    // outlive the transfer.
    const commands::oc_ssd::Command* ocCommand = nullptr;
    core::Payload metadata;
    std::vector<uint64_t> addresses;
    core::Payload data;
    // Passed to the driver by address and updated in place, so it must stay unchanged between the
    // ioctl and decode().
    nvm_passthru_vio request{};
    int returned = 0;
};

core::CommandResult CommandPath::sendCommand(const core::Command& command, const core::Payload& payload,
                                             core::PropertyMap& properties) {
    // The transfer owns the buffers whose addresses the request carries; as a local it outlives
    // the whole send() call.
    VioTransfer transfer(*this, command, payload, properties);
    return send(command, transfer);
}

// Any refusal, failed call or NVMe error makes the answer false, since each leaves a status other
// than success.
bool CommandPath::test(core::PropertyMap& properties) {
    MORV_TRACE_SCOPE();
    commands::oc_ssd::Geometry geometry;
    core::CommandResult record = sendCommand(geometry, core::Payload(), properties);
    const bool answer = record.getStatus() == core::status::completedSuccessfully();
    MORV_LOG(debug) << "Test result: " << core::strings::boolToString(answer);
    return answer;
}

}  // namespace oc_ssd
}  // namespace command_paths
}  // namespace morv
