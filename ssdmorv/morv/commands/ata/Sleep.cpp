#include "morv/commands/ata/Sleep.h"

namespace morv {
namespace commands {
namespace ata {

Sleep::Sleep() : NonDataCommand("Sleep") {
    getMutableCurrentTaskFile().command = 0xE6;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
