/*
 * Declares an admin command that is described entirely by dwords 10 and 11 of its entry; the
 * setters only edit those dwords, and no data size is offered.
 */
#pragma once

#include <cstdint>

#include "morv/commands/nvme/NonDataCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class Sanitize : public NonDataCommand {
public:
    Sanitize();
    ~Sanitize() override;

    void setSanitizeAction(uint8_t value);
    void setAllowUnrestrictedSanitizeExit(bool value);
    void setOverwritePassCount(uint8_t value);
    void setOverwriteInvertPatternBetweenPasses(bool value);
    void setNoDeallocateAfterSanitize(bool value);
    void setOverwritePattern(uint32_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
