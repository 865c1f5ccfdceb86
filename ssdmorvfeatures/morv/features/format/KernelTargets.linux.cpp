#include "morv/features/format/KernelTargets.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <vector>

#include "morv/core/Globals.h"
#include "morv/core/platform/Platform.h"

namespace morv {
namespace features {
namespace format {
namespace detail {

namespace {

const std::string modules = "/sys/module/";
const std::string nvmeTarget = "/sys/kernel/config/nvmet";
const std::string targetSubsystems = nvmeTarget + "/subsystems";
const std::string scsiTarget = "/sys/kernel/config/target";
// The SCSI target's backstores: core/<HBA>/<name>, beside the HBA's own
// attributes and the ALUA groups' directory.
const std::string scsiBackstores = scsiTarget + "/core";

const std::string untoldUse = ", which cannot be told from here, so whether the drive is in use is unknown";

// A target whose configuration cannot be listed (`error`): with its module
// loaded it may be exporting the drive, which then cannot be told. configfs
// is then not mounted here (not at all, or only in the mount namespace of
// whoever set the target up). No module, no target.
void unreadableConfiguration(const std::string& target, const std::string& module, const std::string& directory,
                             int error, std::string& untold) {
    struct stat st {};
    if (untold.empty() && platform::current().stat(modules + module, st) == 0) {
        untold = target + " is loaded, but its configuration (" + directory + ") cannot be read (" +
                 core::errorText(error) +
                 "), so whether the drive is in use is unknown; mount configfs on /sys/kernel/config here to let "
                 "the format see what it exports";
    }
}

// The member that the path of an export reaches: the node it names, or the
// block device it resolves to here. Empty for anything else. `told` is
// false when the path is not absolute or does not resolve here to a block
// device or a regular file: the target resolved it when the export was set
// up, against the working directory and in the mount namespace of whoever
// did, and it may have been removed since.
std::string memberExported(const BlockSet& set, const std::string& path, bool& told) {
    told = true;
    const std::string named = set.memberNamed(path);
    if (!named.empty()) {
        return named;
    }
    struct stat st {};
    if (path.empty() || path[0] != '/' || platform::current().stat(path, st) != 0 ||
        (!S_ISBLK(st.st_mode) && !S_ISREG(st.st_mode))) {
        told = false;
        return std::string();
    }
    return S_ISBLK(st.st_mode) ? set.memberNumbered(numberText(st.st_rdev)) : std::string();
}

// The controllers that reach a member namespace node: each one's own and
// the other controllers of its NVM subsystem, with the device numbers of
// their character nodes (/sys/class/nvme/CTRL/dev).
std::map<std::string, std::string> memberControllers(const BlockSet& set) {
    std::map<std::string, std::string> controllers;
    for (const std::string& member : set.members()) {
        if (!set.wholeOf(member).empty() || namespaceNodeName(member) != member) {
            continue;
        }
        const std::string own = set.topology().controllerOf(member);
        if (own.empty()) {
            continue;
        }
        for (const std::string& controller : set.topology().subsystemControllers(own)) {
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
    return "the NVMe-oF target in subsystem " + printable(subsystem) + " exports " + printable(path) + untoldUse;
}

// The paths that a backstore's info text names: a file backstore's
// "File: PATH" and a block backstore's "UDEV PATH: PATH", each up to the
// next gap of two spaces, a tab or the line's end.
std::vector<std::string> infoPaths(const std::string& info) {
    std::vector<std::string> paths;
    for (const std::string label : {"File: ", "UDEV PATH: "}) {
        for (size_t at = info.find(label); at != std::string::npos; at = info.find(label, at + 1)) {
            if (at > 0 && info[at - 1] != ' ' && info[at - 1] != '\t' && info[at - 1] != '\n') {
                continue;
            }
            const size_t start = at + label.size();
            size_t end = std::min(info.find("  ", start), info.find_first_of("\t\r\n", start));
            if (end == std::string::npos) {
                end = info.size();
            }
            const std::string path = trimmed(info.substr(start, end - start));
            if (!path.empty()) {
                paths.push_back(path);
            }
        }
    }
    return paths;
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
bool exported(const BlockSet& set, std::string& use, std::string& untold) {
    platform::Platform& system = platform::current();
    std::vector<std::string> subsystems;
    if (!system.listDirectory(targetSubsystems, subsystems)) {
        const int error = errno;
        unreadableConfiguration("the kernel's NVMe-oF target", "nvmet", nvmeTarget, error, untold);
        return false;
    }
    std::optional<std::map<std::string, std::string>> controllers;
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
                bool told = false;
                const std::string member = memberExported(set, path, told);
                if (!told && untold.empty()) {
                    untold = untoldExport(subsystem, path);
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
    return false;
}

// What the kernel's SCSI target serves of the set: an enabled backstore
// whose file or device (the path its info text names, and its udev_path
// where set) reaches a member. The target keeps a file backstore's node
// open without claiming it, so nothing else on the system shows that use.
// A path that does not resolve here to a block device or a file may be the
// drive, as for the NVMe-oF target. No target, no backstore.
bool scsiTargetBackstore(const BlockSet& set, std::string& use, std::string& untold) {
    platform::Platform& system = platform::current();
    std::vector<std::string> adapters;
    if (!system.listDirectory(scsiBackstores, adapters)) {
        const int error = errno;
        unreadableConfiguration("the kernel's SCSI target", "target_core_mod", scsiTarget, error, untold);
        return false;
    }
    for (const std::string& adapter : adapters) {
        std::vector<std::string> entries;
        if (!system.listDirectory(scsiBackstores + "/" + adapter, entries)) {
            continue;
        }
        for (const std::string& entry : entries) {
            const std::string directory = scsiBackstores + "/" + adapter + "/" + entry;
            std::string enabled;
            if (!system.readSmallFile(directory + "/enable", enabled) || trimmed(enabled) != "1") {
                continue;
            }
            std::vector<std::string> paths;
            std::string text;
            if (system.readSmallFile(directory + "/udev_path", text) && !trimmed(text).empty()) {
                paths.push_back(trimmed(text));
            }
            if (system.readSmallFile(directory + "/info", text)) {
                for (const std::string& path : infoPaths(text)) {
                    if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
                        paths.push_back(path);
                    }
                }
            }
            const std::string backstore = printable(adapter + "/" + entry);
            for (const std::string& path : paths) {
                bool told = false;
                const std::string member = memberExported(set, path, told);
                if (!member.empty()) {
                    use = devices + member + " is a backstore of the kernel's SCSI target (" + backstore + ")";
                    return true;
                }
                if (!told && untold.empty()) {
                    untold = "the kernel's SCSI target backstore " + backstore + " uses " + printable(path) + untoldUse;
                }
            }
        }
    }
    return false;
}

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
