/*
 * Finds the namespace sockets that belong to the same drive as a given one but are served under
 * other controllers. otherDriverControllers lists the neighbouring controller sockets from the
 * directory; driveSockets then asks each for its identity over a fresh connection and sorts its
 * namespace sockets into sure and unsure. A controller is left out only when its identity rules it
 * out, so one that stays silent ends up among the unsure.
 */
#include "morv/features/format/DriverSubsystem.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <set>

#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"
#include "morv/connections/linux/connection_path_qrel/Connection_Path_QREL.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/core/platform/Platform.h"
#include "morv/device_finders/linux/device_finder_nvme/DeviceFinder_NVME.h"

namespace morv {
namespace features {
namespace format {

namespace {

using device_finders::nvme::DriveIdentity;
using device_finders::nvme::isControllerName;

// The two identities agree in every byte that was read.
bool sameFields(const DriveIdentity& one, const DriveIdentity& other) {
    // The complete flag is not compared here; the caller tests it on its own.
    return one.route == other.route && one.subsystemNqn == other.subsystemNqn && one.serial == other.serial &&
           one.model == other.model && one.guid == other.guid && one.eui == other.eui;
}

// The identity a controller socket tells; incomplete when it does not answer.
DriveIdentity identityAt(const std::string& controller, uint32_t nsid) {
    auto connection = std::make_shared<connections::path_qrel::Connection>(controller);
    if (!(connection->open() == core::status::completedSuccessfully())) {
        return DriveIdentity();
    }
    command_paths::nvme::CommandPath adminPath(connection);
    // The path's test is its first Identify Controller: a reply lost or
    // spoilt once is asked again, as the identity's own reads are.
    core::PropertyMap none;
    if (!adminPath.test(none) && !adminPath.test(none)) {
        return DriveIdentity();
    }
    return device_finders::nvme::reportedIdentity(adminPath, nsid);
}

}  // namespace

std::vector<std::string> otherDriverControllers(const std::string& namespaceSocket) {
    const size_t slash = namespaceSocket.rfind('/');
    const std::string name = namespaceSocket.substr(slash == std::string::npos ? 0 : slash + 1);
    // The search starts after "nvme", whose own 'n' would match first: in "nvme0n1" it finds
    // position 5, which leaves "nvme0" as the controller.
    const size_t namespacePart = name.find('n', 4);
    if (slash == std::string::npos || namespacePart == std::string::npos ||
        !isControllerName(name.substr(0, namespacePart))) {
        return {};
    }
    const std::string directory = namespaceSocket.substr(0, slash);
    const std::string own = name.substr(0, namespacePart);
    platform::Platform& system = platform::current();
    std::vector<std::string> entries;
    std::vector<std::string> controllers;
    // A directory that cannot be listed gives the same empty result as one with no other
    // controller.
    if (!system.listDirectory(directory, entries)) {
        return controllers;
    }
    // Sorted by text, so the result does not depend on the order of the listing; "nvme10" comes
    // before "nvme2".
    std::sort(entries.begin(), entries.end());
    for (const std::string& entry : entries) {
        struct stat st {};
        // lstat does not follow links, so a symbolic link to a socket is not counted as a further
        // controller.
        if (entry != own && isControllerName(entry) && system.lstat(directory + "/" + entry, st) == 0 &&
            S_ISSOCK(st.st_mode)) {
            controllers.push_back(directory + "/" + entry);
        }
    }
    return controllers;
}

DriverSockets driveSockets(const std::vector<std::string>& controllers, const DriveIdentity& drive, uint32_t nsid) {
    DriverSockets found;
    device_finders::nvme::DeviceFinder finder;
    for (const std::string& controller : controllers) {
        const DriveIdentity identity = identityAt(controller, nsid);
        const bool ofDrive = drive.sameDrive(identity);
        // Doubt remains when either identity is incomplete, when the two agree in every field and
        // still do not prove one drive, or when the drive may be the same untold. Two complete
        // identities that differ, with no such doubt, drop the controller.
        const bool unsure = !ofDrive && (!drive.complete || !identity.complete || sameFields(drive, identity) ||
                                         drive.mayBeSameDriveUntold(identity));
        if (!ofDrive && !unsure) {
            continue;
        }
        if (unsure) {
            MORV_LOG(info) << controller << " does not tell whether it is a controller of the drive";
        }
        for (const std::string& socket : finder.getNamespacePathsFromAdminPath(controller, {})) {
            (unsure ? found.unsure : found.sockets).push_back(socket);
        }
    }
    return found;
}

}  // namespace format
}  // namespace features
}  // namespace morv
