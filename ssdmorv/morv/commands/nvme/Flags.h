#pragma once

#include <cstdint>

namespace morv {
namespace commands {
namespace nvme {

// What a command path needs to know beside the submission entry, one byte per
// flag (0 or 1) in this order.
struct Flags {
    uint8_t dataIn = 0;        // data moves from the drive to the host
    uint8_t dataOut = 0;       // data moves from the host to the drive
    uint8_t dataNone = 0;      // no data phase
    uint8_t dataBi = 0;        // data moves both ways
    uint8_t admin = 0;         // admin queue; 0 for I/O (NVM command set) commands
    uint8_t asynchronous = 0;  // completes asynchronously (asynchronous event requests)
};

static_assert(sizeof(Flags) == 6, "the six flags are six bytes");

}  // namespace nvme
}  // namespace commands
}  // namespace morv
