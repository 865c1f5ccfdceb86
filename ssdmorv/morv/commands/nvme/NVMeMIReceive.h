/*
 * Combines the shared NVMe-MI setters with the read base, since the response data flows to the
 * host.
 */
#pragma once

#include "morv/commands/nvme/NvmeMiFields.h"
#include "morv/commands/nvme/ReadCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class NVMeMIReceive : public NvmeMiFields<ReadCommand> {
public:
    NVMeMIReceive();
    ~NVMeMIReceive() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
