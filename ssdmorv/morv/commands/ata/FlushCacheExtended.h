#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// FLUSH CACHE EXT.
class FlushCacheExtended : public NonDataCommand {
public:
    FlushCacheExtended();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
