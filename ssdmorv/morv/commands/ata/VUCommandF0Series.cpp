#include "morv/commands/ata/VUCommandF0Series.h"

namespace morv {
namespace commands {
namespace ata {

VUCommandF0Series::VUCommandF0Series()
    : VendorUniqueExternalCommand("VendorUniqueF0SeriesCommand") {
    getMutableCurrentTaskFile().command = 0xF0;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
