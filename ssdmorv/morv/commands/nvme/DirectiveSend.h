/*
 * Combines the shared directive setters with the write base, since this direction sends data to
 * the drive.
 */
#pragma once

#include "morv/commands/nvme/DirectiveFields.h"
#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class DirectiveSend : public DirectiveFields<WriteCommand> {
public:
    DirectiveSend();
    ~DirectiveSend() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
