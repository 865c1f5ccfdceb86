#pragma once

#include <memory>
#include <string>

#include "morv/features/ppid/PPIDInterface.h"

namespace morv {
namespace features {
namespace ppid {

// ATA drives keep the PPID in the first 24 bytes of page 0 of log 9Ah, in
// ATA string order (the bytes of each pair exchanged).
class PPID_ATA : public PPIDInterface {
public:
    explicit PPID_ATA(std::shared_ptr<core::Device> device);
    ~PPID_ATA() override;

    core::Status canRun() override;
    core::Status getPPID(std::string& ppid) override;
    core::Status setPPID(std::string ppid) override;
};

}  // namespace ppid
}  // namespace features
}  // namespace morv
