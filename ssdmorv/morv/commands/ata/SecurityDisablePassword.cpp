/*
 * Builds a PIO write with command F6h whose length is fixed at the single block that holds the
 * password.
 */
#include "morv/commands/ata/SecurityDisablePassword.h"

namespace morv {
namespace commands {
namespace ata {

SecurityDisablePassword::SecurityDisablePassword() : PIOWriteCommand("SecurityDisablePassword") {
    getMutableCurrentTaskFile().command = 0xF6;
    setTransferBlocks(1);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
