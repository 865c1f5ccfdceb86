#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morv/commands/nvme/Flags.h"
#include "morv/commands/nvme/SubmissionEntry.h"
#include "morv/core/Clonable.h"
#include "morv/core/QueueableCommand.h"

namespace morv {
namespace commands {
namespace nvme {

extern const std::string commandSetName;  // "NVME"

namespace constants {
// Sender and callback threads of the asynchronous event engine.
constexpr uint8_t MAX_OUTSTANDING_AER = 16;
}  // namespace constants

// An NVMe command: the whole submission queue entry, the flags that tell a
// command path the data direction and the queue, and the size of the data
// buffer. Leaf classes only name the command, fix values in their constructor
// and offer setters for their fields; they add no state, so a clone of any of
// them is a plain nvme::Command that carries everything.
class Command : public core::Clonable<Command, core::QueueableCommand> {
public:
    explicit Command(const std::string& name);
    ~Command() override;

    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;

    SubmissionEntry& getMutableNvmeCmd();
    const SubmissionEntry& getNvmeCmd() const;
    Flags& getMutableFlags();
    const Flags& getFlags() const;

    // Blocks to move; 0 when the buffer size is given in bytes instead.
    uint32_t getTransferBlocks() const;
    uint64_t getTransferBytes() const;
    uint16_t getSubmissionQueueId() const;

    void setNamespaceId(uint32_t namespaceId);
    void setTransferBytes(uint32_t bytes);

    // Vendor-unique opcode: C0h and above for admin commands, 80h and above
    // for I/O commands.
    bool isVendorSpecific() const;

protected:
    // For command sets built on this one that carry their own set name.
    Command(const std::string& commandSet, const std::string& name);

    void setTransferBlocks(uint32_t blocks);
    // Sizes that do not fit the public 32-bit setter.
    void setTransferByteCount(uint64_t bytes);
    // Bytes of a 0-based dword count n: n + 1 dwords, n + 1 taken in 32 bits
    // (so FFFFFFFFh stands for no data).
    static uint64_t bytesOfZeroBasedDwords(uint32_t count);

private:
    SubmissionEntry nvmeCmd{};
    Flags flags;
    uint32_t transferBlocks = 0;
    uint64_t transferBytes = 0;
    uint16_t submissionQueueId = 0;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
