// A simulated drive behind a device node. The SimulatedPlatform hands it every
// ioctl made on a descriptor opened on its node; it records what arrived
// (request code, the request structure's bytes, data-out bytes) and answers.
// Drive models derive from it and override respond().
#pragma once

#include "sim/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace morv {
namespace sim {

class SimDevice {
public:
    struct Call {
        unsigned long request = 0;
        // The request structure as it arrived (before the device answered).
        std::vector<uint8_t> structure;
        // Bytes the host sent with the request (filled by drive models).
        Bytes dataOut;
    };

    SimDevice();
    virtual ~SimDevice();

    // Called by the platform: records the call, then fails it when an error
    // was injected, else lets the model respond.
    int ioctl(unsigned long request, void* argument);

    const std::vector<Call>& calls() const;
    void clearCalls();

    // The next ioctl fails with -1 and this errno, before the model sees it
    // (it is still recorded). Injections queue up, one per call.
    void failNextIoctl(int errorNumber);

    // Whether the platform may hand this device several calls at once (a
    // model that blocks in a call, as a controller holding asynchronous
    // event requests does). Such a model guards its own state.
    virtual bool acceptsConcurrentCalls() const;

protected:
    // The size of the structure that `request` points at; by default the size
    // encoded in the request code (0 for old-style codes such as SG_IO, whose
    // models override this).
    virtual size_t structureSize(unsigned long request) const;
    // Answers one call; returns what the ioctl returns (set errno on -1).
    // The default accepts everything and changes nothing.
    virtual int respond(unsigned long request, void* argument, Call& call);

private:
    mutable std::mutex journalMutex;
    std::vector<Call> journal;
    std::deque<int> injectedErrors;
};

}  // namespace sim
}  // namespace morv
