#pragma once

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// SYNCHRONIZE CACHE (10). Its fields are written through the CDB view.
class SynchronizeCache10 : public ReadCommand {
public:
    SynchronizeCache10();
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
