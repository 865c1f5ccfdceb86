// The real system on a FixtureTree root, with simulated drives attached to
// node paths: ioctls on descriptors opened on such a path go to the attached
// SimDevice, every other call reaches the fixture files. It journals opens,
// closes, programs run and sleeps; programs are answered from a table and
// sleeps return at once.
#pragma once

#include "morv/core/platform/SystemPlatform.h"
#include "sim/FixtureTree.h"
#include "sim/SimDevice.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace morv {
namespace sim {

class SimulatedPlatform : public platform::SystemPlatform {
public:
    struct OpenCall {
        std::string path;
        int flags;  // as the caller passed them
        int result;
    };
    struct RunAnswer {
        std::vector<std::string> lines;
        int exitStatus = 0;
    };

    explicit SimulatedPlatform(const FixtureTree& tree);
    ~SimulatedPlatform() override;

    // Routes ioctls on descriptors opened on `path` (as the caller names it,
    // or any path that resolves to the same fixture file) to `device`.
    void attach(const std::string& path, std::shared_ptr<SimDevice> device);

    // The answer for a program run with exactly this argv; a program without
    // an answer cannot be started (run returns false).
    void answerRun(const std::vector<std::string>& argv, const RunAnswer& answer);

    std::vector<OpenCall> opens() const;
    std::vector<int> closes() const;
    std::vector<std::vector<std::string>> runs() const;
    std::vector<unsigned int> sleeps() const;
    // Opens, closes and ioctls in order, as text ("open /dev/sg0 0x81002",
    // "close 5", "ioctl 5 0x2285"), for tests that assert the whole sequence.
    std::vector<std::string> journal() const;

    int open(const std::string& path, int flags, mode_t mode = 0) override;
    int close(int fd) override;
    int ioctl(int fd, unsigned long request, void* argument) override;
    bool run(const std::vector<std::string>& argv, std::vector<std::string>& lines, int& exitStatus,
             bool mergeStderr) override;
    unsigned int sleep(unsigned int seconds) override;

private:
    std::shared_ptr<SimDevice> deviceFor(const std::string& path);

    mutable std::mutex mutex;
    std::mutex deviceMutex;
    std::map<std::string, std::shared_ptr<SimDevice>> devicesByPath;
    std::map<int, std::shared_ptr<SimDevice>> devicesByDescriptor;
    std::map<std::vector<std::string>, RunAnswer> runAnswers;
    std::vector<OpenCall> openCalls;
    std::vector<int> closeCalls;
    std::vector<std::vector<std::string>> runCalls;
    std::vector<unsigned int> sleepCalls;
    std::vector<std::string> events;
};

}  // namespace sim
}  // namespace morv
