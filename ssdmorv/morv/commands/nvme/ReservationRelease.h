/*
 * Declares a write-category command with an 8-byte transfer set at construction; the setters fill
 * in dword 10 and leave the transfer alone.
 */
#pragma once

#include <cstdint>

#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class ReservationRelease : public WriteCommand {
public:
    ReservationRelease();
    ~ReservationRelease() override;

    void setReleaseAction(uint8_t value);
    void setIgnoreExistingKey(bool value);
    void setReservationType(uint8_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
