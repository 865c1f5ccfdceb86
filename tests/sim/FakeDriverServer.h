// A stand-in for a user-space NVMe driver process: Unix-domain stream sockets
// for controllers and namespaces in a fixture directory (by default
// /var/tmp/qrel/dev), each connection served on its own thread with the
// driver's request and reply messages, answered by a simulated NVMe
// controller. It records every request message and can be told to spoil the
// reply to a request.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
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
        // The command's opcode of a pass-through request (also when the
        // connection was closed before the command was read); -1 otherwise.
        int opcode = -1;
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
        // The answer goes out `value` milliseconds late, as from a driver
        // this machine runs late; the server counts as answering all the
        // while.
        late,
    };
    struct Fault {
        FaultKind kind;
        int64_t value = 0;
        // Only pass-through requests whose command has this opcode (-1: any
        // request of the code).
        int opcode = -1;
        // Matching exchanges that pass unharmed before the faulty one.
        unsigned skip = 0;
        // Only exchanges on this socket (its path inside the tree, as
        // addController names it); empty: any socket.
        std::string socket = std::string();
    };

    FakeDriverServer(const FixtureTree& tree, const std::string& directory = "/var/tmp/qrel/dev");
    ~FakeDriverServer();

    FakeDriverServer(const FakeDriverServer&) = delete;
    FakeDriverServer& operator=(const FakeDriverServer&) = delete;

    const std::string& directory() const;
    // Sockets <directory>/<name> (the controller) and <name>n<nsid> for each
    // namespace of the controller; returns the controller socket's path.
    std::string addController(const std::string& name, SimNvmeController& controller);

    // Points the sockets addController made for `name` at `controller`, as
    // a driver that restarts and finds another drive (or the same one)
    // under the same names: each later request is answered by it. Only
    // while no request of those sockets is being served.
    void replaceController(const std::string& name, SimNvmeController& controller);

    // Called with true when the server starts keeping a request unanswered
    // (a silent fault) and with false once the client has given up on it.
    void onSilence(std::function<void(bool)> listener);
    // Whether every request taken so far is answered or being answered: no
    // request is kept unanswered now.
    bool answersEverything() const;

    // The next matching exchange of this request code after `fault.skip`
    // others gets the fault (once).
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
    // Takes the fault scripted for this exchange on `socket`, if any (opcode
    // -1: not a pass-through request).
    bool takeFault(const std::string& socket, uint32_t request, int opcode, Fault& fault);
    // Returns once the client has closed its end or the server stops.
    void awaitHangUp(int fd) const;
    void finish(int fd);

    const FixtureTree& tree;
    std::string socketDirectory;
    mutable std::mutex mutex;
    std::vector<std::unique_ptr<Endpoint>> endpoints;
    std::vector<std::pair<uint32_t, Fault>> faults;
    std::function<void(bool)> silenceListener;
    std::vector<Message> received;
    unsigned accepted = 0;
    int wakePipe[2] = {-1, -1};
    std::atomic<bool> stopping{false};
    std::atomic<unsigned> keptUnanswered{0};
    std::thread acceptor;
    std::vector<std::thread> handlers;
    std::vector<int> openConnections;
};

}  // namespace sim
}  // namespace morv
