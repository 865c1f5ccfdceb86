/*
 * Builds the Compare command on the write base, because the reference data travels from host to
 * drive.
 */
#pragma once

#include "morv/commands/nvme/ReadWriteFields.h"
#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class Compare : public ProtectedLbaRangeFields<WriteCommand, true> {
public:
    Compare();
    ~Compare() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
