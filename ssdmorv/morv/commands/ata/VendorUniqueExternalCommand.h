#pragma once

#include <cstdint>
#include <string>

#include "morv/commands/ata/Command.h"

namespace morv {
namespace commands {
namespace ata {

// A vendor-unique command whose data direction is chosen per use. It starts
// with Device 00h and no direction flag; one of the direction setters picks
// in, out or none (always PIO or non-data unless a caller sets dma).
class VendorUniqueExternalCommand : public Command {
public:
    explicit VendorUniqueExternalCommand(const std::string& name);

    // With Device 00h, Device becomes the LBA bits 27:24 alone.
    void setLba(uint32_t address);
    void setFeature(uint8_t value);
    void setSectorCount(uint8_t count);
    void setDirectionIn();
    void setDirectionOut();
    void setDirectionNone();

private:
    void setDirection(bool in, bool out, bool none);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
