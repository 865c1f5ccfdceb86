#pragma once

#include <cstdint>

#include "morv/commands/nvme/Command.h"

namespace morv {
namespace commands {
namespace nvme {

// Any admin command, built field by field by its caller. It starts as a
// non-data admin command with a zero entry.
class AdminCommand : public Command {
public:
    AdminCommand();
    ~AdminCommand() override;

    void setOpcode(uint8_t opcode);
    void setDword10(uint32_t value);
    void setDword11(uint32_t value);
    void setDword12(uint32_t value);
    void setDword13(uint32_t value);
    void setDword14(uint32_t value);
    void setDword15(uint32_t value);
    void setMetadataPointer(uint64_t pointer);
    void setPrpEntry1(uint64_t entry);
    void setPrpEntry2(uint64_t entry);

    // Each picks one of the three directions and clears the other two; none
    // touches dataBi, admin or asynchronous.
    void setDataIn();
    void setDataOut();
    void setDataNone();
    bool isDataIn() const;

private:
    void setDirection(bool in, bool out, bool none);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
