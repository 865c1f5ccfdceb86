#pragma once

#include <cstdint>

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

// The setters shared by Security Receive and Security Send; each adds its own
// length setter.
template <class Base>
class SecurityFields : public Base {
public:
    using Base::Base;

    void setNvmeSecuritySpecificField(uint8_t value) {
        replaceBits(this->getMutableNvmeCmd(), 10, 7, 0, value);
    }
    void setSpSpecific(uint16_t value) { replaceBits(this->getMutableNvmeCmd(), 10, 23, 8, value); }
    void setSecurityProtocol(uint8_t value) {
        replaceBits(this->getMutableNvmeCmd(), 10, 31, 24, value);
    }

protected:
    // Dword 11 and the transfer both hold the length in bytes.
    void setLengthInBytes(uint32_t length) {
        writeDword(this->getMutableNvmeCmd(), 11, length);
        this->setTransferByteCount(length);
    }
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
