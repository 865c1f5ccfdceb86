#pragma once

#include <cstdint>

#include "morv/commands/ata/DMAWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// DATA SET MANAGEMENT: the ranges travel in the data blocks.
class DataSetManagement : public DMAWriteCommand {
public:
    DataSetManagement();

    void setTrim(bool enable);
    void setSectorCount(uint16_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
