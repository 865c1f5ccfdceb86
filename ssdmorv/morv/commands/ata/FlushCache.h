#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// FLUSH CACHE.
class FlushCache : public NonDataCommand {
public:
    FlushCache();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
