/*
 * Declares the self-test command, which has no data phase and a single setter for the test code.
 */
#pragma once

#include <cstdint>

#include "morv/commands/nvme/NonDataCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class DeviceSelfTest : public NonDataCommand {
public:
    DeviceSelfTest();
    ~DeviceSelfTest() override;

    void setSelfTestCode(uint8_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
