#pragma once

#include <cstdint>
#include <memory>

#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/features/firmware_update/SendFirmware.h"

namespace morv {
namespace core {
class CommandResult;
}

namespace features {
namespace firmware_update {

// The oldest kernel release (major.minor, as the reset reads it) whose NVMe
// driver takes the controller-reset request.
extern const double MIN_KERNEL_REV;

// Sends an image to an NVMe controller with Firmware Image Download, commits
// it with Firmware Commit and, where allowed, resets the controller so that
// the new image runs without a reboot.
class SendFirmware_NVMe : public SendFirmware {
public:
    explicit SendFirmware_NVMe(std::shared_ptr<core::Device> device);
    SendFirmware_NVMe(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties);
    ~SendFirmware_NVMe() override;

    // Stores the outcome as the feature status and reports it.
    core::Status sendFirmware() override;
    core::Status canRun() override;
    // Sends Firmware Commit with the FirmwareSlot and CommitAction inputs
    // (slot 1 and action 1 when absent).
    core::Status activateFirmware() override;
    // Replaces the CommitAction input; the range is checked at commit time.
    core::Status setCommitAction(uint8_t commitAction) override;

    // The commit's record judged. A completion that says the image was
    // committed and runs after a reset is not a failure: a controller level
    // reset is one this sender performs (success); a conventional or NVM
    // subsystem reset needs a reboot (feature code 211), except on a
    // dual-port drive, whose NVM subsystem reset request counts as success.
    core::Status checkCommitStatus(const core::CommandResult& record);
    // Resets the controller after a commit. Success: it runs the new image;
    // feature code 211: no reset was possible (reboot); code 176: the reset
    // failed (power-cycle).
    core::Status nvmeReset();

    bool resetAfterCommit() const override;
    bool resetSkipped() const override;

private:
    // The commit this sender sends: the chosen action, else the default.
    uint8_t commitActionSent() const;
    // The result of a commit after which no reset is sent on purpose.
    core::Status withoutReset();

    bool controllerReset = false;
    bool skippedReset = false;
};

}  // namespace firmware_update
}  // namespace features
}  // namespace morv
