#pragma once

#include <cstdint>

namespace morv {
namespace commands {
namespace block {

// One byte per flag (0 or 1), in this order.
struct Flags {
    uint8_t read = 0;          // the data read comes back in the command record
    uint8_t write = 0;         // write the payload; read when not set
    uint8_t asynchronous = 0;  // queue on the path's asynchronous engine
};

static_assert(sizeof(Flags) == 3, "the three flags are three bytes");

}  // namespace block
}  // namespace commands
}  // namespace morv
