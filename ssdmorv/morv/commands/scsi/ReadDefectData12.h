#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// READ DEFECT DATA (12).
class ReadDefectData12 : public ReadCommand {
public:
    ReadDefectData12();

    void setReqPlist(bool enable);
    void setReqGlist(bool enable);
    void setDefectListFormat(uint8_t value);
    void setAllocationLength(uint32_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
