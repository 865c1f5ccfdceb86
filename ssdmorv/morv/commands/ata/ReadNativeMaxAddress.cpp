#include "morv/commands/ata/ReadNativeMaxAddress.h"

namespace morv {
namespace commands {
namespace ata {

ReadNativeMaxAddress::ReadNativeMaxAddress() : NonDataCommand("ReadNativeMaxAddress") {
    getMutableCurrentTaskFile().command = 0xF8;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
