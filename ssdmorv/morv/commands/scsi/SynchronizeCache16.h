#pragma once

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// SYNCHRONIZE CACHE (16). Its fields are written through the CDB view.
class SynchronizeCache16 : public ReadCommand {
public:
    SynchronizeCache16();
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
