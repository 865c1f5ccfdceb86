#include "morv/commands/ata/VUCommandFBSeries.h"

namespace morv {
namespace commands {
namespace ata {

VUCommandFBSeries::VUCommandFBSeries()
    : VendorUniqueExternalCommand("VendorUniqueFBSeriesCommand") {
    getMutableCurrentTaskFile().command = 0xFB;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
