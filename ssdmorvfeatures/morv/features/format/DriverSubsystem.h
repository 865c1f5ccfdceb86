// The user-space driver serves each controller's namespaces through sockets
// of its own and knows nothing of NVM subsystems. A format that reaches every
// namespace of the subsystem erases the namespaces behind the sockets of the
// drive's other controllers too; these tell which controllers those are, by
// the identity rule the listing groups nodes by (DriveIdentity).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "morv/device_finders/linux/device_finder_nvme/DriveIdentity.h"

namespace morv {
namespace features {
namespace format {

struct DriverSockets {
    // Namespace sockets of controllers of the drive.
    std::vector<std::string> sockets;
    // Namespace sockets of controllers that may be of the drive: they did not
    // tell their identity, or the drive's own is unknown, or both identities
    // agree in every byte but tell no drive apart, or, without an NQN, the
    // controller tells the drive's serial and model numbers and no identity
    // for the namespace (see DriveIdentity::mayBeSameDriveUntold).
    std::vector<std::string> unsure;
};

// The controller sockets the driver serves beside the controller of the
// namespace socket `namespaceSocket` ("<directory>/nvme<N>n<M>"), in its
// directory, without that controller's own.
std::vector<std::string> otherDriverControllers(const std::string& namespaceSocket);

// The namespace sockets of those of `controllers` (controller sockets) that
// belong to the drive whose identity is `drive`, read through its controller
// for namespace `nsid`. Each controller is asked through its socket: the
// test of its path (an Identify Controller), its Identify Controller data
// and, when that holds no NQN, the Identify Namespace data of `nsid` (a
// controller that reaches the namespace is of its drive), each asked a
// second time when the reply is lost or spoilt.
DriverSockets driveSockets(const std::vector<std::string>& controllers,
                           const device_finders::nvme::DriveIdentity& drive, uint32_t nsid);

}  // namespace format
}  // namespace features
}  // namespace morv
