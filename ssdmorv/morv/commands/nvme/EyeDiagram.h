/*
 * Declares a vendor-unique read command whose only parameters of its own are the two 16-bit halves
 * of dword 13.
 */
#pragma once

#include <cstdint>

#include "morv/commands/nvme/VendorUniqueCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class EyeDiagram : public VendorUniqueCommand {
public:
    EyeDiagram();
    ~EyeDiagram() override;

    void setDword13Upper(uint16_t value);
    void setDword13Lower(uint16_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
