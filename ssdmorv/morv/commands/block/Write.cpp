#include "morv/commands/block/Write.h"

namespace morv {
namespace commands {
namespace block {

Write::Write() : Command("Write") { getMutableFlags().write = 1; }

Write::~Write() = default;

}  // namespace block
}  // namespace commands
}  // namespace morv
