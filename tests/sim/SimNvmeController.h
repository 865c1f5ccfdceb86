// A simulated NVMe controller with its namespaces. One node device per node
// (the controller node, nsid 0, and one per namespace) hands the ioctls made
// on it to the controller, which decodes the 72- or 80-byte pass-through
// request and answers Identify (controller and namespace), Get Log Page,
// Get/Set Features, Firmware Image Download (kept by offset), Firmware
// Commit, Format NVM and Asynchronous Event Requests, the namespace-id
// request, the two resets and the block-size request of a namespace node.
// Every call is journalled by its node (request code, request bytes as they
// arrived, data-out bytes).
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "sim/SimDevice.h"

namespace morv {
namespace sim {

struct SimLbaFormat {
    uint16_t metadataSize = 0;  // MS
    uint8_t dataSizeShift = 9;  // LBADS: the block holds 2^LBADS data bytes
    uint8_t relativePerformance = 0;
};

// 512-byte and 4096-byte blocks, neither with metadata. Built element by
// element: GCC 12 wrongly warns that copies out of an initializer list of
// this struct read uninitialised memory.
inline std::vector<SimLbaFormat> defaultLbaFormats() {
    std::vector<SimLbaFormat> formats(2);
    formats[1].dataSizeShift = 12;
    return formats;
}

struct SimNvmeNamespace {
    uint32_t nsid = 1;
    uint64_t size = 0x200000;  // NSZE, NCAP and NUSE, in blocks
    uint8_t formattedLbaSize = 0;  // FLBAS
    uint8_t dataProtectionCapabilities = 0;  // DPC
    uint8_t dataProtectionSettings = 0;  // DPS
    std::vector<SimLbaFormat> lbaFormats = defaultLbaFormats();
    // The answer to BLKBSZGET on the namespace node.
    int blockSize = 4096;
    // NGUID (Identify Namespace bytes 104-119) and EUI64 (120-127); zero:
    // not reported.
    std::array<uint8_t, 16> namespaceGuid{};
    std::array<uint8_t, 8> extendedUniqueId{};
};

class SimNvmeController {
public:
    // Identify Controller fields.
    struct Identity {
        uint16_t vendorId = 0x1E3B;
        std::string serialNumber = "SIMSERIAL0001";  // SN, 20 bytes
        std::string modelNumber = "SIM NVME CONTROLLER";  // MN, 40 bytes
        std::string firmwareRevision = "SIMFW001";  // FR, 8 bytes
        uint16_t controllerId = 1;  // CNTLID
        uint32_t version = 0x00010300;  // VER
        uint16_t optionalAdminCommands = 0x0006;  // OACS: format, firmware
        uint8_t firmwareUpdates = 0x02;  // FRMW
        uint8_t logPageAttributes = 0x02;  // LPA
        uint32_t sanitizeCapabilities = 0;  // SANICAP
        uint32_t numberOfNamespaces = 1;  // NN
        uint16_t optionalNvmCommands = 0;  // ONCS
        uint8_t formatNvmAttributes = 0;  // FNA
        uint8_t errorLogPageEntries = 0;  // ELPE, 0-based
        uint32_t rpmbSupport = 0;  // RPMBS
        // SUBNQN, bytes 768-1023 (NUL-padded); empty: not reported.
        std::string subsystemNqn;
        // Bytes placed at the vendor-specific area, offset 3072.
        std::vector<uint8_t> vendorArea;
    };

    struct FirmwareCommit {
        uint32_t dword10;
        uint8_t slot() const { return static_cast<uint8_t>(dword10 & 0x7); }
        uint8_t action() const { return static_cast<uint8_t>((dword10 >> 3) & 0x7); }
    };
    struct Format {
        uint32_t nsid;
        uint32_t dword10;
    };
    // A vendor-unique admin command (opcode C0h and above).
    struct VendorCommand {
        uint8_t opcode;
        uint32_t nsid;
        uint32_t dword10, dword12, dword13;
        uint32_t dataLength;
    };

    SimNvmeController();
    ~SimNvmeController();

    SimNvmeController(const SimNvmeController&) = delete;
    SimNvmeController& operator=(const SimNvmeController&) = delete;

    // Set-up (before the controller is used).
    Identity& identity();
    // Replaces the namespace list; NN follows it when it was not changed.
    void setNamespaces(const std::vector<SimNvmeNamespace>& namespaces);
    const std::vector<SimNvmeNamespace>& namespaces() const;

    // The node device for the controller node (nsid 0) or a namespace node.
    std::shared_ptr<SimDevice> node(uint32_t nsid);

    // Data builders (also used by tests to state what the host should see).
    std::array<uint8_t, 4096> identifyControllerData() const;
    // All zero for an unknown nsid.
    std::array<uint8_t, 4096> identifyNamespaceData(uint32_t nsid) const;

    // Knobs.
    // The 64-bit-result requests fail with EINVAL, as on an older kernel.
    void refuse64BitRequests(bool refuse = true);
    // After a Firmware Commit that completes without error or with 111h
    // (controller level reset needed), Identify Controller reports this
    // revision: the controller runs the committed image. (The sysfs reset that
    // starts it on a real controller does not reach the simulated one.)
    // Without it the revision never changes.
    void setRevisionAfterCommit(const std::string& revision);
    // After a controller reset that follows such a commit, Identify
    // Controller reports this revision, as a controller reset by its driver
    // does.
    void setRevisionAfterReset(const std::string& revision);
    // What the pass-through ioctl returns for this opcode (the NVMe status,
    // e.g. 0x4002), instead of 0.
    void setReturnValue(bool admin, uint8_t opcode, int value);
    // The next calls of this opcode return these values in turn (0: the
    // answer the controller would give anyway), then the usual one again.
    void queueReturnValues(bool admin, uint8_t opcode, const std::vector<int>& values);
    // The next calls of this opcode fail with -1 and these errno values in
    // turn (0: the call completes as usual), after the controller has taken
    // the command in, as when its completion is lost to a time-out; then the
    // usual answer again. A failed commit changes no revision.
    void queueErrors(bool admin, uint8_t opcode, const std::vector<int>& errorNumbers);
    // Runs `action` once, right after the controller has answered the next
    // command with this opcode: answers arranged there apply from then on
    // (e.g. only to the Identify commands that follow a Firmware Commit).
    void onceAfter(bool admin, uint8_t opcode, std::function<void(SimNvmeController&)> action);
    // The result the controller posts (Dword 0, and Dword 1 where the
    // request has room for it) for this opcode, instead of the computed one.
    void setCompletionResult(bool admin, uint8_t opcode, uint64_t result);
    // The next calls of this opcode post these results in turn, then the
    // usual one again.
    void queueCompletionResults(bool admin, uint8_t opcode, const std::vector<uint64_t>& results);
    // Every call of this request fails with -1 and errorNumber.
    void failRequest(unsigned long request, int errorNumber);
    // The NVMe status Identify with this CNS ends with, instead of answering.
    void failIdentify(uint8_t cns, int status);
    // The next Identify commands with this CNS answer in turn: with the data
    // they ask for, every byte of it this value (00h or FFh, as a controller
    // that has not read its identity answers), or, for `usualAnswer`, as
    // usual; then as usual again.
    static constexpr int usualAnswer = -1;
    void queueBlankIdentify(uint8_t cns, const std::vector<int>& fills);
    // Identify Namespace of a namespace id the controller does not have
    // completes with all-zero data, as a controller answers for an inactive
    // namespace id, instead of ending with Invalid Namespace or Format.
    void answerInactiveNamespaces();
    // The vendor-unique read (C2h) answers with these bytes (zero-padded or
    // cut to the requested length). Without a reply it is refused with
    // Invalid Command Opcode, as another maker's controller does.
    void setVendorReadReply(const std::vector<uint8_t>& reply);
    void setLogPage(uint8_t logId, const std::vector<uint8_t>& content);
    void setFeature(uint8_t featureId, uint32_t value);
    // Dword 0 of the completion of each Asynchronous Event Request.
    void setAsynchronousEventResult(uint32_t dword0);
    // While held, Asynchronous Event Requests wait inside the ioctl.
    void holdAsynchronousEvents();
    void releaseAsynchronousEvents();
    // How many requests wait while held.
    size_t waitingAsynchronousEvents() const;

    // What the controller was given.
    std::vector<uint8_t> firmwareImage() const;
    // Keep only the length of the downloaded image, not its bytes, neither
    // in the image nor in the calls recorded (for measuring the host's memory
    // with large images); firmwareImage() then holds zeros.
    void keepFirmwareImageLengthOnly();
    // How many bytes the downloads cover.
    size_t firmwareImageLength() const;
    std::vector<FirmwareCommit> firmwareCommits() const;
    std::vector<Format> formats() const;
    std::vector<VendorCommand> vendorCommands() const;
    std::map<uint8_t, uint32_t> features() const;
    // The argument of every request without a structure (namespace id,
    // resets), as the host passed it.
    std::vector<std::pair<unsigned long, uintptr_t>> bareRequests() const;
    unsigned resets() const;
    unsigned subsystemResets() const;

    // One ioctl on the node of `nodeNsid` (0 = controller node). Returns what
    // the ioctl returns; sets errno on -1. Data-out bytes go to call.dataOut.
    int handle(uint32_t nodeNsid, unsigned long request, void* argument, SimDevice::Call& call);

private:
    class Node;

    int passThrough(unsigned long request, void* argument, SimDevice::Call& call);
    const SimNvmeNamespace* findNamespace(uint32_t nsid) const;

    mutable std::mutex mutex;
    std::condition_variable eventsReleased;
    Identity identityFields;
    bool namespaceCountSet = false;
    std::vector<SimNvmeNamespace> namespaceList;
    std::map<uint32_t, std::shared_ptr<Node>> nodes;
    bool refuseWide = false;
    std::map<std::pair<bool, uint8_t>, int> returnValues;
    std::map<std::pair<bool, uint8_t>, std::deque<int>> queuedReturnValues;
    std::map<std::pair<bool, uint8_t>, std::deque<int>> queuedErrors;
    std::multimap<std::pair<bool, uint8_t>, std::function<void(SimNvmeController&)>> afterActions;
    std::map<std::pair<bool, uint8_t>, uint64_t> completionResults;
    std::map<std::pair<bool, uint8_t>, std::deque<uint64_t>> queuedCompletionResults;
    std::vector<std::pair<unsigned long, uintptr_t>> bareRequestList;
    std::map<unsigned long, int> failingRequests;
    std::map<uint8_t, std::vector<uint8_t>> logPages;
    std::map<uint8_t, uint32_t> featureValues;
    uint32_t eventResult = 0;
    bool holdEvents = false;
    size_t waitingEvents = 0;
    std::vector<uint8_t> image;
    bool imageLengthOnly = false;
    size_t imageLength = 0;
    std::vector<FirmwareCommit> commits;
    std::vector<Format> formatCalls;
    std::vector<VendorCommand> vendorCalls;
    std::map<uint8_t, int> identifyFailures;
    std::map<uint8_t, std::deque<int>> blankIdentifyFills;
    bool inactiveNamespacesAnswered = false;
    bool vendorReadAnswered = false;
    std::vector<uint8_t> vendorReadReply;
    unsigned resetCount = 0;
    unsigned subsystemResetCount = 0;
    std::string committedRevision;
    std::string revisionAfterReset;
    std::string pendingRevision;
};

}  // namespace sim
}  // namespace morv
