/*
 * Simulates an NVMe controller behind ioctl device nodes. A node forwards its calls to handle(),
 * which applies the configured request failures, answers the simple requests itself and sends the
 * four pass-through codes to passThrough(). There a command first acts on the model, then
 * configured statuses, results and errors override the outcome, and last the one-time actions run.
 * The setters prepare that behaviour and the getters return what commands left behind. The nodes
 * share this one state, guarded by a mutex that is not recursive, so helpers called with it held
 * must not lock it again.
 */
#include "sim/SimNvmeController.h"

#include <sys/ioctl.h>
#include <linux/nvme_ioctl.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace morv {
namespace sim {

namespace {

// Bits 16 to 29 of an ioctl code hold the structure size: 0x50 is 80 bytes for the 64-bit form,
// 0x48 is 72 bytes for the other. The codes such as 0x4E40 encode size 0, so SimDevice copies no
// structure for them.
constexpr unsigned long adminCommand64 = 0xC0504E47UL;
constexpr unsigned long adminCommand = 0xC0484E41UL;
constexpr unsigned long ioCommand64 = 0xC0504E48UL;
constexpr unsigned long ioCommand = 0xC0484E43UL;
constexpr unsigned long namespaceIdRequest = 0x4E40UL;
constexpr unsigned long resetRequest = 0x4E44UL;
constexpr unsigned long subsystemResetRequest = 0x4E45UL;
constexpr unsigned long blockSizeRequest = 0x80081270UL;  // BLKBSZGET

// Invalid Namespace or Format, Do Not Retry.
constexpr int invalidNamespaceStatus = 0x400B;
// Invalid Command Opcode, Do Not Retry.
constexpr int invalidOpcodeStatus = 0x4001;

// Pads short text with spaces and cuts long text: "AB" in a width of 4 is stored as "AB" and two
// spaces, with no NUL.
void putAscii(std::array<uint8_t, 4096>& data, size_t offset, size_t width, const std::string& text) {
    for (size_t i = 0; i < width; ++i) {
        data[offset + i] = i < text.size() ? static_cast<uint8_t>(text[i]) : ' ';
    }
}

// Stores the lowest byte first whatever the host's byte order: 0x1234 at offset 0 gives data[0] =
// 0x34 and data[1] = 0x12.
template <typename T>
void putLittle(std::array<uint8_t, 4096>& data, size_t offset, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) {
        data[offset + i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
    }
}

}  // namespace

// One device node of the controller, with its own journal from SimDevice. It holds a plain
// reference, so the controller must outlive any use of a node, even one kept through a shared
// pointer. An nsid of 0 stands for a node without a namespace.
class SimNvmeController::Node : public SimDevice {
public:
    Node(SimNvmeController& controller, uint32_t nsid) : controller(controller), nsid(nsid) {}

    // Needed because an Asynchronous Event Request may block inside respond() while other commands
    // must still get through. The controller's mutex guards the shared state.
    bool acceptsConcurrentCalls() const override { return true; }

protected:
    size_t structureSize(unsigned long request) const override {
        // The block-size request's code names a size_t, but the kernel
        // writes an int.
        if (request == blockSizeRequest) {
            // The code encodes 8 bytes; copying that many into the journal would read past the
            // caller's int.
            return sizeof(int);
        }
        return SimDevice::structureSize(request);
    }

    int respond(unsigned long request, void* argument, Call& call) override {
        return controller.handle(nsid, request, argument, call);
    }

private:
    SimNvmeController& controller;
    uint32_t nsid;
};

SimNvmeController::SimNvmeController() : namespaceList{SimNvmeNamespace{}} {}

SimNvmeController::~SimNvmeController() = default;

// Hands out the live fields, so a change shows in the next Identify Controller answer.
SimNvmeController::Identity& SimNvmeController::identity() {
    return identityFields;
}

void SimNvmeController::setNamespaces(const std::vector<SimNvmeNamespace>& namespaces) {
    std::lock_guard<std::mutex> lock(mutex);
    namespaceList = namespaces;
    identityFields.numberOfNamespaces = 0;
    for (const SimNvmeNamespace& each : namespaceList) {
        // The field holds the highest namespace ID, not a count: namespaces 1 and 5 give 5.
        identityFields.numberOfNamespaces = std::max(identityFields.numberOfNamespaces, each.nsid);
    }
}

const std::vector<SimNvmeNamespace>& SimNvmeController::namespaces() const {
    return namespaceList;
}

std::shared_ptr<SimDevice> SimNvmeController::node(uint32_t nsid) {
    std::lock_guard<std::mutex> lock(mutex);
    // operator[] adds an empty pointer for a new nsid, which is filled below. Later calls get the
    // same node and so the same journal.
    std::shared_ptr<Node>& found = nodes[nsid];
    if (!found) {
        found = std::make_shared<Node>(*this, nsid);
    }
    return found;
}

// Builds the 4096-byte Identify Controller structure from the current identity. It takes no lock,
// since passThrough() calls it with the mutex held and locking again would deadlock.
std::array<uint8_t, 4096> SimNvmeController::identifyControllerData() const {
    std::array<uint8_t, 4096> data{};
    const Identity& id = identityFields;
    putLittle<uint16_t>(data, 0, id.vendorId);
    // The subsystem vendor ID repeats the vendor ID.
    putLittle<uint16_t>(data, 2, id.vendorId);
    putAscii(data, 4, 20, id.serialNumber);
    putAscii(data, 24, 40, id.modelNumber);
    putAscii(data, 64, 8, id.firmwareRevision);
    putLittle<uint16_t>(data, 78, id.controllerId);
    putLittle<uint32_t>(data, 80, id.version);
    putLittle<uint16_t>(data, 256, id.optionalAdminCommands);
    data[260] = id.firmwareUpdates;
    data[261] = id.logPageAttributes;
    data[262] = id.errorLogPageEntries;
    putLittle<uint32_t>(data, 312, id.rpmbSupport);
    putLittle<uint32_t>(data, 328, id.sanitizeCapabilities);
    putLittle<uint32_t>(data, 516, id.numberOfNamespaces);
    putLittle<uint16_t>(data, 520, id.optionalNvmCommands);
    data[524] = id.formatNvmAttributes;
    // Unlike the space-padded fields above, the NQN is followed by the zeros data started with; it
    // is cut at 256 bytes.
    for (size_t i = 0; i < id.subsystemNqn.size() && i < 256; ++i) {
        data[768 + i] = static_cast<uint8_t>(id.subsystemNqn[i]);
    }
    // The vendor area runs from byte 3072 to the end, so at most 1024 bytes fit.
    for (size_t i = 0; i < id.vendorArea.size() && 3072 + i < data.size(); ++i) {
        data[3072 + i] = id.vendorArea[i];
    }
    return data;
}

// Builds the Identify Namespace structure, or all zeros for an nsid that is not in the list. Like
// identifyControllerData() it relies on the caller for locking.
std::array<uint8_t, 4096> SimNvmeController::identifyNamespaceData(uint32_t nsid) const {
    std::array<uint8_t, 4096> data{};
    const SimNvmeNamespace* ns = findNamespace(nsid);
    if (ns == nullptr) {
        return data;
    }
    // Size, capacity and utilization get the same value, so the namespace appears fully allocated.
    putLittle<uint64_t>(data, 0, ns->size);
    putLittle<uint64_t>(data, 8, ns->size);
    putLittle<uint64_t>(data, 16, ns->size);
    // Three formats give 2. The test for an empty list keeps size() - 1 from wrapping round.
    data[25] = static_cast<uint8_t>(ns->lbaFormats.empty() ? 0 : ns->lbaFormats.size() - 1);  // NLBAF, 0-based
    data[26] = ns->formattedLbaSize;
    data[28] = ns->dataProtectionCapabilities;
    data[29] = ns->dataProtectionSettings;
    std::copy(ns->namespaceGuid.begin(), ns->namespaceGuid.end(), data.begin() + 104);
    std::copy(ns->extendedUniqueId.begin(), ns->extendedUniqueId.end(), data.begin() + 120);
    // Each format takes 4 bytes from byte 128: two of metadata size, one of data size shift, one
    // of relative performance. Format 2 thus lies at bytes 136 to 139.
    for (size_t i = 0; i < ns->lbaFormats.size() && i < 64; ++i) {
        const SimLbaFormat& format = ns->lbaFormats[i];
        putLittle<uint16_t>(data, 128 + 4 * i, format.metadataSize);
        data[128 + 4 * i + 2] = format.dataSizeShift;
        data[128 + 4 * i + 3] = format.relativePerformance & 0x3;
    }
    return data;
}

void SimNvmeController::refuse64BitRequests(bool refuse) {
    std::lock_guard<std::mutex> lock(mutex);
    refuseWide = refuse;
}

// Takes effect at the next Firmware Commit that succeeds; an empty string leaves the revision as
// it is.
void SimNvmeController::setRevisionAfterCommit(const std::string& revision) {
    std::lock_guard<std::mutex> lock(mutex);
    committedRevision = revision;
}

// Read when a commit succeeds, not at the reset, so it must be set before the commit it belongs
// to.
void SimNvmeController::setRevisionAfterReset(const std::string& revision) {
    std::lock_guard<std::mutex> lock(mutex);
    revisionAfterReset = revision;
}

// Replaces the status the model worked out, for each later command with this opcode. The value
// stays in force, and 0 turns even a failure from the model into success.
void SimNvmeController::setReturnValue(bool admin, uint8_t opcode, int value) {
    std::lock_guard<std::mutex> lock(mutex);
    returnValues[{admin, opcode}] = value;
}

// Uses up one value per command. A 0 leaves the status that would otherwise be returned: with a
// fixed value of 5 and a queue of 0, 7, three commands return 5, 7 and 5.
void SimNvmeController::queueReturnValues(bool admin, uint8_t opcode, const std::vector<int>& values) {
    std::lock_guard<std::mutex> lock(mutex);
    std::deque<int>& queue = queuedReturnValues[{admin, opcode}];
    queue.insert(queue.end(), values.begin(), values.end());
}

// Uses up one entry per command; a 0 lets that command complete normally. The command has already
// acted on the model when the error is returned.
void SimNvmeController::queueErrors(bool admin, uint8_t opcode, const std::vector<int>& errorNumbers) {
    std::lock_guard<std::mutex> lock(mutex);
    std::deque<int>& queue = queuedErrors[{admin, opcode}];
    queue.insert(queue.end(), errorNumbers.begin(), errorNumbers.end());
}

// The action runs on the thread that issued the command, after its effects and without the mutex,
// so it may call the setters here.
void SimNvmeController::onceAfter(bool admin, uint8_t opcode, std::function<void(SimNvmeController&)> action) {
    std::lock_guard<std::mutex> lock(mutex);
    afterActions.emplace(std::make_pair(admin, opcode), std::move(action));
}

void SimNvmeController::setCompletionResult(bool admin, uint8_t opcode, uint64_t result) {
    std::lock_guard<std::mutex> lock(mutex);
    completionResults[{admin, opcode}] = result;
}

// Queued results go before the fixed one of setCompletionResult(). Here a 0 is a real result and
// does not mean "as usual".
void SimNvmeController::queueCompletionResults(bool admin, uint8_t opcode, const std::vector<uint64_t>& results) {
    std::lock_guard<std::mutex> lock(mutex);
    std::deque<uint64_t>& queue = queuedCompletionResults[{admin, opcode}];
    queue.insert(queue.end(), results.begin(), results.end());
}

std::vector<std::pair<unsigned long, uintptr_t>> SimNvmeController::bareRequests() const {
    std::lock_guard<std::mutex> lock(mutex);
    return bareRequestList;
}

void SimNvmeController::failRequest(unsigned long request, int errorNumber) {
    std::lock_guard<std::mutex> lock(mutex);
    failingRequests[request] = errorNumber;
}

void SimNvmeController::failIdentify(uint8_t cns, int status) {
    std::lock_guard<std::mutex> lock(mutex);
    identifyFailures[cns] = status;
}

// Each Identify with this CNS uses up one fill, even one that fails. The entry usualAnswer keeps
// the normal data; another value fills all 4096 bytes with its low byte.
void SimNvmeController::queueBlankIdentify(uint8_t cns, const std::vector<int>& fills) {
    std::lock_guard<std::mutex> lock(mutex);
    std::deque<int>& queue = blankIdentifyFills[cns];
    queue.insert(queue.end(), fills.begin(), fills.end());
}

void SimNvmeController::answerInactiveNamespaces() {
    std::lock_guard<std::mutex> lock(mutex);
    inactiveNamespacesAnswered = true;
}

// Until this is called the vendor read fails with an invalid opcode status. An empty reply makes
// it succeed with zeros.
void SimNvmeController::setVendorReadReply(const std::vector<uint8_t>& reply) {
    std::lock_guard<std::mutex> lock(mutex);
    vendorReadAnswered = true;
    vendorReadReply = reply;
}

void SimNvmeController::setLogPage(uint8_t logId, const std::vector<uint8_t>& content) {
    std::lock_guard<std::mutex> lock(mutex);
    logPages[logId] = content;
}

void SimNvmeController::setFeature(uint8_t featureId, uint32_t value) {
    std::lock_guard<std::mutex> lock(mutex);
    featureValues[featureId] = value;
}

void SimNvmeController::setAsynchronousEventResult(uint32_t dword0) {
    std::lock_guard<std::mutex> lock(mutex);
    eventResult = dword0;
}

void SimNvmeController::holdAsynchronousEvents() {
    std::lock_guard<std::mutex> lock(mutex);
    holdEvents = true;
}

// Wakes every held request; later ones complete at once until events are held again. Notifying
// after the mutex is released spares the woken threads from blocking on it straight away.
void SimNvmeController::releaseAsynchronousEvents() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        holdEvents = false;
    }
    eventsReleased.notify_all();
}

// Counts the requests blocked in passThrough(), so a caller can tell that one has arrived before
// releasing it.
size_t SimNvmeController::waitingAsynchronousEvents() const {
    std::lock_guard<std::mutex> lock(mutex);
    return waitingEvents;
}

// With only the length kept, the result is that many zero bytes, not the downloaded content.
std::vector<uint8_t> SimNvmeController::firmwareImage() const {
    std::lock_guard<std::mutex> lock(mutex);
    if (imageLengthOnly) {
        return std::vector<uint8_t>(imageLength);
    }
    return image;
}

// Call it before the download: the length of an image already held is not carried over to
// imageLength.
void SimNvmeController::keepFirmwareImageLengthOnly() {
    std::lock_guard<std::mutex> lock(mutex);
    imageLengthOnly = true;
    image.clear();
    image.shrink_to_fit();
}

size_t SimNvmeController::firmwareImageLength() const {
    std::lock_guard<std::mutex> lock(mutex);
    return imageLengthOnly ? imageLength : image.size();
}

std::vector<SimNvmeController::FirmwareCommit> SimNvmeController::firmwareCommits() const {
    std::lock_guard<std::mutex> lock(mutex);
    return commits;
}

std::vector<SimNvmeController::VendorCommand> SimNvmeController::vendorCommands() const {
    std::lock_guard<std::mutex> lock(mutex);
    return vendorCalls;
}

std::vector<SimNvmeController::Format> SimNvmeController::formats() const {
    std::lock_guard<std::mutex> lock(mutex);
    return formatCalls;
}

std::map<uint8_t, uint32_t> SimNvmeController::features() const {
    std::lock_guard<std::mutex> lock(mutex);
    return featureValues;
}

unsigned SimNvmeController::resets() const {
    std::lock_guard<std::mutex> lock(mutex);
    return resetCount;
}

unsigned SimNvmeController::subsystemResets() const {
    std::lock_guard<std::mutex> lock(mutex);
    return subsystemResetCount;
}

// Needs the mutex held by the caller. The pointer leads into namespaceList and is valid until
// setNamespaces() replaces the list; an unknown nsid gives null.
const SimNvmeNamespace* SimNvmeController::findNamespace(uint32_t nsid) const {
    for (const SimNvmeNamespace& each : namespaceList) {
        if (each.nsid == nsid) {
            return &each;
        }
    }
    return nullptr;
}

// Answers one ioctl from a node. The configured failures are checked under a lock that ends before
// the switch, because passThrough() and the reset cases take the mutex themselves.
int SimNvmeController::handle(uint32_t nodeNsid, unsigned long request, void* argument, SimDevice::Call& call) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto failing = failingRequests.find(request);
        // Checked first, so a request failed here does not reach bareRequestList, although the
        // node's journal has it.
        if (failing != failingRequests.end()) {
            errno = failing->second;
            return -1;
        }
        if (refuseWide && (request == adminCommand64 || request == ioCommand64)) {
            errno = EINVAL;
            return -1;
        }
        if (request == namespaceIdRequest || request == resetRequest || request == subsystemResetRequest) {
            // These requests point at no structure, so the argument is kept as a plain number.
            bareRequestList.emplace_back(request, reinterpret_cast<uintptr_t>(argument));
        }
    }
    switch (request) {
    case adminCommand64:
    case adminCommand:
    case ioCommand64:
    case ioCommand:
        return passThrough(request, argument, call);
    case namespaceIdRequest:
        // A node without a namespace has no ID to report.
        if (nodeNsid == 0) {
            errno = ENOTTY;
            return -1;
        }
        return static_cast<int>(nodeNsid);
    case resetRequest: {
        std::lock_guard<std::mutex> lock(mutex);
        ++resetCount;
        // Installs the revision left by the last successful commit, then clears it so that a
        // second reset changes nothing.
        if (!pendingRevision.empty()) {
            identityFields.firmwareRevision = pendingRevision;
            pendingRevision.clear();
        }
        return 0;
    }
    case subsystemResetRequest: {
        std::lock_guard<std::mutex> lock(mutex);
        ++subsystemResetCount;
        return 0;
    }
    case blockSizeRequest: {
        std::lock_guard<std::mutex> lock(mutex);
        const SimNvmeNamespace* ns = findNamespace(nodeNsid);
        if (nodeNsid == 0 || ns == nullptr) {
            errno = ENOTTY;
            return -1;
        }
        // The caller's buffer is an int, so the value is converted to that type before its bytes
        // are copied.
        int size = ns->blockSize;
        std::memcpy(argument, &size, sizeof size);
        return 0;
    }
    default:
        errno = ENOTTY;
        return -1;
    }
}

// Runs one pass-through command and returns its NVMe status, or -1 with errno set. Both request
// forms are read into the 64-bit structure, so the code below handles one layout.
int SimNvmeController::passThrough(unsigned long request, void* argument, SimDevice::Call& call) {
    const bool wide = request == adminCommand64 || request == ioCommand64;
    const bool admin = request == adminCommand64 || request == adminCommand;
    struct nvme_passthru_cmd64 command {};
    // The two structures agree up to the result field, so copying the 72 bytes of the smaller one
    // fills every input field used here without reading past the caller's structure.
    std::memcpy(&command, argument, wide ? sizeof(struct nvme_passthru_cmd64) : sizeof(struct nvme_passthru_cmd));
    if (command.flags != 0) {
        // The kernel takes no flags with a pass-through command.
        errno = EINVAL;
        return -1;
    }
    uint8_t* data = reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(command.addr));
    // Without a buffer the length counts as 0, whatever data_len says.
    const uint32_t length = data != nullptr ? command.data_len : 0;
    // Bits 0-1 of the opcode give the direction; 1 and 3 carry data out. A
    // controller that keeps only the image's length records no image bytes.
    bool recorded = (command.opcode & 1) != 0 && length > 0;
    if (recorded && admin && command.opcode == 0x11) {
        std::lock_guard<std::mutex> lengthOnly(mutex);
        recorded = !imageLengthOnly;
    }
    if (recorded) {
        call.dataOut.assign(data, data + length);
    }

    int status = 0;
    uint64_t result = 0;
    // A unique_lock, because waiting for events must release the mutex and the actions at the end
    // run without it.
    std::unique_lock<std::mutex> lock(mutex);
    // I/O commands have no effect on the model; they succeed with result 0 unless an override
    // below says otherwise.
    if (admin) {
        switch (command.opcode) {
        case 0x06: {  // Identify
            const uint8_t cns = static_cast<uint8_t>(command.cdw10 & 0xFF);
            // A CNS other than 0 and 1 succeeds with this zeroed answer, unless a failure or a
            // fill is configured.
            std::array<uint8_t, 4096> answer{};
            auto failing = identifyFailures.find(cns);
            if (failing != identifyFailures.end()) {
                status = failing->second;
            } else if (cns == 1) {
                answer = identifyControllerData();
            } else if (cns == 0) {
                // An nsid missing from the list is an error by default; after
                // answerInactiveNamespaces() it gets a structure of zeros.
                if (findNamespace(command.nsid) == nullptr && !inactiveNamespacesAnswered) {
                    status = invalidNamespaceStatus;
                } else {
                    answer = identifyNamespaceData(command.nsid);
                }
            }
            std::deque<int>& fills = blankIdentifyFills[cns];
            if (!fills.empty()) {
                // A failed Identify transfers no data, so the fill is dropped unused.
                if (status == 0 && fills.front() != usualAnswer) {
                    answer.fill(static_cast<uint8_t>(fills.front()));
                }
                fills.pop_front();
            }
            if (status == 0 && data != nullptr) {
                std::memcpy(data, answer.data(), std::min<size_t>(length, answer.size()));
            }
            break;
        }
        case 0x02: {  // Get Log Page
            const uint8_t logId = static_cast<uint8_t>(command.cdw10 & 0xFF);
            // The dword count is 0-based, with its low 16 bits in the top half of cdw10 and its
            // high 16 bits in cdw11. A cdw10 of 0x007F0002 asks for log page 2 and 127 + 1 = 128
            // dwords, or 512 bytes.
            const uint64_t dwords = ((static_cast<uint64_t>(command.cdw11 & 0xFFFF) << 16) | (command.cdw10 >> 16)) + 1;
            const uint64_t offset = command.cdw12 | (static_cast<uint64_t>(command.cdw13) << 32);
            // The host's buffer may be smaller than the count asks for, so the shorter length
            // wins.
            const uint64_t wanted = std::min<uint64_t>(dwords * 4, length);
            auto page = logPages.find(logId);
            for (uint64_t i = 0; i < wanted && data != nullptr; ++i) {
                uint64_t at = offset + i;
                // Bytes past the content read as 0, as does a page that was not set. With 8 bytes
                // of content, 16 bytes read from offset 4 are bytes 4 to 7 and then 12 zeros.
                data[i] = page != logPages.end() && at < page->second.size() ? page->second[at] : 0;
            }
            break;
        }
        case 0x0A: {  // Get Features
            auto found = featureValues.find(static_cast<uint8_t>(command.cdw10 & 0xFF));
            result = found != featureValues.end() ? found->second : 0;
            break;
        }
        case 0x09:  // Set Features
            featureValues[static_cast<uint8_t>(command.cdw10 & 0xFF)] = command.cdw11;
            result = command.cdw11;
            break;
        case 0x11: {  // Firmware Image Download
            // The offset counts dwords: a cdw11 of 1024 places the piece at byte 4096.
            const uint64_t offset = static_cast<uint64_t>(command.cdw11) * 4;
            if (imageLengthOnly) {
                // Keeps the furthest end seen, so pieces may arrive in any order.
                imageLength = std::max<size_t>(imageLength, offset + length);
                break;
            }
            if (image.size() < offset + length) {
                // Grows the image only when needed; a gap before this piece holds zeros until its
                // own piece arrives.
                image.resize(offset + length);
            }
            if (length > 0) {
                std::memcpy(image.data() + offset, data, length);
            }
            break;
        }
        case 0x10:  // Firmware Commit
            commits.push_back(FirmwareCommit{command.cdw10});
            break;
        case 0x80:  // Format NVM
            formatCalls.push_back(Format{command.nsid, command.cdw10});
            break;
        case 0xC2:  // vendor-unique read
            // Recorded before the outcome is decided, so refused reads are listed too.
            vendorCalls.push_back(
                VendorCommand{command.opcode, command.nsid, command.cdw10, command.cdw12, command.cdw13, length});
            if (!vendorReadAnswered) {
                status = invalidOpcodeStatus;
            } else if (data != nullptr) {
                // Cleared first, so that after a short reply the rest of the buffer holds zeros
                // and not the host's old bytes.
                std::memset(data, 0, length);
                if (!vendorReadReply.empty()) {
                    std::memcpy(data, vendorReadReply.data(), std::min<size_t>(length, vendorReadReply.size()));
                }
            }
            break;
        case 0x0C:  // Asynchronous Event Request
            ++waitingEvents;
            // wait() gives up the mutex while blocked, which lets other commands and
            // releaseAsynchronousEvents() in. The result is read after waking, so an event result
            // set during the wait is the one reported.
            eventsReleased.wait(lock, [this] { return !holdEvents; });
            --waitingEvents;
            result = eventResult;
            break;
        default:
            // Admin opcodes from C0h up are vendor specific and get recorded; others without a
            // case succeed and leave no trace beyond the node's journal.
            if (command.opcode >= 0xC0) {
                vendorCalls.push_back(
                    VendorCommand{command.opcode, command.nsid, command.cdw10, command.cdw12, command.cdw13, length});
            }
            break;
        }
    }
    // The overrides start here, after the command has acted: a Format NVM given a failing status
    // is still listed in formatCalls.
    auto configured = returnValues.find({admin, command.opcode});
    if (configured != returnValues.end()) {
        status = configured->second;
    }
    auto queued = queuedReturnValues.find({admin, command.opcode});
    if (queued != queuedReturnValues.end() && !queued->second.empty()) {
        if (queued->second.front() != 0) {
            status = queued->second.front();
        }
        queued->second.pop_front();
    }
    auto posted = completionResults.find({admin, command.opcode});
    if (posted != completionResults.end()) {
        result = posted->second;
    }
    auto queuedResult = queuedCompletionResults.find({admin, command.opcode});
    if (queuedResult != queuedCompletionResults.end() && !queuedResult->second.empty()) {
        result = queuedResult->second.front();
        queuedResult->second.pop_front();
    }
    // Taken from the queue here because the commit step below depends on it, but returned only
    // after the actions have run.
    int errorNumber = 0;
    auto failing = queuedErrors.find({admin, command.opcode});
    if (failing != queuedErrors.end() && !failing->second.empty()) {
        errorNumber = failing->second.front();
        failing->second.pop_front();
    }
    // 111h: committed, runs after a controller level reset.
    if (admin && command.opcode == 0x10 && (status == 0 || status == 0x111) && errorNumber == 0) {
        if (!committedRevision.empty()) {
            identityFields.firmwareRevision = committedRevision;
        }
        // Copied at each successful commit, so a reset without a commit before it leaves the
        // revision alone.
        pendingRevision = revisionAfterReset;
    }
    // Moved out and erased while the mutex is held, so each action runs once even if it issues the
    // same command again.
    std::vector<std::function<void(SimNvmeController&)>> actions;
    auto due = afterActions.equal_range({admin, command.opcode});
    for (auto each = due.first; each != due.second; ++each) {
        actions.push_back(std::move(each->second));
    }
    afterActions.erase(due.first, due.second);
    // The actions may call setters or send commands, which lock the mutex; holding it here would
    // deadlock.
    lock.unlock();
    for (auto& action : actions) {
        action(*this);
    }
    // errno is set after the actions, which might change it. The structure's result field stays
    // untouched on this path.
    if (errorNumber != 0) {
        errno = errorNumber;
        return -1;
    }

    uint8_t* bytes = static_cast<uint8_t*>(argument);
    if (wide) {
        std::memcpy(bytes + offsetof(struct nvme_passthru_cmd64, result), &result, sizeof result);
    } else {
        // The smaller structure has room for the low 32 bits alone: 0x100000002 is returned as 2.
        uint32_t narrow = static_cast<uint32_t>(result);
        std::memcpy(bytes + offsetof(struct nvme_passthru_cmd, result), &narrow, sizeof narrow);
    }
    // A nonzero NVMe status is returned as the ioctl's value without setting errno, the way the
    // kernel reports it.
    return status;
}

}  // namespace sim
}  // namespace morv
