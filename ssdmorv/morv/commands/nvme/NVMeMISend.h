#pragma once

#include "morv/commands/nvme/NvmeMiFields.h"
#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class NVMeMISend : public NvmeMiFields<WriteCommand> {
public:
    NVMeMISend();
    ~NVMeMISend() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
