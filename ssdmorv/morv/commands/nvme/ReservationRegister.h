/*
 * Declares a write-category command that has its opcode and 16-byte transfer from construction;
 * the setters change the entry only, never that size.
 */
#pragma once

#include <cstdint>

#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class ReservationRegister : public WriteCommand {
public:
    ReservationRegister();
    ~ReservationRegister() override;

    void setRegistrationAction(uint8_t value);
    void setIgnoreExistingKey(bool value);
    void setChangePersistThroughPowerLoss(uint8_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
