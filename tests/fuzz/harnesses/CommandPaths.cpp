// The SCSI-generic, ATA pass-through and NVMe command paths on any answer the
// kernel can give: SCSI, host and driver status, sense bytes, data, the NVMe
// ioctl's return value and result. A transport failure, a CHECK CONDITION
// without usable sense, a deferred error, an ATA error or BUSY status and an
// NVMe status are never a success.
#include <sys/ioctl.h>
#include <linux/nvme_ioctl.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzInput.h"
#include "morv/command_paths/linux/ata/command_path_ata_scsi_sg/CommandPath_ATA_SCSI_SG.h"
#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"
#include "morv/command_paths/linux/scsi/command_path_scsi_sg/CommandPath_SCSI_SG.h"
#include "morv/commands/ata/DownloadMicrocode.h"
#include "morv/commands/ata/IdentifyDevice.h"
#include "morv/commands/nvme/FirmwareImageDownload.h"
#include "morv/commands/nvme/Identify.h"
#include "morv/commands/scsi/Inquiry.h"
#include "morv/commands/scsi/WriteBuffer.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/CommandResult.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "sim/Rig.h"
#include "sim/SimSgDevice.h"

namespace {

namespace command_paths = morv::command_paths;
namespace commands = morv::commands;
namespace connections = morv::connections;
namespace core = morv::core;
namespace sim = morv::sim;
using morv::fuzz::check;
using morv::fuzz::FuzzInput;

// A SCSI generic node that answers every request with the reply it is given.
class ScriptedSgDevice : public sim::SimSgDevice {
public:
    // Stays in force until the next input overwrites it, so sgPaths has to set each part it uses.
    Reply reply;

protected:
    // The request is ignored, so if a path sends more than one, each gets the same answer.
    Reply execute(const Request&) override { return reply; }
};

// An NVMe node whose pass-through requests return what it is given.
class ScriptedNvmeNode : public sim::SimDevice {
public:
    int returned = 0;
    // Reaches errno only when `returned` is negative.
    int errorNumber = 0;
    uint64_t result = 0;
    std::vector<uint8_t> dataIn;

protected:
    int respond(unsigned long request, void* argument, Call&) override {
        // Other ioctls succeed without touching their argument, because its layout is known only
        // for the two admin requests.
        if (request != NVME_IOCTL_ADMIN_CMD && request != NVME_IOCTL_ADMIN64_CMD) {
            return 0;
        }
        auto* command = static_cast<struct nvme_passthru_cmd*>(argument);
        // The low two opcode bits give the transfer direction, and 2 means controller to host.
        // Identify (0x06) gives 2 and receives data; Firmware Image Download (0x11) gives 1, so
        // its buffer is left alone.
        const bool toHost = (command->opcode & 0x3) == 0x2;
        if (toHost && command->addr != 0 && !dataIn.empty()) {
            // Cut to the caller's length, so a long scripted answer can't overrun the buffer; a
            // short one leaves the tail as it was.
            const size_t moved = dataIn.size() < command->data_len ? dataIn.size() : command->data_len;
            std::memcpy(reinterpret_cast<void*>(static_cast<uintptr_t>(command->addr)), dataIn.data(), moved);
        }
        // The two structures share their layout up to the timeout, which is why the fields above
        // could be read through the smaller one. The result differs in offset and width, so it
        // needs the right type.
        if (request == NVME_IOCTL_ADMIN64_CMD) {
            static_cast<struct nvme_passthru_cmd64*>(argument)->result = result;
        } else {
            command->result = static_cast<uint32_t>(result);
        }
        if (returned < 0) {
            errno = errorNumber;
        }
        return returned;
    }
};

struct Machine {
    // Declared first, so it is built before the devices and connections and destroyed after them.
    sim::Rig rig;
    std::shared_ptr<ScriptedSgDevice> sg = std::make_shared<ScriptedSgDevice>();
    std::shared_ptr<ScriptedNvmeNode> nvme = std::make_shared<ScriptedNvmeNode>();
    std::shared_ptr<connections::path::Connection> sgConnection;
    std::shared_ptr<connections::path::Connection> nvmeConnection;

    // The nodes are created and the scripted devices attached before the connections open, so that
    // opening finds them.
    Machine() {
        rig.tree().node("/dev/sg0").node("/dev/nvme0");
        rig.platform().attach("/dev/sg0", sg);
        rig.platform().attach("/dev/nvme0", nvme);
        sgConnection = std::make_shared<connections::path::Connection>("/dev/sg0");
        nvmeConnection = std::make_shared<connections::path::Connection>("/dev/nvme0");
        sgConnection->open();
        nvmeConnection->open();
    }
};

// Built once and kept for the whole run with its connections open. State therefore carries over
// between inputs, and each path function must clear the logs and set the answer anew.
Machine& machine() {
    static Machine instance;
    return instance;
}

bool succeeded(const core::CommandResult& record) {
    return record.getStatus() == core::status::completedSuccessfully();
}

// What the sense bytes the host gets say, as far as the promises go.
struct SenseVerdict {
    // The defaults describe an answer without sense, which judge returns untouched when no byte
    // reaches the host.
    bool none = true;
    bool deferred = false;
    bool ataErrorOrBusy = false;
};

// Works out independently of the command paths what the sense bytes say. `room` is the sense space
// the request offered; bytes past it never reach the host and must not count.
SenseVerdict judge(const std::vector<uint8_t>& sense, size_t room) {
    SenseVerdict verdict;
    const size_t written = sense.size() < room ? sense.size() : room;
    if (written == 0) {
        return verdict;
    }
    verdict.none = false;
    // Drops bit 7, which is a flag and not part of the response code: 0xF1 and 0x71 both give
    // 0x71, a deferred error.
    const uint8_t code = sense[0] & 0x7F;
    verdict.deferred = code == 0x71 || code == 0x73;
    auto at = [&](size_t index) -> uint8_t { return index < written ? sense[index] : 0; };
    uint8_t ataStatus = 0;
    // The first descriptor starts at byte 8. The ATA status return descriptor (code 0x09) is 14
    // bytes long, so it ends at 22 and its last byte, 21, holds the status.
    if (code == 0x72 && written >= 22 && at(8) == 0x09) {
        ataStatus = at(21);
    } else if (code == 0x70) {
        // Bit 7 of byte 0 picks the place: 0xF0 reads byte 4, 0x70 reads byte 9. A byte past the
        // written sense reads as 0 and so shows no error.
        ataStatus = (sense[0] & 0x80) != 0 ? at(4) : at(9);
    }
    // Bit 0 is ERR and bit 7 is BSY: 0x51 is flagged, 0x50 is not.
    verdict.ataErrorOrBusy = (ataStatus & 0x81) != 0;
    return verdict;
}

// The order and widths of the reads below are the input format; changing them gives every saved
// corpus file another meaning.
void sgPaths(FuzzInput& input, bool ata) {
    Machine& m = machine();
    m.sg->clearRequests();
    m.sg->clearCalls();
    sim::SimSgDevice::Reply& reply = m.sg->reply;
    reply.scsiStatus = input.byte();
    reply.hostStatus = input.u16();
    const uint8_t driverChoice = input.byte();
    // The top bit says whether a driver status is set at all: 0x88 sets 8, 0x08 sets none. The
    // reset keeps the previous input's value from lingering.
    if (driverChoice & 0x80) {
        reply.driverStatus = static_cast<uint16_t>(driverChoice & 0x7F);
    } else {
        reply.driverStatus.reset();
    }
    const uint8_t commandChoice = input.byte();
    reply.sense = input.chunk();
    reply.dataIn = input.chunk(2);

    core::PropertyMap properties;
    core::CommandResult record;
    if (ata) {
        command_paths::ata::scsi_sg::CommandPath path(m.sgConnection);
        // Even takes a command that reads from the drive, odd one that sends data to it; the SCSI
        // branch splits the same way.
        if (commandChoice % 2 == 0) {
            record = path.sendCommand(commands::ata::IdentifyDevice(), core::Payload(512), properties);
        } else {
            commands::ata::DownloadMicrocode download;
            download.setSubcommand(0x03);
            // One 512-byte block, matching the payload below.
            download.setBlockCount(1);
            record = path.sendCommand(download, core::Payload(512), properties);
        }
    } else {
        command_paths::scsi::sg::CommandPath path(m.sgConnection);
        if (commandChoice % 2 == 0) {
            commands::scsi::Inquiry inquiry;
            inquiry.setAllocationLength(96);
            record = path.sendCommand(inquiry, core::Payload(), properties);
        } else {
            commands::scsi::WriteBuffer writeBuffer;
            writeBuffer.setMode(0x0E);
            writeBuffer.setParameterListLength(512);
            record = path.sendCommand(writeBuffer, core::Payload(512), properties);
        }
    }
    // The text is dropped; the call only runs the formatting on whatever the answer produced.
    record.toString();

    const std::vector<sim::SimSgDevice::Request> sent = m.sg->requests();
    // Without a request no answer was delivered, so there is nothing to judge, and sent.back()
    // below needs an entry.
    if (sent.empty()) {
        return;
    }
    const unsigned driver = reply.driverStatus ? *reply.driverStatus : 0;
    // The low four bits hold the driver code. 0x08 only announces sense data, so it isn't a
    // failure, while 0x06 is.
    const bool transportFailed = reply.hostStatus != 0 || ((driver & 0x0F) != 0 && (driver & 0x0F) != 0x08);
    // Each check has the form "if this happened, the record is no success". None demands a
    // success, so a path may be stricter.
    check(!transportFailed || !succeeded(record), "a host or driver failure is no success");
    // Shifted right by one, GOOD is 0, CHECK CONDITION (0x02) is 1 and BUSY (0x08) is 4, so
    // `masked < 2` leaves only the first two.
    const unsigned masked = (reply.scsiStatus >> 1) & 0x7F;
    const SenseVerdict sense = judge(reply.sense, sent.back().mxSbLen);
    if (ata) {
        // Stricter than the SCSI branch: missing sense rules out success even when the SCSI status
        // is GOOD.
        check(!sense.none || !succeeded(record), "an ATA command without sense is no success");
        check(!sense.deferred || !succeeded(record), "a deferred error is no success");
        check(!sense.ataErrorOrBusy || !succeeded(record), "an ATA error or BUSY status is no success");
        check(masked < 2 || !succeeded(record), "a SCSI status other than CHECK CONDITION is no success");
    } else {
        check(masked < 2 || !succeeded(record), "BUSY and the other SCSI statuses are no success");
        // CHECK CONDITION with current sense is left open, as either outcome keeps the promise.
        check(masked != 1 || (!sense.none && !sense.deferred) || !succeeded(record),
              "CHECK CONDITION without sense or with a deferred error is no success");
    }
}

void nvmePath(FuzzInput& input) {
    Machine& m = machine();
    m.nvme->clearCalls();
    const uint8_t mode = input.byte();
    // The remainder picks the kind of return value and the top bit, further down, the command, so
    // both vary independently.
    switch (mode % 3) {
    case 0:
        m.nvme->returned = -1;
        m.nvme->errorNumber = input.byte();
        break;
    case 1:
        // 0 to 65535, never negative, so no errno is needed.
        m.nvme->returned = input.u16();
        break;
    default:
        // Any 32-bit value, including negative ones other than -1.
        m.nvme->returned = static_cast<int>(input.u32());
        m.nvme->errorNumber = input.byte();
        break;
    }
    m.nvme->result = input.u64();
    m.nvme->dataIn = input.chunk(2);

    command_paths::nvme::CommandPath path(m.nvmeConnection);
    core::PropertyMap properties;
    core::CommandResult record;
    if (mode & 0x80) {
        commands::nvme::FirmwareImageDownload download;
        // 128 dwords of 4 bytes are the 512 bytes of the payload.
        download.setNumberOfDwords(128);
        record = path.sendCommand(download, core::Payload(512), properties);
    } else {
        commands::nvme::Identify identify;
        identify.setCns(1);
        record = path.sendCommand(identify, core::Payload(4096), properties);
    }
    record.toString();
    if (m.nvme->calls().empty()) {
        return;
    }
    const int returned = m.nvme->returned;
    check(returned >= 0 || !succeeded(record), "a failed ioctl is no success");
    // The mask keeps the status code and its type and drops the flags above them: 0x4002 leaves 2
    // and must fail, 0x4000 leaves 0 and promises nothing.
    check(returned < 0 || (returned & 0x7FF) == 0 || !succeeded(record), "an NVMe status is no success");
}

}  // namespace

// The first byte picks the path and the rest scripts the answer. An empty input reads as zeros and
// so runs the SCSI path with an all-zero reply.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    switch (input.byte() % 3) {
    case 0:
        sgPaths(input, false);
        break;
    case 1:
        sgPaths(input, true);
        break;
    default:
        nvmePath(input);
        break;
    }
    return 0;
}
