#include "morv/commands/ata/Seek.h"

namespace morv {
namespace commands {
namespace ata {

Seek::Seek() : NonDataCommand("Seek") {
    getMutableCurrentTaskFile().command = 0x70;
}

void Seek::setLba(uint32_t address) {
    shapeLba28(address);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
