/*
 * Keeps a journal of the ioctls made on a simulated device and answers each one. A call is
 * journalled first, and then it either takes the oldest injected error or goes to respond(), whose
 * additions to the call replace the first entry. journalMutex is released while the model answers,
 * so a model may block there without holding up other calls.
 */
#include "sim/SimDevice.h"

#include <asm-generic/ioctl.h>

#include <cerrno>

namespace morv {
namespace sim {

SimDevice::SimDevice() = default;

SimDevice::~SimDevice() = default;

int SimDevice::ioctl(unsigned long request, void* argument) {
    Call call;
    call.request = request;
    size_t size = structureSize(request);
    if (argument != nullptr && size > 0) {
        // Copied before respond() runs, because a model may write its answer into this same
        // structure.
        const uint8_t* bytes = static_cast<const uint8_t*>(argument);
        call.structure.assign(bytes, bytes + size);
    }
    size_t index;
    {
        std::lock_guard<std::mutex> lock(journalMutex);
        journal.push_back(call);
        index = journal.size() - 1;
        if (!injectedErrors.empty()) {
            int error = injectedErrors.front();
            injectedErrors.pop_front();
            errno = error;
            return -1;
        }
    }
    // The model answers on a copy, so that calls running at the same time
    // never hold a reference into the growing journal.
    int result = respond(request, argument, call);
    // Locking and moving may change errno, which the caller reads when the result is -1.
    int savedErrno = errno;
    {
        std::lock_guard<std::mutex> lock(journalMutex);
        journal[index] = std::move(call);
    }
    errno = savedErrno;
    return result;
}

const std::vector<SimDevice::Call>& SimDevice::calls() const {
    return journal;
}

void SimDevice::clearCalls() {
    std::lock_guard<std::mutex> lock(journalMutex);
    journal.clear();
}

void SimDevice::failNextIoctl(int errorNumber) {
    std::lock_guard<std::mutex> lock(journalMutex);
    injectedErrors.push_back(errorNumber);
}

bool SimDevice::acceptsConcurrentCalls() const {
    return false;
}

size_t SimDevice::structureSize(unsigned long request) const {
    return _IOC_SIZE(request);
}

int SimDevice::respond(unsigned long, void*, Call&) {
    return 0;
}

}  // namespace sim
}  // namespace morv
