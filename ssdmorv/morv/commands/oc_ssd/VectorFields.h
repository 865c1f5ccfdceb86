#pragma once

#include <cstdint>

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace oc_ssd {

// The setters shared by the vector write, read and copy commands.
template <class Base>
class VectorFields : public Base {
public:
    using Base::Base;

    void setLimitedRetry(bool value) { nvme::replaceBit(this->getMutableNvmeCmd(), 12, 31, value); }

    // 0-based count n: the entry holds n modulo 64 in dword 12 bits 5:0, the
    // transfer is n + 1 blocks of the whole byte.
    void setNumberOfLogicalBlocks(uint8_t count) {
        nvme::replaceBits(this->getMutableNvmeCmd(), 12, 5, 0, count);
        this->setTransferBlocks(static_cast<uint32_t>(count) + 1);
    }
};

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
