#include "morv/commands/ata/FlushCache.h"

namespace morv {
namespace commands {
namespace ata {

FlushCache::FlushCache() : NonDataCommand("FlushCache") {
    getMutableCurrentTaskFile().command = 0xE7;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
