/*
 * Probes a node by sending two commands through the virtual sendCommand, so that a derived path's
 * own transport carries them. Both go out with an empty input payload and share the caller's
 * property map, and the verdict rests on the second command alone.
 */
#include "morv/command_paths/common/ata/command_path_ata/CommandPath_ATA.h"

#include "morv/commands/ata/CheckPowerMode.h"
#include "morv/commands/ata/IdentifyChecksum.h"
#include "morv/commands/ata/IdentifyDevice.h"
#include "morv/core/CommandResult.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Strings.h"

namespace morv {
namespace command_paths {
namespace ata {
namespace common {

CommandPath::CommandPath(std::shared_ptr<core::Connection> connection, const std::string& name)
    : core::CommandPath(std::move(connection), name) {}

CommandPath::~CommandPath() = default;

bool CommandPath::test(core::PropertyMap& properties) {
    MORV_TRACE_SCOPE();
    {
        // A drive may hold an abort from an earlier command and fail the
        // next one; this command takes that abort, whatever it returns.
        commands::ata::CheckPowerMode checkPowerMode;
        MORV_LOG(debug) << "Sending check power mode to clear potential sticky aborts";
        sendCommand(checkPowerMode, core::Payload(), properties);
    }
    // Starts as false, so a failed command and a bad checksum both give the same answer; the log
    // messages alone tell them apart.
    bool result = false;
    {
        commands::ata::IdentifyDevice identifyDevice;
        core::CommandResult record = sendCommand(identifyDevice, core::Payload(), properties);
        // The output payload is examined only after a successful status, because a failed command
        // gives no identify data worth checking.
        if (record.getStatus() == core::status::completedSuccessfully()) {
            core::Payload data = record.getOutputPayload();
            result = commands::ata::validateIdentifyChecksum(data);
            if (!result) {
                MORV_LOG(warning) << "Failed to validate the identify checksum.";
            }
        } else {
            MORV_LOG(debug) << "Identify command failed.";
        }
    }
    MORV_LOG(debug) << "Test result: " << core::strings::boolToString(result);
    return result;
}

}  // namespace common
}  // namespace ata
}  // namespace command_paths
}  // namespace morv
