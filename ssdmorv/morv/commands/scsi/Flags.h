#pragma once

#include <cstdint>

namespace morv {
namespace commands {
namespace scsi {

// Direction of a SCSI command's data phase; each byte is 0 or 1. A command
// path takes the first one set, in this order.
struct Flags {
    uint8_t dataIn = 0;
    uint8_t dataOut = 0;
    uint8_t dataNone = 0;
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
