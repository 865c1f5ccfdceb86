#pragma once

#include <cstdint>

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

// The setters shared by the generic vendor-unique read and non-data commands.
template <class Base>
class VendorUniqueFields : public Base {
public:
    using Base::Base;

    // A plain dword count (not 0-based); the byte count wraps in 32 bits.
    void setNumberOfDwords(uint32_t count) {
        writeDword(this->getMutableNvmeCmd(), 10, count);
        this->setTransferByteCount(static_cast<uint32_t>(4 * count));
    }
    // The sub-command code fills dword 12 alone: bits 31:8 become 0.
    void setSubcommand(uint8_t code) { writeDword(this->getMutableNvmeCmd(), 12, code); }
    void setDword13(uint32_t value) { writeDword(this->getMutableNvmeCmd(), 13, value); }
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
