/*
 * Declares a write-category command whose payload size is fixed at construction, leaving callers
 * only the dword 10 fields to fill in.
 */
#pragma once

#include <cstdint>

#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class ReservationAcquire : public WriteCommand {
public:
    ReservationAcquire();
    ~ReservationAcquire() override;

    void setAcquireAction(uint8_t value);
    void setIgnoreExistingKey(bool value);
    void setReservationType(uint8_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
