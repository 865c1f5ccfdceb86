/*
 * Builds opcode 51h as a 48-bit command whose 16-bit feature spans both task files.
 */
#include "morv/commands/ata/ConfigureStream.h"

namespace morv {
namespace commands {
namespace ata {

ConfigureStream::ConfigureStream() : NonDataCommand("ConfigureStream") {
    getMutableCurrentTaskFile().command = 0x51;
    getMutableFlags().extended = 1;
}

// A value of 0x1234 leaves 34h in the current Feature and 12h in the previous one.
void ConfigureStream::setFeature(uint16_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    TaskFile& previous = getMutablePreviousTaskFile();
    shapeWide16(current, &TaskFile::feature, previous, &TaskFile::feature, value);
}

void ConfigureStream::setCount(uint8_t count) {
    shapeCount8(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
