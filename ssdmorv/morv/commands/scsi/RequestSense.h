#pragma once

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// REQUEST SENSE: asks for up to 255 bytes and moves one logical block.
class RequestSense : public ReadCommand {
public:
    RequestSense();
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
