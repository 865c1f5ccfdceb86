#include "morv/features/format/KernelTargets.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <vector>

#include "morv/core/Globals.h"
#include "morv/core/platform/Platform.h"
#include "morv/device_finders/linux/device_finder_nvme/NvmeSysfs.h"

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

const std::string nvmeTargetName = "the kernel's NVMe-oF target";
const std::string scsiTargetName = "the kernel's SCSI target";

const std::string unknownUse = ", so whether the drive is in use is unknown";
const std::string untoldUse = ", which cannot be told from here" + unknownUse;

// A target whose configuration cannot be listed (`error`): with its module
// loaded it may be exporting the drive, which then cannot be told. configfs
// is then not mounted here (not at all, or only in the mount namespace of
// whoever set the target up). No module, no target.
void unreadableConfiguration(const std::string& target, const std::string& module, const std::string& directory,
                             int error, std::string& untold) {
    struct stat st {};
    if (untold.empty() && platform::current().stat(modules + module, st) == 0) {
        untold = target + " is loaded, but its configuration (" + directory + ") cannot be read (" +
                 core::errorText(error) + ")" + unknownUse +
                 "; mount configfs on /sys/kernel/config here to let the format see what it exports";
    }
}

// An attribute of an export or backstore, or a directory that lists them,
// read through `read`. False when it cannot be read: an entry that is not
// there (gone since its directory was listed: ENOENT; not a directory:
// ENOTDIR) holds no export, while any other failure leaves what it holds
// unknown, which `untold` gets unless it holds a line already.
template <typename Read>
bool readEntry(const std::string& target, const std::string& entry, Read read, std::string& untold) {
    if (read()) {
        return true;
    }
    const int error = errno;
    if (error != ENOENT && error != ENOTDIR && untold.empty()) {
        untold = target + " is loaded, but its configuration (" + printable(entry) + ") cannot be read (" +
                 core::errorText(error) + ")" + unknownUse;
    }
    return false;
}

bool readAttribute(const std::string& target, const std::string& path, std::string& content, std::string& untold) {
    return readEntry(
        target, path, [&] { return platform::current().readSmallFile(path, content); }, untold);
}

// An export or backstore whose "enable" attribute in `directory` reads 1.
bool enabled(const std::string& target, const std::string& directory, std::string& untold) {
    std::string text;
    return readAttribute(target, directory + "/enable", text, untold) &&
           device_finders::nvme::kernelAttributeText(text) == "1";
}

bool listEntries(const std::string& target, const std::string& path, std::vector<std::string>& names,
                 std::string& untold) {
    names.clear();
    return readEntry(
        target, path, [&] { return platform::current().listDirectory(path, names); }, untold);
}

// A path as an attribute shows it: everything before the line break the
// kernel ends it with, blanks too, as the target took it.
std::string attributePath(std::string text) {
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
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
std::map<std::string, std::string> memberControllers(const BlockSet& set, NvmeTopology& topology) {
    std::map<std::string, std::string> controllers;
    for (const std::string& member : set.members()) {
        if (!set.wholeOf(member).empty() || namespaceNodeName(member) != member) {
            continue;
        }
        const std::string own = topology.controllerOf(member);
        if (own.empty()) {
            continue;
        }
        for (const std::string& controller : topology.subsystemControllers(own)) {
            if (controllers.count(controller) == 0) {
                std::string number;
                device_finders::nvme::readKernelAttribute(controllerClass + controller + "/dev", number);
                controllers.emplace(controller, number);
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
// "File: PATH  Size: N" and a block backstore's "UDEV PATH: PATH  readonly:
// N". The kernel prints the path as it is, blanks and all: it ends where the
// last label that follows it begins (the path may hold that label's text
// too). Without that label the path ends at the next gap of two spaces, a
// tab or the line's end.
std::vector<std::string> infoPaths(const std::string& info) {
    std::vector<std::string> paths;
    const std::pair<std::string, std::string> labels[] = {{"File: ", "  Size: "}, {"UDEV PATH: ", "  readonly: "}};
    for (const auto& label : labels) {
        size_t at = info.find(label.first);
        while (at != std::string::npos && at > 0 && info[at - 1] != ' ' && info[at - 1] != '\t' &&
               info[at - 1] != '\n') {
            at = info.find(label.first, at + 1);
        }
        if (at == std::string::npos) {
            continue;
        }
        const size_t start = at + label.first.size();
        const size_t next = info.rfind(label.second);
        std::string path;
        if (next != std::string::npos && next >= start) {
            path = info.substr(start, next - start);
        } else {
            size_t end = std::min(info.find("  ", start), info.find_first_of("\t\r\n", start));
            if (end == std::string::npos) {
                end = info.size();
            }
            path = device_finders::nvme::kernelAttributeText(info.substr(start, end - start));
        }
        if (!path.empty()) {
            paths.push_back(path);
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
bool exported(const BlockSet& set, NvmeTopology& topology, std::string& use, std::string& untold) {
    platform::Platform& system = platform::current();
    std::vector<std::string> subsystems;
    if (!system.listDirectory(targetSubsystems, subsystems)) {
        const int error = errno;
        unreadableConfiguration(nvmeTargetName, "nvmet", nvmeTarget, error, untold);
        return false;
    }
    std::optional<std::map<std::string, std::string>> controllers;
    for (const std::string& subsystem : subsystems) {
        const std::string directory = targetSubsystems + "/" + subsystem + "/namespaces";
        std::vector<std::string> namespaces;
        if (listEntries(nvmeTargetName, directory, namespaces, untold)) {
            for (const std::string& each : namespaces) {
                std::string shown;
                if (!enabled(nvmeTargetName, directory + "/" + each, untold) ||
                    !readAttribute(nvmeTargetName, directory + "/" + each + "/device_path", shown, untold)) {
                    continue;
                }
                const std::string path = attributePath(shown);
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
        // A kernel without passthru exports has no such directory.
        const std::string passthru = targetSubsystems + "/" + subsystem + "/passthru";
        std::string shown;
        if (!enabled(nvmeTargetName, passthru, untold) ||
            !readAttribute(nvmeTargetName, passthru + "/device_path", shown, untold)) {
            continue;
        }
        if (!controllers) {
            controllers = memberControllers(set, topology);
        }
        const std::string path = attributePath(shown);
        bool told = false;
        const std::string controller = controllerAt(*controllers, path, told);
        if (!told && untold.empty()) {
            untold = untoldExport(subsystem, path);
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
        unreadableConfiguration(scsiTargetName, "target_core_mod", scsiTarget, error, untold);
        return false;
    }
    for (const std::string& adapter : adapters) {
        std::vector<std::string> entries;
        if (!listEntries(scsiTargetName, scsiBackstores + "/" + adapter, entries, untold)) {
            continue;
        }
        // Beside the backstores, an HBA's directory holds its own attributes
        // (files, without an "enable" below them).
        for (const std::string& entry : entries) {
            const std::string directory = scsiBackstores + "/" + adapter + "/" + entry;
            if (!enabled(scsiTargetName, directory, untold)) {
                continue;
            }
            std::vector<std::string> paths;
            std::string text;
            if (readAttribute(scsiTargetName, directory + "/udev_path", text, untold) &&
                !attributePath(text).empty()) {
                paths.push_back(attributePath(text));
            }
            if (readAttribute(scsiTargetName, directory + "/info", text, untold)) {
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
                    untold = scsiTargetName + " backstore " + backstore + " uses " + printable(path) + untoldUse;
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
