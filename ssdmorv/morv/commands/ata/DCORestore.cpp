#include "morv/commands/ata/DCORestore.h"

namespace morv {
namespace commands {
namespace ata {

DCORestore::DCORestore() : NonDataCommand("DCORestore") {
    getMutableCurrentTaskFile().command = 0xB1;
    getMutableCurrentTaskFile().feature = 0xC0;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
