#pragma once

#include <cstdint>

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

// The setters shared by the two vendor test commands.
template <class Base>
class TestCmdFields : public Base {
public:
    using Base::Base;

    // A plain dword count (not 0-based); the byte count is taken in 64 bits.
    void setNumberOfDwords(uint32_t count) {
        writeDword(this->getMutableNvmeCmd(), 10, count);
        this->setTransferByteCount(4 * static_cast<uint64_t>(count));
    }
    void setDword11(uint32_t value) { writeDword(this->getMutableNvmeCmd(), 11, value); }
    void setDword12(uint32_t value) { writeDword(this->getMutableNvmeCmd(), 12, value); }
    // A byte stored alone in dword 13: bits 31:8 become 0.
    void setDword13(uint8_t value) { writeDword(this->getMutableNvmeCmd(), 13, value); }
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
