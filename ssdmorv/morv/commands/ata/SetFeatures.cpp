/*
 * Builds SET FEATURES. What Count and LBA mean depends on the subcommand in Feature, so the
 * setters pass raw values and interpret nothing.
 */
#include "morv/commands/ata/SetFeatures.h"

namespace morv {
namespace commands {
namespace ata {

SetFeatures::SetFeatures() : NonDataCommand("SetFeatures") {
    getMutableCurrentTaskFile().command = 0xEF;
}

void SetFeatures::setFeature(uint8_t value) {
    getMutableCurrentTaskFile().feature = value;
}

void SetFeatures::setSectorCount(uint8_t count) {
    shapeCount8T(count);
}

void SetFeatures::setLba(uint32_t address) {
    shapeLba28(address);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
