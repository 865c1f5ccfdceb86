/*
 * Declares FORMAT UNIT as a write command whose setters each fill one CDB field.
 */
#pragma once

#include <cstdint>

#include "morv/commands/scsi/WriteCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// FORMAT UNIT.
class FormatUnit : public WriteCommand {
public:
    FormatUnit();

    void setFmtpinfo(bool enable);
    void setRtoReq(bool enable);
    // Selects the long parameter list header, so it matters only when a parameter list is sent.
    void setLonglist(bool enable);
    void setFmtdata(bool enable);
    void setCmplst(bool enable);
    void setVendorSpecific(uint8_t value);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
