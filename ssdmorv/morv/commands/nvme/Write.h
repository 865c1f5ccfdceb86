/*
 * Declares the NVMe write: the setters shared with other block transfers come from
 * ReadWriteFields, the outbound data direction from WriteCommand, and two directive setters are
 * added.
 */
#pragma once

#include <cstdint>

#include "morv/commands/nvme/ReadWriteFields.h"
#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class Write : public ReadWriteFields<WriteCommand> {
public:
    Write();
    ~Write() override;

    void setDirectiveType(uint8_t value);
    void setDirectiveSpecific(uint16_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
