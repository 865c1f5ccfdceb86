#pragma once

#include <cstdint>

#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class NamespaceManagement : public WriteCommand {
public:
    NamespaceManagement();
    ~NamespaceManagement() override;

    // Select 1 (delete) carries no namespace data, so it also sets the transfer to 0 bytes; the
    // dataOut flag stays.
    void setSelect(uint8_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
