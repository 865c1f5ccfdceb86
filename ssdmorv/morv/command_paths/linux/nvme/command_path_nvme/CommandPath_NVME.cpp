/*
 * Sends NVMe commands to the Linux driver as pass-through ioctls and rebuilds a completion entry
 * from what the driver returns. sendCommand picks one of two transfers by command set,
 * NvmeTransfer or the bare-code DriverTransfer, and gives it to the inherited send; prepare fills
 * the request, submit makes the call and decode writes the record from the fields submit left. An
 * Asynchronous Event Request leaves in prepare for the path's engine and later returns through
 * sendCommand as an ordinary command. test settles use64Ioctls, which each NVMe command reads to
 * choose between the 64-bit and the 32-bit request.
 */
#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"

#include <sys/ioctl.h>
#include <linux/nvme_ioctl.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "morv/command_paths/linux/nvme/command_path_nvme/AsyncEngine_AER.h"
#include "morv/commands/linux_nvme_driver/Command.h"
#include "morv/commands/nvme/AsynchronousEventRequest.h"
#include "morv/commands/nvme/Command.h"
#include "morv/commands/nvme/Identify.h"
#include "morv/commands/nvme/Read.h"
#include "morv/commands/nvme/Write.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/AsyncEngineCommand.h"
#include "morv/core/CommandResult.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/Strings.h"
#include "morv/protocol_results/protocol_result_driver/ProtocolResult.h"
#include "morv/protocol_results/protocol_result_nvme/Completion.h"
#include "morv/protocol_results/protocol_result_nvme/ProtocolResult.h"

namespace morv {
namespace command_paths {
namespace nvme {

const std::string commandPathName = "nvme";

namespace {

// The kernel's 64-bit-result request; the older request is its first 72
// bytes, with the 32-bit result where this one has a reserved word.
static_assert(sizeof(struct nvme_passthru_cmd64) == 80, "nvme_passthru_cmd64 is 80 bytes");
static_assert(sizeof(struct nvme_passthru_cmd) == 72, "nvme_passthru_cmd is 72 bytes");
static_assert(offsetof(struct nvme_passthru_cmd64, addr) == 24, "addr at 24");
static_assert(offsetof(struct nvme_passthru_cmd64, data_len) == 36, "data_len at 36");
static_assert(offsetof(struct nvme_passthru_cmd64, timeout_ms) == 64, "timeout_ms at 64");
// decode fetches the 32-bit result by this offset, so a different layout must stop the build and
// not yield a wrong result.
static_assert(offsetof(struct nvme_passthru_cmd, result) == 68, "32-bit result at 68");
static_assert(offsetof(struct nvme_passthru_cmd64, result) == 72, "64-bit result at 72");

// The upper half of a request code holds the direction and the size of the structure: 0x50 is 80
// and 0x48 is 72, the two sizes asserted above. A code must therefore be paired with the layout it
// names.
constexpr unsigned long adminCommand64 = 0xC0504E47UL;
constexpr unsigned long adminCommand = 0xC0484E41UL;
constexpr unsigned long ioCommand64 = 0xC0504E48UL;
constexpr unsigned long ioCommand = 0xC0484E43UL;
static_assert(adminCommand64 == NVME_IOCTL_ADMIN64_CMD, "request codes match the kernel's");
static_assert(adminCommand == NVME_IOCTL_ADMIN_CMD, "request codes match the kernel's");
static_assert(ioCommand64 == NVME_IOCTL_IO64_CMD, "request codes match the kernel's");
static_assert(ioCommand == NVME_IOCTL_IO_CMD, "request codes match the kernel's");

// Used when the attribute map has no sector size or a zero one, so that a block count still gives
// a length.
constexpr uint32_t defaultSectorSize = 512;
// Data buffers handed to the driver start on a page boundary.
constexpr uintptr_t transferAlignment = 4096;
// PRACT: the controller inserts or strips the protection information.
constexpr uint32_t practBit = 1u << 29;
// Direction and size of an ioctl request code; driver requests carry neither.
constexpr uint32_t requestArgumentBits = 0xFFFF0000u;

boost::posix_time::ptime now() { return boost::posix_time::microsec_clock::local_time(); }

// The name is taken from a command object on the first call and then kept. Sender threads may
// arrive here together; the language guarantees that a local static is initialised once.
const std::string& asynchronousEventRequestName() {
    static const std::string name = commands::nvme::AsynchronousEventRequest().getName();
    return name;
}

const std::string& readName() {
    static const std::string name = commands::nvme::Read().getName();
    return name;
}

const std::string& writeName() {
    static const std::string name = commands::nvme::Write().getName();
    return name;
}

// The descriptor and ioctl function of the path's connection. A connection
// without a descriptor (none, closed, or 0, which is standard input) is never
// handed to an ioctl: the call fails as the system would on a bad descriptor.
int callIoctl(const std::shared_ptr<core::Connection>& connection, unsigned long request, void* argument,
              uint32_t timeoutMilliseconds) {
    const int descriptor = connections::path::Connection::descriptorOf(connection.get());
    if (descriptor < 0) {
        // submit reads errno after a negative return, so it has to be set here, where no system
        // call sets it.
        errno = EBADF;
        return -1;
    }
    auto* node = static_cast<connections::path::Connection*>(connection.get());
    // NvmeTransfer also writes the time-out into its request, but a driver request passes a null
    // argument, so the node is the only place that learns its time-out.
    node->setRequestTimeout(timeoutMilliseconds);
    connections::path::IoctlFunction function = node->getIoctlFunction();
    return function(descriptor, request, argument);
}

// The default case stands for ioCommand alone, since prepare chooses among these four codes.
const char* requestName(unsigned long request) {
    switch (request) {
    case adminCommand64:
        return "NVME_IOCTL_ADMIN64_CMD";
    case adminCommand:
        return "NVME_IOCTL_ADMIN_CMD";
    case ioCommand64:
        return "NVME_IOCTL_IO64_CMD";
    default:
        return "NVME_IOCTL_IO_CMD";
    }
}

}  // namespace

CommandPath::CommandPath(std::shared_ptr<core::Connection> connection)
    : CommandPath(std::move(connection), commandPathName) {}

CommandPath::CommandPath(std::shared_ptr<core::Connection> connection, const std::string& name)
    : core::CommandPath(std::move(connection), name) {}

CommandPath::~CommandPath() {
    // Queued requests are sent through this object on the engine's threads.
    stopAsyncEngine();
}

std::unique_ptr<core::CommandPath> CommandPath::clone() const { return core::clonePath(*this); }

// The request form found by test goes along, so the copy need not probe the device again.
void CommandPath::copyFrom(const CommandPath& other) {
    use64Ioctls = other.use64Ioctls;
    core::CommandPath::copyFrom(static_cast<const core::CommandPath&>(other));
}

bool CommandPath::getUse64Ioctls() const { return use64Ioctls; }

// Reads a little-endian number from the first four bytes of the value at most: the bytes 08 10
// give 0x1008, which is 4104. A missing or empty attribute gives 0, so callers cannot tell it from
// a stored zero.
uint32_t CommandPath::readDeviceProperty32(const core::PropertyMap& properties, const core::Property& definition) {
    auto found = core::findProperty(properties, definition.getKey());
    if (found == properties.end()) {
        return 0;
    }
    const core::Payload& value = found->second.getValue();
    uint32_t result = 0;
    uint32_t size = value.getSize();
    if (size > 4) {
        size = 4;
    }
    for (uint32_t i = 0; i < size; ++i) {
        result |= static_cast<uint32_t>(value.getData()[i]) << (8 * i);
    }
    return result;
}

// One NVMe command as a pass-through request to the controller or namespace.
class CommandPath::NvmeTransfer : public core::CommandPath::PathTransfer<CommandPath> {
public:
    NvmeTransfer(CommandPath& path, const core::Command& command, const core::Payload& payload,
                 core::PropertyMap& properties)
        : PathTransfer(path, command, payload), properties(properties) {}

    // True means the request is complete and may be submitted. On false the record already holds
    // its status: a refusal, or the whole record made by queueAsynchronousEvent.
    bool prepare(core::CommandResult& record) override {
        // The cast gives null for a command of another class, even one that carries the right set
        // name; the steps that follow depend on this pointer.
        nvmeCommand = dynamic_cast<const commands::nvme::Command*>(&command);
        if (command.getCommandSet() != commands::nvme::commandSetName || nvmeCommand == nullptr) {
            MORV_LOG(error) << "A non-NVMe command was sent.";
            record.setStatus(core::status::onlyNvmeCommandsSupported());
            return false;
        }

        uint32_t sectorSize = readDeviceProperty32(properties, core::attributes::SectorSize());
        if (sectorSize == 0) {
            sectorSize = defaultSectorSize;
        }

        const commands::nvme::Flags& flags = nvmeCommand->getFlags();
        // Both the flag and the name must match. Another NVMe command with the asynchronous flag
        // is sent synchronously by the code below.
        if (flags.asynchronous != 0 && command.getName() == asynchronousEventRequestName()) {
            record = path.queueAsynchronousEvent(command, properties);
            return false;
        }

        record.setCommand(command);
        record.setInputPayload(payload);

        // Worked out in 64 bits: a length that does not fit the request's 32-bit
        // field is refused, never cut down to a smaller transfer.
        const uint64_t blocks = nvmeCommand->getTransferBlocks();
        uint64_t length = 0;
        // A block count takes precedence over a byte count: 8 blocks of 512 bytes make 4096. With
        // neither, the length stays 0 and the command moves no data.
        if (blocks != 0) {
            length = blocks * sectorSize;
        } else if (nvmeCommand->getTransferBytes() != 0) {
            length = nvmeCommand->getTransferBytes();
        }

        const commands::nvme::SubmissionEntry& entry = nvmeCommand->getNvmeCmd();
        const std::string name = command.getName();
        // A sector size that differs from the data size counts the metadata in. With 520-byte
        // sectors, 512 of them data, 8 blocks start at 4160 bytes; taking off 8 * 8 = 64 leaves
        // the 4096 that cross to the host. Where the two sizes are equal, the length holds data
        // only and must not shrink.
        if ((name == writeName() || name == readName()) &&
            readDeviceProperty32(properties, core::attributes::MetadataSize()) == 8 &&
            sectorSize != readDeviceProperty32(properties, core::attributes::SectorDataSize()) &&
            (commands::nvme::readDword(entry, 12) & practBit) != 0) {
            // The controller adds or strips the 8 protection bytes of each block.
            const uint64_t protection = blocks * 8;
            // The comparison keeps the unsigned subtraction from wrapping to a huge length.
            length = length > protection ? length - protection : 0;
            MORV_LOG(debug) << "This is a read/write command with metadata size == 8 and PRACT set to 1... "
                               "shrinking dataLength to "
                            << length;
        }

        // Tested after the shrinking, so it judges the length really sent, and before the cast,
        // which is lossless only because of it.
        if (length > largestTransfer) {
            MORV_LOG(warning) << "The NVMe command wants to send more than 0xFFFFFFFF bytes of data. Refusing it.";
            record.setStatus(core::status::invalidArguments());
            return false;
        }
        const uint32_t transferLength = static_cast<uint32_t>(length);

        const bool onlyOut = flags.dataOut != 0 && flags.dataIn == 0 && flags.dataBi == 0;
        // The sizes must be equal because the driver reads transferLength bytes from this address;
        // a shorter payload would be read past its end. Commands that can bring data in are kept
        // out, so the controller cannot write into the caller's payload.
        if (onlyOut && transferLength > 0 && payload.getSize() == transferLength &&
            reinterpret_cast<uintptr_t>(payload.getData()) % transferAlignment == 0) {
            // The drive only reads the data: the caller's page-aligned buffer
            // goes out as it is, not copied.
            transfer = payload;
        } else {
            transfer = core::Payload(transferLength);
            if (flags.dataOut != 0) {
                // A shorter input leaves the rest of the buffer zero.
                copyDataOut(transfer, payload);
            }
        }

        // The order matters: an NVMe submission entry is 64 bytes, so copying it covers addr at 24
        // and data_len at 36, and both must be set afterwards. The time-out at 64 and the result
        // lie beyond the entry and start from the zeros.
        std::memset(&request, 0, sizeof request);
        std::memcpy(&request, entry.data(), entry.size());
        request.addr = reinterpret_cast<uint64_t>(transfer.getData());
        request.data_len = transferLength;
        request.timeout_ms = path.getTimeoutMilliseconds();
        MORV_LOG(debug) << "NVMe IOCTL Timeout (nvme_passthru_cmd64->timeout_ms): " << request.timeout_ms;

        // Kept per transfer because decode must read the result in the layout this request used,
        // whatever the path's setting is by then.
        wide = path.use64Ioctls;
        if (flags.admin != 0) {
            requestCode = wide ? adminCommand64 : adminCommand;
        } else {
            requestCode = wide ? ioCommand64 : ioCommand;
        }
        return true;
    }

    core::Status submit() override {
        MORV_LOG(debug) << "Calling ioctl (" << requestName(requestCode) << ")";
        // Cleared so that a number left by an earlier call cannot pass for this one's.
        errno = 0;
        returned = callIoctl(path.getConnection(), requestCode, &request, request.timeout_ms);
        // Only a negative return is a failure of the call. A positive one is the status the
        // controller gave the command, and decode puts it into the completion.
        if (returned < 0) {
            if (errno == 0) {
                MORV_LOG(error) << "Manually changing errno to a non-zero number to reflect IOCTL failure.";
                errno = returned;
            }
            return callFailed(errno);
        }
        return core::Status();
    }

    void decode(core::CommandResult& record) override {
        const commands::nvme::Flags& flags = nvmeCommand->getFlags();
        // The buffer is recorded before the status is judged, so it is there even when the
        // controller reports a problem.
        if (flags.dataIn != 0 || flags.dataBi != 0) {
            record.setOutputPayload(transfer);
        }

        uint64_t result;
        if (wide) {
            result = request.result;
        } else {
            // The older call fills only the first 72 bytes, so request.result at 72 would still be
            // the zero from prepare. Copying the bytes avoids reading the reserved word through
            // another type.
            uint32_t narrow;
            std::memcpy(&narrow,
                        reinterpret_cast<const uint8_t*>(&request) + offsetof(struct nvme_passthru_cmd, result),
                        sizeof narrow);
            result = narrow;
        }
        // The driver hands back only a result and a status, not the controller's completion entry,
        // so an entry is put together from these two.
        const auto completion =
            protocol_results::nvme::Completion::fromPassThrough(result, static_cast<uint32_t>(returned));
        // Not handed to the driver: no page alignment.
        core::Payload entry(protocol_results::nvme::Completion::entrySize, alignof(std::max_align_t));
        completion.toEntry(entry.getData());
        protocol_results::nvme::ProtocolResult protocolResult;
        protocolResult.setCompletionQueueEntry(entry);
        record.setProtocolResult(protocolResult);
        MORV_LOG(debug) << protocolResult.toString();

        core::Status status;
        if (completion.succeeded()) {
            MORV_LOG(debug) << "No error detected when sending command";
        } else {
            // The status says only that the controller objected; the details are in the completion
            // entry already stored with the protocol result.
            status = core::status::nvmeCommandReportedProblem();
            MORV_LOG(error) << "Status reported an issue";
        }
        record.setStatus(status);
    }

private:
    core::PropertyMap& properties;
    const commands::nvme::Command* nvmeCommand = nullptr;
    // Owns or shares the buffer whose address is in the request, so it has to stay in place until
    // the ioctl has returned.
    core::Payload transfer;
    struct nvme_passthru_cmd64 request {};
    bool wide = false;
    unsigned long requestCode = 0;
    int returned = 0;
};

// A request to the NVMe driver itself (a reset): a bare request code.
class CommandPath::DriverTransfer : public core::CommandPath::PathTransfer<CommandPath> {
public:
    DriverTransfer(CommandPath& path, const core::Command& command, const core::Payload& payload)
        : PathTransfer(path, command, payload) {}

    Timing timing() const override { return Timing::aroundEveryCall; }

    bool prepare(core::CommandResult& record) override {
        // sendCommand chose this transfer by the set name alone, so the type still has to be
        // checked before the code is read from it.
        const auto* driverCommand = dynamic_cast<const commands::linux_nvme_driver::Command*>(&command);
        if (driverCommand == nullptr) {
            MORV_LOG(error) << "A non-NVMe command was sent.";
            record.setStatus(core::status::onlyNvmeCommandsSupported());
            return false;
        }
        requestCode = static_cast<uint32_t>(driverCommand->getIoctlCode());
        // A reset code such as 0x4E44 has an empty upper half and passes. 0xC0484E41, the 32-bit
        // admin request, has 0xC048 there and is refused, since submit passes a null argument.
        if ((requestCode & requestArgumentBits) != 0) {
            // Such a request would make the driver read or write through the
            // argument, and these commands have none to give.
            MORV_LOG(error) << "The driver request 0x" << core::strings::toHexString(requestCode, 0)
                            << " takes an argument; refusing it.";
            record.setCommand(command);
            record.setStatus(core::status::invalidArguments());
            return false;
        }
        MORV_LOG(debug) << "About to call ioctl() with special IOCTL code";
        return true;
    }

    // Reports success whatever the ioctl returned, leaving the verdict to decode, so that a failed
    // call also gets a protocol result with its return code.
    core::Status submit() override {
        errno = 0;
        returned = callIoctl(path.getConnection(), requestCode, nullptr, path.getTimeoutMilliseconds());
        // Saved at once, before logging or another call can change errno; decode looks at it only
        // when the return is negative.
        errorNumber = errno;
        return core::Status();
    }

    void decode(core::CommandResult& record) override {
        core::Status status;
        if (returned < 0) {
            status = core::systemError(errorNumber);
            MORV_LOG(error) << "IOCTL returned a negative, it returned " << returned << " ("
                            << status.getMessage() << ")";
        } else {
            MORV_LOG(debug) << "IOCTL returned a nonnegative, it returned " << returned;
        }
        // The raw return code is recorded for both outcomes, next to the status derived from it.
        protocol_results::driver::ProtocolResult protocolResult;
        protocolResult.setReturnCode(returned);
        record.setStatus(status);
        record.setProtocolResult(protocolResult);
        record.setCommand(command);
        MORV_LOG(debug) << protocolResult.toString();
    }

private:
    uint32_t requestCode = 0;
    int returned = 0;
    int errorNumber = 0;
};

// Only the driver's own command set is singled out. Everything else goes to NvmeTransfer, whose
// prepare refuses what is not an NVMe command.
core::CommandResult CommandPath::sendCommand(const core::Command& command, const core::Payload& payload,
                                             core::PropertyMap& properties) {
    if (command.getCommandSet() == commands::linux_nvme_driver::commandSetName) {
        DriverTransfer transfer(*this, command, payload);
        return send(command, transfer);
    }
    NvmeTransfer transfer(*this, command, payload, properties);
    return send(command, transfer);
}

core::CommandResult CommandPath::queueAsynchronousEvent(const core::Command& command,
                                                        core::PropertyMap& properties) {
    core::CommandResult record;
    // The times in this record cover the queuing alone, not the wait for the event, which may last
    // indefinitely.
    const boost::posix_time::ptime start = now();
    record.setStartTime(start);
    record.setCommand(command);
    MORV_LOG(debug) << "Asynchronous command received";

    // The engine's call must take the synchronous road.
    std::unique_ptr<core::Command> copy = command.clone();
    if (auto* nvmeCopy = dynamic_cast<commands::nvme::Command*>(copy.get())) {
        // With the flag still set, prepare would queue the copy again on each run and no request
        // would reach the controller.
        nvmeCopy->getMutableFlags().asynchronous = 0;
    }
    // The unit owns its own copies of the command and of the attribute map.
    auto unit = std::make_unique<core::AsyncEngineCommand>(this, *copy, core::Payload(), properties);
    copy.reset();

    std::unique_ptr<core::AsyncEngine>& engine = getAsyncEngine();
    if (!engine) {
        MORV_LOG(debug) << "Creating async engine for AER";
        // An outstanding request holds its sender thread in the ioctl, so there are as many
        // senders as requests that may be outstanding; with fewer, some would wait unsent behind
        // blocked ones.
        engine = std::make_unique<AsyncEngine>(commands::nvme::constants::MAX_OUTSTANDING_AER,
                                               commands::nvme::constants::MAX_OUTSTANDING_AER);
    }
    engine->add(std::move(unit));

    // Means only that the engine has the request; the event's own outcome is stored in the unit by
    // the engine.
    record.setStatus(core::status::aerCommandQueuedSuccessfully());
    const boost::posix_time::ptime end = now();
    record.setEndTime(end);
    record.setDuration(end - start);
    MORV_LOG(debug) << "AER command was queued";
    return record;
}

// Probes with an Identify command, first in the 64-bit form and, if that fails for whatever
// reason, once more in the 32-bit form. The setting is left at the form that worked, or at 32-bit
// when both failed, and later commands use it.
bool CommandPath::test(core::PropertyMap& properties) {
    use64Ioctls = true;
    bool result = false;
    for (;;) {
        MORV_LOG(debug) << "Testing with use64Ioctls = " << core::strings::boolToString(use64Ioctls);
        commands::nvme::Identify identify;
        // CNS 1 asks for the Identify Controller data, which does not depend on a namespace.
        identify.setCns(1);
        core::CommandResult record = sendCommand(identify, core::Payload(), properties);
        if (record.getStatus() == core::status::completedSuccessfully()) {
            result = true;
            break;
        }
        // The 32-bit form has failed as well, so the loop ends after two rounds at most.
        if (!use64Ioctls) {
            break;
        }
        use64Ioctls = false;
    }
    MORV_LOG(debug) << "Test result: " << core::strings::boolToString(result);
    return result;
}

}  // namespace nvme
}  // namespace command_paths
}  // namespace morv
