/*
 * Declares the command that attaches or detaches a namespace; it sends a controller list to the
 * drive.
 */
#pragma once

#include <cstdint>

#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class NamespaceAttachment : public WriteCommand {
public:
    NamespaceAttachment();
    ~NamespaceAttachment() override;

    void setSelect(uint8_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
