#pragma once

#include "morv/commands/ata/VendorUniqueExternalCommand.h"

namespace morv {
namespace commands {
namespace ata {

// Vendor-unique command FBh (the telemetry reader uses it).
class VUCommandFBSeries : public VendorUniqueExternalCommand {
public:
    VUCommandFBSeries();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
