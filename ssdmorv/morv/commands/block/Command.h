#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morv/commands/block/Flags.h"
#include "morv/core/Clonable.h"
#include "morv/core/QueueableCommand.h"

namespace morv {
namespace commands {
namespace block {

extern const std::string commandSetName;  // "Block"

// A read or write of whole logical blocks on a block device node. The command
// path turns the block count and the address into bytes through the device's
// sector size.
class Command : public core::Clonable<Command, core::QueueableCommand> {
public:
    explicit Command(const std::string& name);
    ~Command() override;

    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;

    Flags& getMutableFlags();
    const Flags& getFlags() const;

    uint32_t getTransferBlocks() const;
    void setTransferBlocks(uint32_t blocks);
    uint64_t getLba() const;
    void setLba(uint64_t lba);
    // Travels with the command and its copies; nothing reads it.
    uint32_t getTag() const;
    void setTag(uint32_t tag);

private:
    Flags flags;
    uint32_t transferBlocks = 0;
    uint64_t lba = 0;
    uint32_t tag = 0;
};

}  // namespace block
}  // namespace commands
}  // namespace morv
