#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// READ DEFECT DATA (10).
class ReadDefectData10 : public ReadCommand {
public:
    ReadDefectData10();

    void setReqPlist(bool enable);
    void setReqGlist(bool enable);
    void setDefectListFormat(uint8_t value);
    void setAllocationLength(uint16_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
