#pragma once

#include "morv/commands/oc_ssd/NonDataCommand.h"

namespace morv {
namespace commands {
namespace oc_ssd {

class VectorChunkReset : public NonDataCommand {
public:
    VectorChunkReset();
    ~VectorChunkReset() override;
};

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
