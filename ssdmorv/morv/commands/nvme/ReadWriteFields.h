#pragma once

#include <cstdint>

#include "morv/commands/nvme/SubmissionEntry.h"

// The setters of the read and write family (Read, Write, Compare, Verify,
// Write Zeroes, Write Uncorrectable, Zone Append), written once. Each
// template adds one group of setters to the category base it is given; a leaf
// stacks the groups it has, so every class offers exactly its own setters and
// still derives from its category base.

namespace morv {
namespace commands {
namespace nvme {

template <class Base>
class StartingLbaField : public Base {
public:
    using Base::Base;

    void setStartingLba(uint64_t lba) { writeDwordPair(this->getMutableNvmeCmd(), 10, lba); }
};

// The number of logical blocks is 0-based. Commands that move data also size
// their transfer from it; the others only carry it in the entry.
template <class Base, bool MovesData>
class LogicalBlockCountField : public Base {
public:
    using Base::Base;

    void setNumberOfLogicalBlocks(uint16_t count) {
        replaceBits(this->getMutableNvmeCmd(), 12, 15, 0, count);
        if (MovesData) {
            this->setTransferBlocks(static_cast<uint32_t>(count) + 1);
        }
    }
};

template <class Base>
class ProtectionFields : public Base {
public:
    using Base::Base;

    void setLimitedRetry(bool value) { replaceBit(this->getMutableNvmeCmd(), 12, 31, value); }
    void setForceUnitAccess(bool value) { replaceBit(this->getMutableNvmeCmd(), 12, 30, value); }
    // Protection information action and checks.
    void setProtectionInformationField(uint8_t value) {
        replaceBits(this->getMutableNvmeCmd(), 12, 29, 26, value);
    }
    void setInitialReferenceTag(uint32_t tag) { writeDword(this->getMutableNvmeCmd(), 14, tag); }
    void setApplicationTag(uint16_t tag) { replaceBits(this->getMutableNvmeCmd(), 15, 15, 0, tag); }
    void setApplicationTagMask(uint16_t mask) {
        replaceBits(this->getMutableNvmeCmd(), 15, 31, 16, mask);
    }
};

// Dataset-management hints of reads and writes.
template <class Base>
class DatasetHintFields : public Base {
public:
    using Base::Base;

    void setAccessFrequency(uint8_t value) {
        replaceBits(this->getMutableNvmeCmd(), 13, 3, 0, value);
    }
    void setAccessLatency(uint8_t value) {
        replaceBits(this->getMutableNvmeCmd(), 13, 5, 4, value);
    }
    void setSequentialRequest(bool value) { replaceBit(this->getMutableNvmeCmd(), 13, 6, value); }
    void setIncompressible(bool value) { replaceBit(this->getMutableNvmeCmd(), 13, 7, value); }
};

// The groups each class of the family has. Only the commands that move data
// size their transfer from the block count.
template <class Base, bool MovesData>
using LbaRangeFields = LogicalBlockCountField<StartingLbaField<Base>, MovesData>;

template <class Base, bool MovesData>
using ProtectedLbaRangeFields = ProtectionFields<LbaRangeFields<Base, MovesData>>;

template <class Base>
using ReadWriteFields = DatasetHintFields<ProtectedLbaRangeFields<Base, true>>;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
