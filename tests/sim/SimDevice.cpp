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
        const uint8_t* bytes = static_cast<const uint8_t*>(argument);
        call.structure.assign(bytes, bytes + size);
    }
    journal.push_back(call);
    if (!injectedErrors.empty()) {
        int error = injectedErrors.front();
        injectedErrors.pop_front();
        errno = error;
        return -1;
    }
    return respond(request, argument, journal.back());
}

const std::vector<SimDevice::Call>& SimDevice::calls() const {
    return journal;
}

void SimDevice::clearCalls() {
    journal.clear();
}

void SimDevice::failNextIoctl(int errorNumber) {
    injectedErrors.push_back(errorNumber);
}

size_t SimDevice::structureSize(unsigned long request) const {
    return _IOC_SIZE(request);
}

int SimDevice::respond(unsigned long, void*, Call&) {
    return 0;
}

}  // namespace sim
}  // namespace morv
