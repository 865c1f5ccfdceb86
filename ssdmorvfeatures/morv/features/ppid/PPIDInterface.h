#pragma once

#include <memory>
#include <string>

#include "morv/core/Status.h"
#include "morv/features/Feature.h"

namespace morv {
namespace core {
class Device;
}

namespace features {
namespace ppid {

// A drive's part identifier (PPID): read and written in a place of the
// drive's own protocol. Every operation returns its status; none is stored in
// the feature.
class PPIDInterface : public Feature {
public:
    explicit PPIDInterface(std::shared_ptr<core::Device> device);
    ~PPIDInterface() override;

    PPIDInterface(const PPIDInterface&) = delete;
    PPIDInterface& operator=(const PPIDInterface&) = delete;

    virtual core::Status canRun() = 0;
    // Assigns the text only on success.
    virtual core::Status getPPID(std::string& ppid) = 0;
    virtual core::Status setPPID(std::string ppid) = 0;

protected:
    std::shared_ptr<core::Device> device;
};

}  // namespace ppid
}  // namespace features
}  // namespace morv
