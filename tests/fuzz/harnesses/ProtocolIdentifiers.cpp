// The ATA, SCSI and NVMe protocol identifiers and then the Vaxel product
// identifier on any identify, inquiry and capacity data a drive returns.
#include <sys/ioctl.h>
#include <linux/nvme_ioctl.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "morv/command_paths/linux/ata/command_path_ata_scsi_sg/CommandPath_ATA_SCSI_SG.h"
#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVMENamespace.h"
#include "morv/command_paths/linux/scsi/command_path_scsi_sg/CommandPath_SCSI_SG.h"
#include "morv/commands/ata/Command.h"
#include "morv/commands/nvme/Command.h"
#include "morv/commands/scsi/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/Property.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"
#include "morv/protocol_identifiers/protocol_identifier_ata/ProtocolIdentifier_ATA.h"
#include "morv/protocol_identifiers/protocol_identifier_nvme/ProtocolIdentifier_NVME.h"
#include "morv/protocol_identifiers/protocol_identifier_scsi/ProtocolIdentifier_SCSI.h"
#include "sim/Rig.h"

namespace {

namespace command_paths = morv::command_paths;
namespace commands = morv::commands;
namespace connections = morv::connections;
namespace core = morv::core;
namespace features = morv::features;
namespace protocol_identifiers = morv::protocol_identifiers;
namespace sim = morv::sim;
using morv::fuzz::FuzzInput;

// An NVMe node whose admin commands return the next of the data runs it was
// given (zeros once they are used up) and whose namespace-id request answers
// the given id.
class ScriptedNvmeNode : public sim::SimDevice {
public:
    // Oldest first. respond() takes one entry for each admin command, whichever way that command
    // moves data.
    std::deque<std::vector<uint8_t>> replies;
    int namespaceId = 1;

protected:
    int respond(unsigned long request, void* argument, Call&) override {
        if (request == NVME_IOCTL_ID) {
            return namespaceId;
        }
        // Every other request reports success and leaves its argument as it was, so just the admin
        // commands use up replies.
        if (request != NVME_IOCTL_ADMIN_CMD && request != NVME_IOCTL_ADMIN64_CMD) {
            return 0;
        }
        // Both admin requests can be read through this one structure, because the 64-bit variant
        // keeps opcode, addr and data_len at the same offsets and differs only near its end, where
        // the result is.
        auto* command = static_cast<struct nvme_passthru_cmd*>(argument);
        std::vector<uint8_t> reply;
        if (!replies.empty()) {
            reply = replies.front();
            replies.pop_front();
        }
        // The low two opcode bits give the direction, and 2 means data from the drive to the host.
        // Identify, 0x06, gives 2 and is filled; 0x05 gives 1, so its reply is dropped unused.
        if ((command->opcode & 0x3) == 0x2 && command->addr != 0 && !reply.empty()) {
            // The smaller of the two lengths keeps the copy inside both buffers: a 300-byte reply
            // to a 4096-byte request moves 300 bytes, and a 5000-byte reply moves 4096.
            const size_t moved = reply.size() < command->data_len ? reply.size() : command->data_len;
            std::memcpy(reinterpret_cast<void*>(static_cast<uintptr_t>(command->addr)), reply.data(), moved);
        }
        return 0;
    }
};

// Sets up by hand what the identifiers work from: the path, the command set with the name of that
// path, and the node's name. No device finder runs here.
void attachPath(core::Device& device, const std::string& node, std::shared_ptr<core::CommandPath> path,
                const std::string& set, const std::string& pathName) {
    device.addCommandPath(std::move(path));
    device.setCommandSet(set, pathName);
    device.setProperty(core::Property(core::attributes::DevicePath(), node));
}

// The result of open() is not looked at. The callers attach a drive model to the node before they
// come here.
template <typename Path>
std::shared_ptr<Path> openPath(const std::string& node) {
    auto connection = std::make_shared<connections::path::Connection>(node);
    connection->open();
    return std::make_shared<Path>(connection);
}

// The nodes, made once; each run attaches fresh drive models to them.
sim::Rig& rig() {
    static sim::Rig instance;
    // A static initialiser runs on the first call only, so the nodes are added to the tree once
    // however many inputs follow. It has to stand after the rig it fills.
    static const bool nodes = [] {
        instance.tree().node("/dev/sg0").node("/dev/nvme0").node("/dev/nvme0n1");
        return true;
    }();
    (void)nodes;
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    // The first byte picks the branch by its remainder: 0 is ATA, 1 is SCSI and 2 is NVMe, so a
    // byte of 4 gives SCSI. Changing the order of these reads gives saved inputs another meaning.
    const uint8_t protocol = input.byte() % 3;
    sim::SimulatedPlatform& platform = rig().platform();
    core::Device device;

    if (protocol == 0) {
        auto drive = std::make_shared<sim::SimSatDrive>();
        // The whole input is queued before the identifier runs, one injection a chunk. The loop
        // ends because each chunk takes bytes from the input.
        while (!input.empty()) {
            drive->injectNext(sim::SimSgDevice::Injection().withDataIn(input.chunk(2)));
        }
        platform.attach("/dev/sg0", drive);
        attachPath(device, "/dev/sg0", openPath<command_paths::ata::scsi_sg::CommandPath>("/dev/sg0"),
                   commands::ata::commandSetName, command_paths::ata::scsi_sg::commandPathName);
        protocol_identifiers::ata::ProtocolIdentifier().identify(device);
    } else if (protocol == 1) {
        auto disk = std::make_shared<sim::SimScsiDisk>();
        while (!input.empty()) {
            disk->injectNext(sim::SimSgDevice::Injection().withDataIn(input.chunk(2)));
        }
        platform.attach("/dev/sg0", disk);
        attachPath(device, "/dev/sg0", openPath<command_paths::scsi::sg::CommandPath>("/dev/sg0"),
                   commands::scsi::commandSetName, command_paths::scsi::sg::commandPathName);
        protocol_identifiers::scsi::ProtocolIdentifier().identify(device);
    } else {
        auto node = std::make_shared<ScriptedNvmeNode>();
        // The id is any 32-bit value, so it can turn negative: 0xFFFFFFFF becomes -1, which an
        // ioctl caller sees as a failure.
        node->namespaceId = static_cast<int>(input.u32());
        while (!input.empty()) {
            node->replies.push_back(input.chunk(2));
        }
        platform.attach("/dev/nvme0", node);
        // One object stands behind both names, so commands sent to either draw on the same queue
        // of replies.
        platform.attach("/dev/nvme0n1", node);
        attachPath(device, "/dev/nvme0n1", openPath<command_paths::nvme_namespace::CommandPath>("/dev/nvme0n1"),
                   commands::nvme::commandSetName, command_paths::nvme_namespace::commandPathName);
        protocol_identifiers::nvme::ProtocolIdentifier().identify(device);
    }
    // Runs after each of the three branches, whatever the protocol identifier made of the data, on
    // the device as that step left it.
    features::product_identifiers::vaxel_ssd::ProductIdentifier().identify(device);
    return 0;
}
