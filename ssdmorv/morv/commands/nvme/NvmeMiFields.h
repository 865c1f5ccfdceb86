#pragma once

#include <cstdint>

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

// The setters shared by NVMe-MI Receive and NVMe-MI Send.
template <class Base>
class NvmeMiFields : public Base {
public:
    using Base::Base;

    // Bits 31:8 of dword 10 keep their values.
    void setDword10LowByte(uint8_t value) {
        replaceBits(this->getMutableNvmeCmd(), 10, 7, 0, value);
    }
    // Dword 11 holds a 0-based dword count n; the transfer is n + 1 dwords.
    void setNumberOfDwords(uint32_t count) {
        writeDword(this->getMutableNvmeCmd(), 11, count);
        this->setTransferByteCount(this->bytesOfZeroBasedDwords(count));
    }
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
