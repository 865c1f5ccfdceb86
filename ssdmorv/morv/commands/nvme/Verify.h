/*
 * Declares a block-range command; the false argument keeps the block count setter from sizing a
 * transfer.
 */
#pragma once

#include "morv/commands/nvme/NonDataCommand.h"
#include "morv/commands/nvme/ReadWriteFields.h"

namespace morv {
namespace commands {
namespace nvme {

class Verify : public ProtectedLbaRangeFields<NonDataCommand, false> {
public:
    Verify();
    ~Verify() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
