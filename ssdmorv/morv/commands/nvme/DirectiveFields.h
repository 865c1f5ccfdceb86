#pragma once

#include <cstdint>

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

// The setters shared by Directive Receive and Directive Send.
template <class Base>
class DirectiveFields : public Base {
public:
    using Base::Base;

    // 0-based dword count n; the transfer is n + 1 dwords.
    void setNumberOfDwords(uint32_t count) {
        writeDword(this->getMutableNvmeCmd(), 10, count);
        this->setTransferByteCount(this->bytesOfZeroBasedDwords(count));
    }
    void setDirectiveOperation(uint8_t value) {
        replaceBits(this->getMutableNvmeCmd(), 11, 7, 0, value);
    }
    void setDirectiveType(uint8_t value) {
        replaceBits(this->getMutableNvmeCmd(), 11, 15, 8, value);
    }
    void setDirectiveSpecific(uint16_t value) {
        replaceBits(this->getMutableNvmeCmd(), 11, 31, 16, value);
    }
    void setDword12(uint32_t value) { writeDword(this->getMutableNvmeCmd(), 12, value); }
    void setDword13(uint32_t value) { writeDword(this->getMutableNvmeCmd(), 13, value); }
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
