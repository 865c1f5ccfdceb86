#pragma once

#include "morv/commands/oc_ssd/ReadCommand.h"

namespace morv {
namespace commands {
namespace oc_ssd {

// Reports the geometry; the Open-Channel path also sends it to test whether a
// controller speaks this command set. Its admin opcode is the one of the NVMe
// TestCmdRead: only the command set tells the two apart.
class Geometry : public ReadCommand {
public:
    Geometry();
    ~Geometry() override;
};

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
