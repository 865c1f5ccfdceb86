/*
 * Serves simulated NVMe controllers over Unix sockets, one socket for the controller and one for
 * each namespace. An acceptor thread polls the listeners and starts a handler thread for each
 * connection, which carries a single request: a header, a command structure, then data and
 * metadata. The handler records the request, lets the controller model or a fixed rule answer it,
 * applies a scripted fault if one matches, and closes the connection. The mutex guards the lists
 * these threads share with the test, and a pipe wakes the acceptor when a listener is added or the
 * server stops.
 */
#include "sim/FakeDriverServer.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <linux/nvme_ioctl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace morv {
namespace sim {

namespace {

// These are Linux ioctl numbers. Those that carry a structure hold its size in bits 16 to 29:
// 0xC0484E41 has 0x48, the 72 bytes of nvme_passthru_cmd that serve() reads after the header.
constexpr uint32_t namespaceIdRequest = 0x4E40;
constexpr uint32_t adminRequest = 0xC0484E41;
constexpr uint32_t submitIoRequest = 0x40304E42;
constexpr uint32_t ioRequest = 0xC0484E43;
constexpr uint32_t resetRequest = 0x4E44;
constexpr uint32_t subsystemResetRequest = 0x4E45;
constexpr uint32_t rescanRequest = 0x4E46;
constexpr uint32_t rereadPartitions = 0x125F;    // BLKRRPART
constexpr uint32_t sizeInSectors = 0x1260;       // BLKGETSIZE
constexpr uint32_t logicalBlockSize = 0x1268;    // BLKSSZGET
constexpr uint32_t blockSize = 0x80081270;       // BLKBSZGET
constexpr uint32_t sizeInBytes = 0x80081272;     // BLKGETSIZE64
constexpr uint32_t physicalBlockSize = 0x127B;   // BLKPBSZGET

// The byte that fills data the server sends for a read.
constexpr uint8_t readFill = 0xA5;

// A stream socket may deliver a message in pieces, so this reads on until the length is reached.
// End of stream or an error gives false; a length of 0 gives true without touching the socket,
// which serve() relies on for requests without structure or data.
bool readAll(int fd, void* buffer, size_t length) {
    uint8_t* bytes = static_cast<uint8_t*>(buffer);
    size_t done = 0;
    while (done < length) {
        ssize_t count = ::read(fd, bytes + done, length - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        done += static_cast<size_t>(count);
    }
    return true;
}

bool writeAll(int fd, const void* buffer, size_t length) {
    const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
    size_t done = 0;
    while (done < length) {
        // MSG_NOSIGNAL turns a client that has hung up into an error return. Without it SIGPIPE
        // would end the test process.
        ssize_t count = ::send(fd, bytes + done, length - done, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        done += static_cast<size_t>(count);
    }
    return true;
}

void append(std::vector<uint8_t>& to, const void* bytes, size_t length) {
    const uint8_t* from = static_cast<const uint8_t*>(bytes);
    to.insert(to.end(), from, from + length);
}

// The namespace's current LBA format: block size and separate metadata bytes.
void lbaFormat(const SimNvmeNamespace& ns, uint32_t& size, uint32_t& separate) {
    SimLbaFormat format;
    // The low four bits choose the format. An index beyond the list leaves the default-constructed
    // format in use.
    size_t index = ns.formattedLbaSize & 0xF;
    if (index < ns.lbaFormats.size()) {
        format = ns.lbaFormats[index];
    }
    // The shift is a power of two: 9 gives 512 bytes and 12 gives 4096. The remainder keeps the
    // shift below the width of the type.
    size = 1u << (format.dataSizeShift % 32);
    separate = 0;
    if (format.metadataSize != 0) {
        // With this bit set the metadata travels inside each block, so 512 bytes with 8 of
        // metadata become blocks of 520. Otherwise the 8 bytes go in a buffer of their own.
        if ((ns.formattedLbaSize & 0x10) != 0) {
            size += format.metadataSize;
        } else {
            separate = format.metadataSize;
        }
    }
}

// The result points into the controller's own list and holds only while that list is unchanged. It
// is null when the id is not there.
const SimNvmeNamespace* findNamespace(const SimNvmeController& controller, uint32_t nsid) {
    for (const SimNvmeNamespace& each : controller.namespaces()) {
        if (each.nsid == nsid) {
            return &each;
        }
    }
    return nullptr;
}

}  // namespace

FakeDriverServer::FakeDriverServer(const FixtureTree& tree, const std::string& directory)
    : tree(tree), socketDirectory(directory) {
    std::string real = tree.real(directory);
    std::string partial;
    // Makes each parent in turn, as mkdir creates one level only: for /a/b first /a, then /a/b.
    // Starting at 1 skips the leading slash, and running up to the size includes the last part.
    // Directories that exist already just make mkdir fail, which is ignored.
    for (size_t at = 1; at <= real.size(); ++at) {
        if (at == real.size() || real[at] == '/') {
            partial = real.substr(0, at);
            ::mkdir(partial.c_str(), 0755);
        }
    }
    // Only this user may change the socket directory.
    ::chmod(real.c_str(), 0755);
    if (::pipe2(wakePipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("FakeDriverServer: pipe failed");
    }
    // Started last, because the loop polls the pipe from its first round.
    acceptor = std::thread([this] { acceptLoop(); });
}

// The order matters. The flag is set before the wake byte, so the woken acceptor sees it, and the
// acceptor is joined first, so that no new handler can appear. Shutting down the open connections
// then ends reads that handlers are blocked in.
FakeDriverServer::~FakeDriverServer() {
    stopping = true;
    char wake = 0;
    (void)!::write(wakePipe[1], &wake, 1);
    acceptor.join();
    std::vector<std::thread> running;
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (int fd : openConnections) {
            ::shutdown(fd, SHUT_RDWR);
        }
        // The threads are moved out and joined without the lock, because each handler takes the
        // mutex in finish() and would otherwise wait for ever.
        running.swap(handlers);
    }
    for (std::thread& thread : running) {
        thread.join();
    }
    // Handlers keep references to the endpoints, so the listeners are closed only after all
    // threads have ended.
    for (auto& endpoint : endpoints) {
        ::close(endpoint->listener);
    }
    ::close(wakePipe[0]);
    ::close(wakePipe[1]);
}

const std::string& FakeDriverServer::directory() const {
    return socketDirectory;
}

// For nvme0 with namespace 1 this makes the sockets nvme0 and nvme0n1; id 0 marks the controller's
// own. Namespaces the controller gains later get no socket.
std::string FakeDriverServer::addController(const std::string& name, SimNvmeController& controller) {
    const std::string path = socketDirectory + "/" + name;
    listen(path, controller, 0);
    for (const SimNvmeNamespace& ns : controller.namespaces()) {
        listen(path + "n" + std::to_string(ns.nsid), controller, ns.nsid);
    }
    return path;
}

// Points the existing sockets at another controller and neither adds nor removes any, so a
// namespace only the new controller has stays unreachable.
void FakeDriverServer::replaceController(const std::string& name, SimNvmeController& controller) {
    const std::string path = socketDirectory + "/" + name;
    std::lock_guard<std::mutex> lock(mutex);
    for (auto& endpoint : endpoints) {
        // Matches the name itself or the name, an n and digits: for nvme1 that takes nvme1n2 but
        // not nvme10 or nvme10n1.
        const bool ofName = endpoint->path == path || (endpoint->path.size() > path.size() + 1 &&
                                                       endpoint->path.compare(0, path.size() + 1, path + "n") == 0 &&
                                                       endpoint->path.find_first_not_of(
                                                           "0123456789", path.size() + 1) == std::string::npos);
        if (ofName) {
            endpoint->controller = &controller;
        }
    }
}

void FakeDriverServer::listen(const std::string& path, SimNvmeController& controller, uint32_t nsid) {
    auto endpoint = std::make_unique<Endpoint>();
    endpoint->path = path;
    endpoint->controller = &controller;
    endpoint->nsid = nsid;
    endpoint->listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::string real = tree.real(path);
    // The path needs room for its terminating zero, which the copy below includes, so a path as
    // long as the field is refused too.
    if (endpoint->listener < 0 || real.size() >= sizeof address.sun_path) {
        throw std::runtime_error("FakeDriverServer: cannot make a socket for " + path);
    }
    std::memcpy(address.sun_path, real.c_str(), real.size() + 1);
    // Binding fails when the path exists already, so adding the same name twice throws.
    if (::bind(endpoint->listener, reinterpret_cast<struct sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(endpoint->listener, 64) != 0) {
        throw std::runtime_error("FakeDriverServer: cannot listen on " + path);
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        endpoints.push_back(std::move(endpoint));
    }
    // The acceptor polls without a timeout on the set it built earlier. This byte makes it build a
    // new one that has the new listener.
    char wake = 0;
    (void)!::write(wakePipe[1], &wake, 1);
}

// The listener is called on a handler's thread, with true when a request starts to be left
// unanswered and with false when that ends.
void FakeDriverServer::onSilence(std::function<void(bool)> listener) {
    std::lock_guard<std::mutex> lock(mutex);
    silenceListener = std::move(listener);
}

bool FakeDriverServer::answersEverything() const {
    return keptUnanswered == 0;
}

// Each fault is used up by one request; takeFault() picks among them in the order they were
// scripted.
void FakeDriverServer::scriptFault(uint32_t request, const Fault& fault) {
    std::lock_guard<std::mutex> lock(mutex);
    faults.emplace_back(request, fault);
}

std::vector<FakeDriverServer::Message> FakeDriverServer::messages() const {
    std::lock_guard<std::mutex> lock(mutex);
    return received;
}

unsigned FakeDriverServer::connections() const {
    std::lock_guard<std::mutex> lock(mutex);
    return accepted;
}

void FakeDriverServer::acceptLoop() {
    while (!stopping) {
        // Entry 0 is the pipe, and owners has a null there so that both lists share their indices.
        // They are rebuilt each round to take in new endpoints.
        std::vector<struct pollfd> watched{{wakePipe[0], POLLIN, 0}};
        std::vector<const Endpoint*> owners{nullptr};
        {
            std::lock_guard<std::mutex> lock(mutex);
            for (auto& endpoint : endpoints) {
                watched.push_back({endpoint->listener, POLLIN, 0});
                // The raw pointer stays good when the vector grows, because the endpoints
                // themselves are held by unique_ptr and are not erased.
                owners.push_back(endpoint.get());
            }
        }
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            continue;
        }
        if ((watched[0].revents & POLLIN) != 0) {
            char drained[16];
            (void)!::read(wakePipe[0], drained, sizeof drained);
        }
        for (size_t i = 1; i < watched.size() && !stopping; ++i) {
            if ((watched[i].revents & POLLIN) == 0) {
                continue;
            }
            int fd = ::accept4(watched[i].fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) {
                continue;
            }
            // The descriptor and its thread are recorded under one lock. A handler that finishes
            // at once waits in finish() until both are in place.
            std::lock_guard<std::mutex> lock(mutex);
            ++accepted;
            openConnections.push_back(fd);
            const Endpoint* endpoint = owners[i];
            handlers.emplace_back([this, fd, endpoint] { serve(fd, *endpoint); });
        }
    }
}

bool FakeDriverServer::takeFault(const std::string& socket, uint32_t request, int opcode, Fault& fault) {
    std::lock_guard<std::mutex> lock(mutex);
    auto taken = faults.end();
    for (auto each = faults.begin(); each != faults.end(); ++each) {
        // A negative opcode or an empty socket name in the fault matches anything.
        if (each->first != request || (each->second.opcode >= 0 && each->second.opcode != opcode) ||
            (!each->second.socket.empty() && each->second.socket != socket)) {
            continue;
        }
        // The scan goes on after a fault is taken, so that later ones count this request too. With
        // A at skip 0 and B at skip 1, the first matching request takes A and lowers B to 0, and
        // the second takes B.
        if (each->second.skip > 0) {
            --each->second.skip;
        } else if (taken == faults.end()) {
            taken = each;
        }
    }
    if (taken == faults.end()) {
        return false;
    }
    fault = taken->second;
    faults.erase(taken);
    return true;
}

void FakeDriverServer::awaitHangUp(int fd) const {
    while (!stopping) {
        // No events are asked for, as poll reports a hang-up or an error regardless, so further
        // bytes from the client do not end the wait. The 50 ms limit lets the loop notice that the
        // server is stopping.
        struct pollfd watched {fd, 0, 0};
        if (::poll(&watched, 1, 50) > 0 && (watched.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
            return;
        }
    }
}

// The descriptor leaves the list and is closed under the same lock. Otherwise its number could be
// reused in between, and the destructor would shut down a stranger's descriptor.
void FakeDriverServer::finish(int fd) {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto it = openConnections.begin(); it != openConnections.end(); ++it) {
        if (*it == fd) {
            openConnections.erase(it);
            break;
        }
    }
    ::close(fd);
}

void FakeDriverServer::serve(int fd, const Endpoint& endpoint) {
    Message message;
    message.socket = endpoint.path;
    uint32_t header[2];
    bool ok = readAll(fd, header, sizeof header);
    std::vector<uint8_t> structure;
    std::vector<uint8_t> data;
    std::vector<uint8_t> metadata;
    uint8_t direction = 0;
    Fault fault{FaultKind::wrongEcho, 0};
    bool faulty = false;
    if (ok) {
        message.request = header[0];
        // The length the client states is only recorded. How much is read follows from the request
        // number and the command structure.
        message.totalLength = header[1];
        append(message.bytes, header, sizeof header);
        // The command's opcode, read ahead without taking it off the socket.
        if (header[0] == adminRequest || header[0] == ioRequest || header[0] == submitIoRequest) {
            uint8_t first = 0;
            // The opcode is the first byte of both structures and is needed now, since a fault may
            // be limited to one opcode.
            if (::recv(fd, &first, 1, MSG_PEEK | MSG_WAITALL) == 1) {
                message.opcode = first;
            }
        }
        faulty = takeFault(endpoint.path, message.request, message.opcode, fault);
        // The rest of the request stays unread, and the journal shows the header alone.
        if (faulty && fault.kind == FaultKind::closeMidRequest) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                received.push_back(message);
            }
            finish(fd);
            return;
        }
        size_t structureSize = 0;
        if (header[0] == adminRequest || header[0] == ioRequest) {
            structureSize = sizeof(struct nvme_passthru_cmd);
        } else if (header[0] == submitIoRequest) {
            structureSize = sizeof(struct nvme_user_io);
        }
        structure.resize(structureSize);
        ok = readAll(fd, structure.data(), structureSize);
        append(message.bytes, structure.data(), structure.size());
    }
    uint64_t dataLength = 0;
    uint64_t metadataLength = 0;
    // The structure's size tells the two kinds apart. Requests without a structure match neither
    // and keep both lengths at 0.
    if (ok && structure.size() == sizeof(struct nvme_passthru_cmd)) {
        struct nvme_passthru_cmd command;
        std::memcpy(&command, structure.data(), sizeof command);
        // Bit 0 means data from the client and bit 1 data to the client.
        direction = command.opcode & 3;
        dataLength = command.data_len;
        metadataLength = command.metadata_len;
    } else if (ok && structure.size() == sizeof(struct nvme_user_io)) {
        struct nvme_user_io io;
        std::memcpy(&io, structure.data(), sizeof io);
        direction = io.opcode & 3;
        const SimNvmeNamespace* ns = findNamespace(*endpoint.controller, endpoint.nsid);
        uint32_t size = 512;
        uint32_t separate = 0;
        if (ns != nullptr) {
            lbaFormat(*ns, size, separate);
        }
        // The block count is stored less one: a value of 7 means 8 blocks, which is 4096 bytes at
        // 512 each, and 64 bytes of metadata at 8 each.
        dataLength = (static_cast<uint64_t>(io.nblocks) + 1) * size;
        metadataLength = (static_cast<uint64_t>(io.nblocks) + 1) * separate;
    }
    data.assign(dataLength, 0);
    metadata.assign(metadataLength, 0);
    if (ok && (direction & 1) != 0) {
        ok = readAll(fd, data.data(), data.size()) && readAll(fd, metadata.data(), metadata.size());
        append(message.bytes, data.data(), data.size());
        append(message.bytes, metadata.data(), metadata.size());
    }
    // A request cut short is dropped, neither recorded nor answered.
    if (!ok) {
        finish(fd);
        return;
    }

    {
        // Recorded before the answer goes out, so a test that has its reply finds the request in
        // messages().
        std::lock_guard<std::mutex> lock(mutex);
        received.push_back(message);
    }
    if (faulty && fault.kind == FaultKind::silent) {
        std::function<void(bool)> listener;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Copied so that it is called without the lock and may itself call methods that take
            // it.
            listener = silenceListener;
        }
        // Raised before the first call and lowered after the second, so answersEverything() is
        // false during both.
        ++keptUnanswered;
        if (listener) {
            listener(true);
        }
        awaitHangUp(fd);
        if (listener) {
            listener(false);
        }
        --keptUnanswered;
        finish(fd);
        return;
    }

    // Answer the request.
    int32_t result = 0;
    std::vector<uint8_t> replyStructure;
    bool sendsData = false;
    SimDevice::Call call;
    call.request = message.request;
    const SimNvmeNamespace* ns = findNamespace(*endpoint.controller, endpoint.nsid);
    // Reads errno at once after the controller's call: -1 with EIO becomes -EIO, while zero and
    // positive values, such as an NVMe status, pass unchanged.
    auto answer = [&](int value) { result = value >= 0 ? value : -errno; };
    switch (message.request) {
    case adminRequest:
    case ioRequest: {
        struct nvme_passthru_cmd command;
        std::memcpy(&command, structure.data(), sizeof command);
        if ((direction & 2) != 0 && (direction & 1) == 0) {
            std::fill(data.begin(), data.end(), 0);
        }
        // The client's addresses mean nothing in this process, so the controller works on the
        // local buffers. The reply gets the original addresses back below.
        command.addr = reinterpret_cast<uintptr_t>(data.data());
        command.metadata = reinterpret_cast<uintptr_t>(metadata.data());
        answer(endpoint.controller->handle(endpoint.nsid, message.request, &command, call));
        replyStructure.assign(reinterpret_cast<uint8_t*>(&command), reinterpret_cast<uint8_t*>(&command) + sizeof command);
        // The driver hands back the caller's addresses, not its own.
        std::memcpy(replyStructure.data() + offsetof(struct nvme_passthru_cmd, addr),
                    structure.data() + offsetof(struct nvme_passthru_cmd, addr), 8);
        std::memcpy(replyStructure.data() + offsetof(struct nvme_passthru_cmd, metadata),
                    structure.data() + offsetof(struct nvme_passthru_cmd, metadata), 8);
        sendsData = (direction & 2) != 0;
        break;
    }
    case submitIoRequest:
        // Block reads and writes do not reach the controller model. The structure goes back
        // unchanged, writes are accepted and reads get the fill byte.
        replyStructure = structure;
        if ((direction & 2) != 0) {
            std::fill(data.begin(), data.end(), readFill);
            std::fill(metadata.begin(), metadata.end(), readFill);
            sendsData = true;
        }
        break;
    case namespaceIdRequest:
    case resetRequest:
    case subsystemResetRequest:
        answer(endpoint.controller->handle(endpoint.nsid, message.request, nullptr, call));
        break;
    case rescanRequest:
    case rereadPartitions:
        break;
    case physicalBlockSize:
    case blockSize:
    case logicalBlockSize:
        // Id 0 is the controller's socket, which is no block device.
        if (endpoint.nsid == 0 || ns == nullptr) {
            result = -ENOTBLK;
        } else {
            uint32_t size = 0;
            uint32_t separate = 0;
            lbaFormat(*ns, size, separate);
            replyStructure.assign(reinterpret_cast<uint8_t*>(&size), reinterpret_cast<uint8_t*>(&size) + 4);
        }
        break;
    case sizeInBytes:
    case sizeInSectors:
        if (endpoint.nsid == 0 || ns == nullptr) {
            result = -ENOTBLK;
        } else {
            uint32_t size = 0;
            uint32_t separate = 0;
            lbaFormat(*ns, size, separate);
            uint64_t bytes = ns->size * size;
            // The namespace size counts blocks, while sectors are always 512 bytes: 1000 blocks of
            // 4096 give 4096000 bytes or 8000 sectors.
            uint64_t value = message.request == sizeInBytes ? bytes : bytes / 512;
            replyStructure.assign(reinterpret_cast<uint8_t*>(&value), reinterpret_cast<uint8_t*>(&value) + 8);
        }
        break;
    default:
        result = -EINVAL;
        break;
    }

    uint32_t echoed = message.request;
    // An admin read of 4096 bytes without metadata announces 12 + 72 + 4096 = 4180.
    uint64_t total = 12 + replyStructure.size() + (sendsData ? data.size() + metadata.size() : 0);
    bool closeEarly = false;
    if (faulty) {
        switch (fault.kind) {
        case FaultKind::wrongEcho:
            echoed = static_cast<uint32_t>(fault.value);
            break;
        case FaultKind::lengthOff:
            // Only the announced length changes, up or down; the bytes sent stay the same.
            total = static_cast<uint64_t>(static_cast<int64_t>(total) + fault.value);
            break;
        case FaultKind::negativeResult:
            result = static_cast<int32_t>(fault.value);
            break;
        case FaultKind::closeAfterHeader:
            closeEarly = true;
            break;
        case FaultKind::late:
            // Holds up this connection's thread alone, so others are still answered.
            std::this_thread::sleep_for(std::chrono::milliseconds(fault.value));
            break;
        // Both have returned further up and do not get here.
        case FaultKind::closeMidRequest:
        case FaultKind::silent:
            break;
        }
    }
    uint8_t replyHeader[12];
    uint32_t total32 = static_cast<uint32_t>(total);
    std::memcpy(replyHeader, &echoed, 4);
    std::memcpy(replyHeader + 4, &total32, 4);
    std::memcpy(replyHeader + 8, &result, 4);
    bool sent = writeAll(fd, replyHeader, sizeof replyHeader);
    // A negative result is sent as the header alone; a positive one still carries its structure
    // and data.
    if (sent && !closeEarly && result >= 0) {
        sent = writeAll(fd, replyStructure.data(), replyStructure.size());
        if (sent && sendsData) {
            sent = writeAll(fd, data.data(), data.size()) && writeAll(fd, metadata.data(), metadata.size());
        }
    }
    finish(fd);
}

}  // namespace sim
}  // namespace morv
