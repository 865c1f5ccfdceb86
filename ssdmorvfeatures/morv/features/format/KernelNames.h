// The kernel's names and sysfs layout for NVMe nodes, as the checks before
// a format read them: namespace node names, the controllers of an NVM
// subsystem (read as the device finder reads them) and the namespaces each
// lists, and text from the system made safe to print. Every look goes
// through the installed platform.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace morv {
namespace features {
namespace format {
namespace detail {

extern const std::string devices;
extern const std::string blockClass;
extern const std::string controllerClass;

constexpr uint32_t unknownNamespaceId = 0;

// Advances `at` over the digits there; whether there was one.
bool digitsFrom(const std::string& text, size_t& at);
// The block node name of a namespace entry: "nvme0n1" as it is, and the
// path entry "nvme0c1n1" of native multipath as its shared node "nvme0n1".
// Empty for anything else.
std::string namespaceNodeName(const std::string& entry);
// Text from the system (a mount point, a program's name, an NQN) made safe to
// print on one line: control bytes and backslashes as \ooo.
std::string printable(const std::string& text);
// The same for text that should be ASCII (a drive's serial and model
// numbers): bytes 80h and above as \ooo too.
std::string printableAscii(const std::string& text);
// "major:minor".
std::string numberText(dev_t number);
// "major:minor" of a block device, from its sysfs "dev" attribute; empty when
// it cannot be read.
std::string deviceNumber(const std::string& name);

// The NVMe controllers, NVM subsystems and namespace nodes as sysfs shows
// them, each directory and attribute read once however often it is asked
// for, so that a look at many namespaces costs in step with their number.
// What one object has read stays as read: make one per look.
class NvmeTopology {
public:
    // The namespace id of a namespace node: its sysfs "nsid" attribute, or
    // NVME_IOCTL_ID on the node; 0 when neither tells.
    uint32_t namespaceId(const std::string& name);
    // The controllers of the NVM subsystem that holds `controller`, as
    // /sys/class/nvme-subsystem lists them; the controller alone when no
    // subsystem does.
    const std::vector<std::string>& subsystemControllers(const std::string& controller);
    // The namespace entries of that subsystem's directory, as node names.
    const std::vector<std::string>& subsystemEntries(const std::string& controller);
    // The namespace node names a controller's sysfs directory lists.
    const std::vector<std::string>& controllerNamespaces(const std::string& controller);
    // The first controller (in /sys/class/nvme order) whose sysfs directory
    // lists the namespace node `name`; empty when none does.
    std::string controllerOf(const std::string& name);
    // The other nodes of the namespace at `name`: the nodes under the
    // controllers of its NVM subsystem with the same namespace id. A node
    // whose id cannot be told counts as one of them, as do all when the
    // namespace's own cannot.
    std::vector<std::string> siblingNodes(const std::string& name);

private:
    struct Subsystem {
        std::vector<std::string> controllers;
        std::vector<std::string> entries;
    };
    // Where a controller's nodes stand in its listing, by namespace id;
    // those whose id cannot be told under 0.
    using NodesById = std::map<uint32_t, std::vector<size_t>>;

    const Subsystem& subsystemOf(const std::string& controller);
    const NodesById& nodesById(const std::string& controller);

    std::map<std::string, uint32_t> ids;
    std::map<std::string, std::vector<std::string>> namespaces;
    bool subsystemsRead = false;
    // std::deque keeps what a caller holds in place as more are added.
    std::deque<Subsystem> subsystems;
    std::map<std::string, size_t> subsystemIndex;
    std::map<std::string, NodesById> byId;
    bool ownersRead = false;
    std::map<std::string, std::string> owners;
};

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
