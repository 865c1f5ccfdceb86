#include "morv/commands/block/Read.h"

namespace morv {
namespace commands {
namespace block {

Read::Read() : Command("Read") { getMutableFlags().read = 1; }

Read::~Read() = default;

}  // namespace block
}  // namespace commands
}  // namespace morv
