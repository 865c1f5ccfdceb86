/*
 * Combines the shared directive setters with the read base, since this direction returns data to
 * the host.
 */
#pragma once

#include "morv/commands/nvme/DirectiveFields.h"
#include "morv/commands/nvme/ReadCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class DirectiveReceive : public DirectiveFields<ReadCommand> {
public:
    DirectiveReceive();
    ~DirectiveReceive() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
