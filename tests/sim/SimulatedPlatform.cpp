#include "sim/SimulatedPlatform.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>

namespace morv {
namespace sim {

namespace {

std::string hex(unsigned long value) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", value);
    return text;
}

}  // namespace

SimulatedPlatform::SimulatedPlatform(const FixtureTree& tree) : SystemPlatform(tree.root()) {}

SimulatedPlatform::~SimulatedPlatform() = default;

void SimulatedPlatform::attach(const std::string& path, std::shared_ptr<SimDevice> device) {
    std::string canonical;
    std::lock_guard<std::mutex> lock(mutex);
    devicesByPath[path] = device;
    if (canonicalPath(path, canonical) && canonical != path) {
        devicesByPath[canonical] = device;
    }
}

void SimulatedPlatform::answerRun(const std::vector<std::string>& argv, const RunAnswer& answer) {
    std::lock_guard<std::mutex> lock(mutex);
    runAnswers[argv] = answer;
}

std::vector<SimulatedPlatform::OpenCall> SimulatedPlatform::opens() const {
    std::lock_guard<std::mutex> lock(mutex);
    return openCalls;
}

std::vector<int> SimulatedPlatform::closes() const {
    std::lock_guard<std::mutex> lock(mutex);
    return closeCalls;
}

std::vector<std::vector<std::string>> SimulatedPlatform::runs() const {
    std::lock_guard<std::mutex> lock(mutex);
    return runCalls;
}

std::vector<unsigned int> SimulatedPlatform::sleeps() const {
    std::lock_guard<std::mutex> lock(mutex);
    return sleepCalls;
}

std::vector<std::string> SimulatedPlatform::journal() const {
    std::lock_guard<std::mutex> lock(mutex);
    return events;
}

std::shared_ptr<SimDevice> SimulatedPlatform::deviceFor(const std::string& path) {
    auto found = devicesByPath.find(path);
    if (found != devicesByPath.end()) {
        return found->second;
    }
    std::string canonical;
    if (canonicalPath(path, canonical)) {
        found = devicesByPath.find(canonical);
        if (found != devicesByPath.end()) {
            return found->second;
        }
    }
    return nullptr;
}

int SimulatedPlatform::open(const std::string& path, int flags, mode_t mode) {
    // Fixture files live on ordinary file systems, which may refuse direct I/O.
    int fd = SystemPlatform::open(path, flags & ~O_DIRECT, mode);
    int savedErrno = errno;
    std::lock_guard<std::mutex> lock(mutex);
    openCalls.push_back({path, flags, fd});
    events.push_back("open " + path + " " + hex(static_cast<unsigned long>(flags)));
    if (fd >= 0) {
        std::shared_ptr<SimDevice> device = deviceFor(path);
        if (device) {
            devicesByDescriptor[fd] = device;
        } else {
            devicesByDescriptor.erase(fd);
        }
    }
    errno = savedErrno;
    return fd;
}

int SimulatedPlatform::close(int fd) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        closeCalls.push_back(fd);
        events.push_back("close " + std::to_string(fd));
        devicesByDescriptor.erase(fd);
    }
    return SystemPlatform::close(fd);
}

int SimulatedPlatform::ioctl(int fd, unsigned long request, void* argument) {
    std::unique_lock<std::mutex> lock(mutex);
    events.push_back("ioctl " + std::to_string(fd) + " " + hex(request));
    auto found = devicesByDescriptor.find(fd);
    if (found == devicesByDescriptor.end()) {
        lock.unlock();
        return SystemPlatform::ioctl(fd, request, argument);
    }
    std::shared_ptr<SimDevice> device = found->second;
    lock.unlock();
    // One call at a time reaches the simulated drives, as through one queue.
    std::lock_guard<std::mutex> deviceLock(deviceMutex);
    return device->ioctl(request, argument);
}

bool SimulatedPlatform::run(const std::vector<std::string>& argv, std::vector<std::string>& lines,
                            int& exitStatus, bool) {
    std::lock_guard<std::mutex> lock(mutex);
    runCalls.push_back(argv);
    auto found = runAnswers.find(argv);
    if (found == runAnswers.end()) {
        errno = ENOENT;
        return false;
    }
    lines.insert(lines.end(), found->second.lines.begin(), found->second.lines.end());
    exitStatus = found->second.exitStatus;
    return true;
}

unsigned int SimulatedPlatform::sleep(unsigned int seconds) {
    std::lock_guard<std::mutex> lock(mutex);
    sleepCalls.push_back(seconds);
    return 0;
}

}  // namespace sim
}  // namespace morv
