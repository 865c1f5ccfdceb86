#include "morv/commands/ata/FlushCacheExtended.h"

namespace morv {
namespace commands {
namespace ata {

FlushCacheExtended::FlushCacheExtended() : NonDataCommand("FlushCacheExtended") {
    getMutableCurrentTaskFile().command = 0xEA;
    getMutableFlags().extended = 1;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
