#pragma once

#include <memory>
#include <string>

#include "morv/features/ppid/PPIDInterface.h"

namespace morv {
namespace features {
namespace ppid {

// NVMe drives show the PPID in bytes 20 to 23 of the vendor area of their
// Identify Controller data and take a new one (three characters) through a
// vendor-unique admin command.
class PPID_NVMe : public PPIDInterface {
public:
    explicit PPID_NVMe(std::shared_ptr<core::Device> device);
    ~PPID_NVMe() override;

    core::Status canRun() override;
    core::Status getPPID(std::string& ppid) override;
    core::Status setPPID(std::string ppid) override;
};

}  // namespace ppid
}  // namespace features
}  // namespace morv
