// A stand-in for a user-space NVMe driver process: Unix-domain stream sockets
// for controllers and namespaces in a fixture directory (by default
// /var/tmp/qrel/dev), each connection served on its own thread with the
// driver's request and reply messages, answered by a simulated NVMe
// controller. It records every request message and can be told to spoil the
// reply to a request.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/FixtureTree.h"
#include "sim/SimNvmeController.h"

namespace morv {
namespace sim {

class FakeDriverServer {
public:
    struct Message {
        std::string socket;  // path inside the tree
        uint32_t request = 0;
        uint32_t totalLength = 0;
        std::vector<uint8_t> bytes;  // the whole message as it arrived
    };

    enum class FaultKind {
        wrongEcho,         // the reply echoes `value` as the request code
        lengthOff,         // total_len is off by `value`
        negativeResult,    // result is `value`, nothing follows the header
        closeAfterHeader,  // the reply header, then the connection closes
        // The request's header is read, then the connection closes while
        // the client is still sending the rest.
        closeMidRequest,
        // The whole request is read and never answered; the connection
        // stays open until the client hangs up.
        silent,
    };
    struct Fault {
        FaultKind kind;
        int64_t value = 0;
    };

    FakeDriverServer(const FixtureTree& tree, const std::string& directory = "/var/tmp/qrel/dev");
    ~FakeDriverServer();

    FakeDriverServer(const FakeDriverServer&) = delete;
    FakeDriverServer& operator=(const FakeDriverServer&) = delete;

    const std::string& directory() const;
    // Sockets <directory>/<name> (the controller) and <name>n<nsid> for each
    // namespace of the controller; returns the controller socket's path.
    std::string addController(const std::string& name, SimNvmeController& controller);

    // The next exchange of this request code gets the fault (once).
    void scriptFault(uint32_t request, const Fault& fault);

    std::vector<Message> messages() const;
    // Connections accepted so far.
    unsigned connections() const;

private:
    struct Endpoint {
        std::string path;
        int listener = -1;
        SimNvmeController* controller = nullptr;
        uint32_t nsid = 0;
    };

    void listen(const std::string& path, SimNvmeController& controller, uint32_t nsid);
    void acceptLoop();
    void serve(int fd, const Endpoint& endpoint);
    // Takes the fault scripted for this request code, if any.
    bool takeFault(uint32_t request, Fault& fault);
    // Returns once the client has closed its end or the server stops.
    void awaitHangUp(int fd) const;
    void finish(int fd);

    const FixtureTree& tree;
    std::string socketDirectory;
    mutable std::mutex mutex;
    std::vector<std::unique_ptr<Endpoint>> endpoints;
    std::map<uint32_t, Fault> faults;
    std::vector<Message> received;
    unsigned accepted = 0;
    int wakePipe[2] = {-1, -1};
    std::atomic<bool> stopping{false};
    std::thread acceptor;
    std::vector<std::thread> handlers;
    std::vector<int> openConnections;
};

}  // namespace sim
}  // namespace morv
