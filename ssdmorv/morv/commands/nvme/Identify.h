/*
 * Declares the Identify command, with setters for the structure to return and the identifiers that
 * narrow it.
 */
#pragma once

#include <cstdint>

#include "morv/commands/nvme/ReadCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class Identify : public ReadCommand {
public:
    Identify();
    ~Identify() override;

    // Virtual, so a derived class can override it.
    virtual void setCns(uint8_t value);
    void setControllerIdentifier(uint16_t value);
    void setNvmSetIdentifier(uint16_t value);
    void setUuidIndex(uint8_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
