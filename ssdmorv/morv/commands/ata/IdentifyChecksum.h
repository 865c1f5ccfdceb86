// The integrity rule of IDENTIFY DEVICE data, which the ATA command paths use
// to decide whether a node really answers ATA commands.
#pragma once

#include <cstdint>

#include "morv/core/Payload.h"

namespace morv {
namespace commands {
namespace ata {

// The two's complement of the sum of all bytes of data, under mask:
// mask AND (mask + 1 - sum). False, with checksum untouched, when data holds
// no buffer.
bool computeChecksum(const core::Payload& data, uint16_t mask, uint16_t& checksum);

// True when data is at least 512 bytes and passes the checksum rule selected
// by its signature (byte 510): A5h needs bytes 0 to 511 to sum to 0 modulo
// 256; 0 needs any nonzero byte anywhere in the data; any other signature is
// accepted as it is.
bool validateIdentifyChecksum(const core::Payload& data);

}  // namespace ata
}  // namespace commands
}  // namespace morv
