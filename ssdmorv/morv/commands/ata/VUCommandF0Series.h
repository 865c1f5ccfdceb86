#pragma once

#include "morv/commands/ata/VendorUniqueExternalCommand.h"

namespace morv {
namespace commands {
namespace ata {

// Vendor-unique command F0h.
class VUCommandF0Series : public VendorUniqueExternalCommand {
public:
    VUCommandF0Series();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
