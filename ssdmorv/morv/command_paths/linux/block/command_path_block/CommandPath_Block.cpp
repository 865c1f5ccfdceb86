/*
 * Carries out block reads and writes as POSIX asynchronous I/O on the connection's descriptor,
 * waiting for each request in the calling thread. sendCommand builds an AioTransfer on its stack
 * and hands it to the inherited send; prepare checks the command and fills the control block,
 * submit starts the request and waits, and decode turns the error number and byte count left by
 * submit into a status. A command flagged asynchronous leaves that road in prepare: a copy with
 * the flag cleared goes to the engine, whose sender threads bring it back through sendCommand.
 */
#include "morv/command_paths/linux/block/command_path_block/CommandPath_Block.h"

#include <aio.h>

#include <cerrno>
#include <cstring>

#include "morv/command_paths/linux/block/command_path_block/AsyncEngine_Block.h"
#include "morv/commands/block/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/CommandResult.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/Memory.h"
#include "morv/core/platform/Platform.h"
#include "morv/protocol_results/protocol_result_block/ProtocolResult.h"

namespace morv {
namespace command_paths {
namespace block {

const std::string commandPathName = "block::linux";

namespace {

// The first bytes (at most 4) of the "SectorSize" value, little-endian; 0
// when it is missing or empty. This path has no default block size.
uint32_t readSectorSize(const core::PropertyMap& properties) {
    auto found = core::findProperty(properties, "SectorSize");
    if (found == properties.end()) {
        return 0;
    }
    const core::Payload& value = found->second.getValue();
    // Four bytes at most keep the largest shift at 24, inside the 32-bit result. The bytes 00 02
    // 00 00 give 2 << 8 = 512.
    uint32_t size = value.getSize() < 4 ? value.getSize() : 4;
    uint32_t result = 0;
    for (uint32_t i = 0; i < size; ++i) {
        result |= static_cast<uint32_t>(value.getData()[i]) << (8 * i);
    }
    return result;
}

// The data buffer is aligned to the sector size, as direct I/O wants; a size
// that is no valid alignment (0, or 520 with protection information) takes
// the page alignment, which suits every sector size.
uint32_t bufferAlignment(uint32_t sectorSize) {
    // A power of two shares no bit with its predecessor: 512 & 511 is 0, while 520 & 519 is 512,
    // so 520 falls back to 4096. The pointer-size bound below also sends tiny powers of two, such
    // as 1 or 2, to 4096.
    const bool powerOfTwo = sectorSize != 0 && (sectorSize & (sectorSize - 1)) == 0;
    return powerOfTwo && sectorSize >= sizeof(void*) ? sectorSize : 4096;
}

// Takes a request the wait gave up on out of flight: the control block and
// the buffer must outlive it.
void retire(platform::Platform& system, int descriptor, struct aiocb& request) {
    // Cancelling is only a request and may come too late, so the answer is just logged; the loop
    // below decides when the request is really over.
    const int cancelled = system.aioCancel(descriptor, &request);
    MORV_LOG(debug) << "aio_cancel answered " << cancelled;
    const struct aiocb* list[1] = {&request};
    // With no time-out the suspend waits as long as it takes, but a signal can wake it early,
    // hence the renewed check. The whole send can therefore last longer than the path's time-out.
    while (system.aioError(&request) == EINPROGRESS) {
        system.aioSuspend(list, 1, nullptr);
    }
    // Collects the finished request so the system can release what it holds for it. The value is
    // dropped because submit has already chosen the error to report.
    system.aioReturn(&request);
}

}  // namespace

CommandPath::CommandPath(std::shared_ptr<core::Connection> connection)
    : core::CommandPath(std::move(connection), commandPathName) {}

CommandPath::~CommandPath() {
    stopAsyncEngine();
}

std::unique_ptr<core::CommandPath> CommandPath::clone() const { return core::clonePath(*this); }

// This class adds no per-object fields, so the base copy is the whole copy.
void CommandPath::copyFrom(const CommandPath& other) {
    core::CommandPath::copyFrom(static_cast<const core::CommandPath&>(other));
}

bool CommandPath::test(core::PropertyMap&) {
    return true;
}

// One block command as a POSIX asynchronous read or write, waited for.
class CommandPath::AioTransfer : public core::CommandPath::PathTransfer<CommandPath> {
public:
    AioTransfer(CommandPath& path, const core::Command& command, const core::Payload& payload,
                core::PropertyMap& properties)
        : PathTransfer(path, command, payload), properties(properties) {}

    Timing timing() const override { return Timing::wholeSend; }

    // True means the control block is ready for submit. Each false return leaves a status in the
    // record, either a refusal or the notice that the command was queued.
    bool prepare(core::CommandResult& record) override {
        // Both the set name and the type must fit: later steps read the flags through this
        // pointer, and queue casts the command without checking again.
        blockCommand = dynamic_cast<const commands::block::Command*>(&command);
        if (command.getCommandSet() != commands::block::commandSetName || blockCommand == nullptr) {
            MORV_LOG(error) << "A non-Block command was sent.";
            record.setStatus(core::status::onlyBlockCommandsSupported());
            return false;
        }
        record.setCommand(command);
        const commands::block::Flags& flags = blockCommand->getFlags();
        const uint64_t sectorSize = readSectorSize(properties);
        // The product is kept in 64 bits: 0x800000 blocks of 512 bytes make 0x100000000, which 32
        // bits would wrap to 0. Without a known sector size the length is 0, so a write that
        // brings data is refused below.
        const uint64_t length = static_cast<uint64_t>(blockCommand->getTransferBlocks()) * sectorSize;
        const uint64_t offset = blockCommand->getLba() * sectorSize;
        // Must come before the narrowing casts below, which lose nothing only because of this
        // limit.
        if (length > largestTransfer) {
            MORV_LOG(warning) << "The block command wants to transfer more than 0xFFFFFFFF bytes of data. "
                                 "Refusing it.";
            record.setStatus(core::status::invalidArguments());
            return false;
        }
        if (flags.write != 0 && payload.getSize() > length) {
            // Only the caller's data may reach the drive, and all of it.
            MORV_LOG(error) << "The input payload (" << payload.getSize() << " bytes) is larger than the transfer ("
                            << length << " bytes). Refusing it.";
            record.setStatus(core::status::invalidArguments());
            return false;
        }
        // Queued only after the size checks, so a command with bad sizes is refused to the caller
        // at once and not later through its callback.
        if (flags.asynchronous != 0) {
            path.queue(command, payload, properties, static_cast<uint32_t>(length), record);
            return false;
        }
        MORV_LOG(debug) << "Synchronous command received";
        record.setInputPayload(payload);
        transferSize = static_cast<uint32_t>(length);
        data = core::Payload(transferSize, bufferAlignment(static_cast<uint32_t>(sectorSize)));

        // Fields not set below, such as the request priority, must be zero and not leftovers.
        std::memset(&request, 0, sizeof request);
        // A negative descriptor is not refused here; submit turns it into EBADF.
        request.aio_fildes = connections::path::Connection::descriptorOf(path.getConnection().get());
        request.aio_buf = data.getData();
        request.aio_nbytes = transferSize;
        request.aio_offset = static_cast<off_t>(offset);
        // No signal or thread announces the completion; submit learns of it by suspending on the
        // request.
        request.aio_sigevent.sigev_notify = SIGEV_NONE;
        return true;
    }

    // A request that completed, however it went, is decoded; one that never
    // ran or was given up on fails here.
    core::Status submit() override {
        platform::Platform& system = platform::current();
        if (request.aio_fildes < 0) {
            errorNumber = EBADF;
        } else if (transferSize > 0 && data.getData() == nullptr) {
            errorNumber = ENOMEM;
        } else {
            int submitted;
            if (blockCommand->getFlags().write != 0) {
                if (payload.getSize() > 0) {
                    memCopy(data.getData(), transferSize, payload.getData(), payload.getSize());
                }
                submitted = system.aioWrite(&request);
            } else {
                submitted = system.aioRead(&request);
            }
            // Nothing is in flight when submission fails, so there is nothing to retire. EIO
            // stands in when errno was not set, keeping the error number nonzero.
            if (submitted != 0) {
                errorNumber = errno != 0 ? errno : EIO;
            } else {
                const struct aiocb* list[1] = {&request};
                const struct timespec timeout = {static_cast<time_t>(path.getTimeoutSeconds()), 0};
                if (system.aioSuspend(list, 1, &timeout) != 0) {
                    // Saved before retire, whose own calls may change errno. A time-out shows up
                    // as EAGAIN and an interrupting signal as EINTR; both give the request up.
                    errorNumber = errno != 0 ? errno : EAGAIN;
                    retire(system, request.aio_fildes, request);
                } else {
                    // The outcome is the request's own, not whatever errno
                    // an earlier call left behind.
                    errorNumber = system.aioError(&request);
                    // The return value may be fetched only once per request and only after it has
                    // completed, so it is kept for decode.
                    count = system.aioReturn(&request);
                    // Success here says only that the request completed; errorNumber may still be
                    // nonzero, and decode judges it.
                    return core::Status();
                }
            }
        }
        return failed(core::systemError(errorNumber));
    }

    void decode(core::CommandResult& record) override {
        const int32_t signedCount = static_cast<int32_t>(static_cast<uint32_t>(count));
        const uint64_t transferred = signedCount < 0 ? 0 : static_cast<uint64_t>(count);
        protocol_results::block::ProtocolResult result;
        result.setBytesTransferred(transferred);
        record.setProtocolResult(result);
        MORV_LOG(debug) << result.toString();
        core::Status status;
        // Only a full count succeeds. If 4096 bytes were asked for and 2048 came, the status is
        // short data and a read's buffer is not put in the record.
        if (errorNumber == 0 && static_cast<uint32_t>(count) == transferSize) {
            MORV_LOG(debug) << "Command was successfully sent";
            if (blockCommand->getFlags().read != 0) {
                record.setOutputPayload(data);
            }
        } else if (errorNumber == 0) {
            MORV_LOG(debug) << "Command failed";
            status = core::status::ioCommandShortData();
            MORV_LOG(error) << "Command returned " << (signedCount < 0 ? 0 : signedCount) << " bytes, instead of "
                            << transferSize;
            MORV_LOG(error) << status.toString();
        } else {
            status = failed(core::systemError(errorNumber));
        }
        record.setStatus(status);
    }

private:
    static core::Status failed(const core::Status& status) {
        MORV_LOG(debug) << "Command failed";
        MORV_LOG(error) << status.toString();
        return status;
    }

    core::PropertyMap& properties;
    const commands::block::Command* blockCommand = nullptr;
    uint32_t transferSize = 0;
    core::Payload data;
    // The system knows the request by this address, so the object must not move or die while it is
    // in flight; retire ensures that after a time-out.
    struct aiocb request {};
    int errorNumber = 0;
    ssize_t count = 0;
};

core::CommandResult CommandPath::sendCommand(const core::Command& command, const core::Payload& payload,
                                             core::PropertyMap& properties) {
    AioTransfer transfer(*this, command, payload, properties);
    return send(command, transfer);
}

void CommandPath::queue(const core::Command& command, const core::Payload& payload, core::PropertyMap& properties,
                        uint32_t transferSize, core::CommandResult& record) {
    MORV_LOG(debug) << "Asynchronous command received";
    // A reference to the path's own slot, so the engine made for the first queued command stays
    // and serves the later ones.
    std::unique_ptr<core::AsyncEngine>& engine = getAsyncEngine();
    if (!engine) {
        MORV_LOG(debug) << "Creating async engine";
        engine = std::make_unique<AsyncEngine>(engineSenderThreads, engineCallbackThreads);
    }
    const auto& blockCommand = static_cast<const commands::block::Command&>(command);
    // A read gets a fresh buffer of the transfer's size in place of the caller's payload; a write
    // carries the caller's data.
    core::Payload unitPayload = blockCommand.getFlags().read != 0 ? core::Payload(transferSize) : payload;

    MORV_LOG(debug) << "Creating async engine command";
    std::unique_ptr<core::Command> copy = command.clone();
    // The engine's call must take the synchronous road.
    if (auto* blockCopy = dynamic_cast<commands::block::Command*>(copy.get())) {
        // Left set, the flag would make prepare queue the copy again whenever a sender thread ran
        // it.
        blockCopy->getMutableFlags().asynchronous = 0;
    }
    // The unit owns its copy of the command and of the attribute map.
    engine->add(std::make_unique<AsyncEngineCommand>(this, *copy, unitPayload, properties));

    MORV_LOG(debug) << "Command was queued";
    record.setStatus(core::status::blockCommandQueuedSuccessfully());
}

}  // namespace block
}  // namespace command_paths
}  // namespace morv
