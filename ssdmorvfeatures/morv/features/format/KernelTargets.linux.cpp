#include "morv/features/format/KernelTargets.h"

#include <sys/stat.h>

#include <map>
#include <optional>

#include "morv/core/platform/Platform.h"

namespace morv {
namespace features {
namespace format {
namespace detail {

namespace {

const std::string targetSubsystems = "/sys/kernel/config/nvmet/subsystems";

// The controllers that reach a member namespace node: each one's own and
// the other controllers of its NVM subsystem, with the device numbers of
// their character nodes (/sys/class/nvme/CTRL/dev).
std::map<std::string, std::string> memberControllers(const BlockSet& set) {
    std::map<std::string, std::string> controllers;
    for (const std::string& member : set.members()) {
        if (!set.wholeOf(member).empty() || namespaceNodeName(member) != member) {
            continue;
        }
        const std::string own = controllerOf(member);
        if (own.empty()) {
            continue;
        }
        for (const std::string& controller : subsystemControllers(own)) {
            if (controllers.count(controller) == 0) {
                std::string number;
                platform::current().readSmallFile(controllerClass + controller + "/dev", number);
                controllers.emplace(controller, trimmed(number));
            }
        }
    }
    return controllers;
}

// The controller that the path of a passthru export names: by its node's
// name or its character device number. Empty for none; `told` is false
// when the path is not absolute or does not resolve here to a character
// device, since the controller the target opened then cannot be told.
std::string controllerAt(const std::map<std::string, std::string>& controllers, const std::string& path,
                         bool& told) {
    told = true;
    for (const auto& controller : controllers) {
        if (path == devices + controller.first) {
            return controller.first;
        }
    }
    struct stat st {};
    if (path.empty() || path[0] != '/' || platform::current().stat(path, st) != 0 || !S_ISCHR(st.st_mode)) {
        told = false;
        return std::string();
    }
    for (const auto& controller : controllers) {
        if (!controller.second.empty() && controller.second == numberText(st.st_rdev)) {
            return controller.first;
        }
    }
    return std::string();
}

// The line for an export whose path cannot be told from here.
std::string untoldExport(const std::string& subsystem, const std::string& path) {
    return "the NVMe-oF target in subsystem " + printable(subsystem) + " exports " + printable(path) +
           ", which cannot be told from here, so whether the drive is in use is unknown";
}

}  // namespace

// What the kernel's NVMe-oF target exports of the namespace: an enabled
// namespace whose device is a member, or an enabled passthru of a whole
// controller that reaches a member. The target resolved an export's path
// when it was enabled, against the working directory and in the mount
// namespace of whoever enabled it; a path that does not resolve here to a
// block device or a file (a controller's character device for a passthru:
// relative, removed since, another container's) may be the drive, which
// counts as a use, since nothing can be told. No target, no export.
bool exported(const BlockSet& set, std::string& use) {
    platform::Platform& system = platform::current();
    std::vector<std::string> subsystems;
    if (!system.listDirectory(targetSubsystems, subsystems)) {
        return false;
    }
    std::optional<std::map<std::string, std::string>> controllers;
    std::string untold;
    for (const std::string& subsystem : subsystems) {
        const std::string directory = targetSubsystems + "/" + subsystem + "/namespaces";
        std::vector<std::string> namespaces;
        if (system.listDirectory(directory, namespaces)) {
            for (const std::string& each : namespaces) {
                std::string enabled, shown;
                if (!system.readSmallFile(directory + "/" + each + "/enable", enabled) || trimmed(enabled) != "1" ||
                    !system.readSmallFile(directory + "/" + each + "/device_path", shown)) {
                    continue;
                }
                const std::string path = trimmed(shown);
                std::string member = set.memberNamed(path);
                struct stat st {};
                if (member.empty() && (path.empty() || path[0] != '/' || system.stat(path, st) != 0 ||
                                       (!S_ISBLK(st.st_mode) && !S_ISREG(st.st_mode)))) {
                    if (untold.empty()) {
                        untold = untoldExport(subsystem, path);
                    }
                    continue;
                }
                if (member.empty() && S_ISBLK(st.st_mode)) {
                    member = set.memberNumbered(numberText(st.st_rdev));
                }
                if (!member.empty()) {
                    use = devices + member + " is exported by the NVMe-oF target in subsystem " +
                          printable(subsystem);
                    return true;
                }
            }
        }
        const std::string passthru = targetSubsystems + "/" + subsystem + "/passthru";
        std::string enabled, path;
        if (!system.readSmallFile(passthru + "/enable", enabled) || trimmed(enabled) != "1" ||
            !system.readSmallFile(passthru + "/device_path", path)) {
            continue;
        }
        if (!controllers) {
            controllers = memberControllers(set);
        }
        bool told = false;
        const std::string controller = controllerAt(*controllers, trimmed(path), told);
        if (!told && untold.empty()) {
            untold = untoldExport(subsystem, trimmed(path));
        }
        if (!controller.empty()) {
            use = devices + controller + " is exported by the NVMe-oF target in subsystem " + printable(subsystem);
            return true;
        }
    }
    use = untold;
    return !untold.empty();
}

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
