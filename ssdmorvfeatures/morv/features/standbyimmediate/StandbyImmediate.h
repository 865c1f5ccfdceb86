#pragma once

#include <memory>

#include "morv/core/Status.h"
#include "morv/features/Feature.h"

namespace morv {
namespace core {
class Device;
}

namespace features {
namespace standby_immediate {

// Puts a Vaxel SATA drive into the Standby power state (ATA STANDBY
// IMMEDIATE). The ATA firmware sender uses it around a download.
class StandbyImmediate : public Feature {
public:
    explicit StandbyImmediate(std::shared_ptr<core::Device> device);
    ~StandbyImmediate() override;

    StandbyImmediate(const StandbyImmediate&) = delete;
    StandbyImmediate& operator=(const StandbyImmediate&) = delete;

    // Stores, reports and logs its answer.
    core::Status canRun();
    // Sends STANDBY IMMEDIATE when canRun allows it, with a 20 s time-out.
    core::Status sendCommand();

private:
    std::shared_ptr<core::Device> device;
};

}  // namespace standby_immediate
}  // namespace features
}  // namespace morv
