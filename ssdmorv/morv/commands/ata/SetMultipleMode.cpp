/*
 * Builds the non-data command that sets how many blocks later READ MULTIPLE and WRITE MULTIPLE
 * commands group together.
 */
#include "morv/commands/ata/SetMultipleMode.h"

namespace morv {
namespace commands {
namespace ata {

SetMultipleMode::SetMultipleMode() : NonDataCommand("SetMultipleMode") {
    getMutableCurrentTaskFile().command = 0xC6;
}

void SetMultipleMode::setSectorCount(uint8_t count) {
    shapeCount8T(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
