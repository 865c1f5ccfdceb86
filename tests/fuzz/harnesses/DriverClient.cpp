// The user-space driver client on any reply its peer can give: short, long,
// a wrong echo, a negative or INT32_MIN result, a peer that closes early or
// says nothing. A call returns -1 or a result of 0 or more, and through the
// NVMe command path a reply that is cut short or carries an error is never a
// success.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <linux/nvme_ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"
#include "morv/commands/nvme/Identify.h"
#include "morv/connections/linux/connection_path_qrel/Connection_Path_QREL.h"
#include "morv/connections/linux/connection_path_qrel/UserIoctl.h"
#include "morv/core/CommandResult.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/platform/SystemPlatform.h"

namespace {

namespace command_paths = morv::command_paths;
namespace commands = morv::commands;
namespace connections = morv::connections;
namespace core = morv::core;
namespace platform = morv::platform;
using morv::fuzz::check;
using morv::fuzz::FuzzInput;

const std::string socketDirectory = "/var/tmp/qrel/dev";
const std::string controllerSocket = socketDirectory + "/nvme0";

// How the peer behaves once it has put its reply bytes on the wire.
enum class Peer { closes, hangsUpFirst, staysSilent };

// The real system, except that every Unix socket is one end of a socket pair
// whose other end holds the scripted reply: no driver process and no thread.
class ScriptedPeerPlatform : public platform::SystemPlatform {
public:
    std::vector<uint8_t> reply;
    Peer peer = Peer::closes;
    uid_t peerUid = geteuid();

    ~ScriptedPeerPlatform() override {
        for (const auto& entry : peers) {
            ::close(entry.second);
        }
    }

    int lstat(const std::string& path, struct stat& result) override {
        if (path == socketDirectory) {
            std::memset(&result, 0, sizeof result);
            result.st_mode = S_IFDIR | 0755;
            result.st_uid = geteuid();
            return 0;
        }
        return SystemPlatform::lstat(path, result);
    }

    int socket(int, int, int) override {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            return -1;
        }
        // The first socket is the device connection, which carries no
        // exchange; every later one gets the reply.
        if (connections++ > 0) {
            const int flags = ::fcntl(ends[1], F_GETFL);
            ::fcntl(ends[1], F_SETFL, flags | O_NONBLOCK);
            if (!reply.empty()) {
                ssize_t written = ::send(ends[1], reply.data(), reply.size(), MSG_NOSIGNAL);
                (void)written;
            }
            if (peer == Peer::closes) {
                ::shutdown(ends[1], SHUT_WR);
            } else if (peer == Peer::hangsUpFirst) {
                ::close(ends[1]);
                return ends[0];
            }
        }
        peers[ends[0]] = ends[1];
        return ends[0];
    }

    int connect(int, const struct sockaddr*, socklen_t) override { return 0; }

    int getPeerName(int, struct sockaddr* address, socklen_t* length) override {
        struct sockaddr_un name {};
        name.sun_family = AF_UNIX;
        std::memcpy(name.sun_path, controllerSocket.c_str(), controllerSocket.size());
        const socklen_t room = *length < sizeof name ? *length : static_cast<socklen_t>(sizeof name);
        std::memcpy(address, &name, room);
        *length = sizeof name;
        return 0;
    }

    bool getPeerUid(int, uid_t& uid) override {
        uid = peerUid;
        return true;
    }

    int close(int fd) override {
        const auto found = peers.find(fd);
        if (found != peers.end()) {
            ::close(found->second);
            peers.erase(found);
        }
        return ::close(fd);
    }

    void reset() { connections = 0; }

private:
    unsigned connections = 0;
    std::map<int, int> peers;
};

ScriptedPeerPlatform& peerPlatform() {
    static ScriptedPeerPlatform instance;
    return instance;
}

constexpr unsigned long requests[] = {
    NVME_IOCTL_ID, NVME_IOCTL_ADMIN_CMD, NVME_IOCTL_IO_CMD, NVME_IOCTL_RESET,
    0x1260UL /* BLKGETSIZE */, 0x1268UL /* BLKSSZGET */, 0x80081272UL /* BLKGETSIZE64 */,
    0x127BUL /* BLKPBSZGET */,
};

// One request of the tables straight through user_ioctl.
void directCall(FuzzInput& input, int fd) {
    const unsigned long request = requests[input.byte() % (sizeof requests / sizeof requests[0])];
    struct nvme_passthru_cmd command {};
    command.opcode = input.byte();
    command.nsid = input.u32();
    const uint32_t dataLength = input.u16() % 8192;
    const uint32_t metadataLength = input.byte();
    std::vector<uint8_t> dataBuffer(dataLength);
    std::vector<uint8_t> metadataBuffer(metadataLength);
    command.data_len = dataLength;
    command.metadata_len = metadataLength;
    command.addr = dataLength ? reinterpret_cast<uintptr_t>(dataBuffer.data()) : 0;
    command.metadata = metadataLength ? reinterpret_cast<uintptr_t>(metadataBuffer.data()) : 0;
    command.timeout_ms = 20;
    uint64_t blockAnswer = 0;
    uni_set_timeout(fd, 20);

    int returned;
    if (request == NVME_IOCTL_ADMIN_CMD || request == NVME_IOCTL_IO_CMD) {
        returned = user_ioctl(fd, request, &command);
    } else if (((request >> 8) & 0xFF) == 0x12) {
        returned = user_ioctl(fd, request, &blockAnswer);
    } else {
        returned = user_ioctl(fd, request, 0);
    }
    check(returned >= -1, "a call returns -1 or a result");
    check(returned != -1 || errno != 0, "a failed call sets errno");
    uni_set_timeout(fd, 0);
}

// Identify Controller through the NVMe command path over the driver
// connection; the peer always ends its side, so nothing waits.
void throughCommandPath() {
    peerPlatform().reset();
    auto connection = std::make_shared<connections::path_qrel::Connection>(controllerSocket);
    if (connection->open() != core::status::completedSuccessfully()) {
        return;
    }
    command_paths::nvme::CommandPath path(connection);
    commands::nvme::Identify identify;
    identify.setCns(1);
    core::PropertyMap properties;
    const core::CommandResult record = path.sendCommand(identify, core::Payload(4096), properties);

    const std::vector<uint8_t>& reply = peerPlatform().reply;
    const size_t fullReply = 12 + 72 + 4096;
    int32_t result = 0;
    uint32_t echoed = 0;
    if (reply.size() >= 12) {
        std::memcpy(&echoed, reply.data(), 4);
        std::memcpy(&result, reply.data() + 8, 4);
    }
    const bool succeeded = record.getStatus() == core::status::completedSuccessfully();
    check(reply.size() >= fullReply || !succeeded, "a reply cut short is no success");
    check(echoed == NVME_IOCTL_ADMIN_CMD || !succeeded, "a reply to another request is no success");
    check((result >= 0 && (result & 0x7FF) == 0) || !succeeded, "a reply with an error result is no success");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const connections::path_qrel::SystemLogSink quiet =
        connections::path_qrel::setSystemLogSink([](int, const std::string&) {});
    (void)quiet;
    FuzzInput input(data, size);
    ScriptedPeerPlatform& system = peerPlatform();
    platform::ScopedPlatform installed(system);

    const uint8_t mode = input.byte();
    system.peerUid = (mode & 0x40) != 0 ? geteuid() + 1 : geteuid();
    const std::vector<uint8_t> settings = input.bytes(24);
    system.reply = input.rest();

    if ((mode & 0x80) != 0) {
        system.peer = Peer::closes;
        throughCommandPath();
        return 0;
    }
    system.peer = static_cast<Peer>(mode % 3);
    system.reset();
    const int fd = uni_open(controllerSocket.c_str(), 0);
    if (fd < 0) {
        return 0;
    }
    FuzzInput request(settings.data(), settings.size());
    directCall(request, fd);
    system.close(fd);
    return 0;
}
