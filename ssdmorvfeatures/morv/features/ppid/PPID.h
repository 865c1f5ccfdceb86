#pragma once

#include <memory>
#include <string>

#include "morv/features/ppid/PPIDInterface.h"

namespace morv {
namespace features {
namespace ppid {

// The PPID feature for any drive: picks the ATA or NVMe implementation by
// the command sets the drive supports (ATA first) and forwards to it after
// its own checks.
class PPID : public PPIDInterface {
public:
    explicit PPID(std::shared_ptr<core::Device> device);
    ~PPID() override;

    void setPPIDObject();
    core::Status canRun() override;
    core::Status getPPID(std::string& ppid) override;
    core::Status setPPID(std::string ppid) override;

private:
    std::unique_ptr<PPIDInterface> protocolObject;
};

}  // namespace ppid
}  // namespace features
}  // namespace morv
