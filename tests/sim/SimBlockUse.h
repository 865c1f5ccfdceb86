// How the simulated machine's kernel uses its NVMe namespaces: block device
// numbers, partitions, mounts (/proc/self/mountinfo), swap areas
// (/proc/swaps), holders in sysfs, block nodes that refuse an exclusive open,
// the NVM subsystems (/sys/class/nvme-subsystem) that group controllers, loop
// devices, the NVMe-oF target's namespaces (configfs) and other processes'
// open descriptors (/proc/PID/fd). Works on the nodes and sysfs entries a Rig
// has made.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sim/Rig.h"

namespace morv {
namespace sim {

class SimBlockUse {
public:
    explicit SimBlockUse(Rig& rig);

    // The block device's "major:minor", written to /sys/class/block/<name>/dev
    // on first use (259:0, 259:1, ... in that order); its node /dev/<name>
    // stats as a block device with that number from then on.
    std::string number(const std::string& name);
    // Partition <namespace>p<index> of a namespace: its directory with a
    // "partition" file inside the namespace's sysfs directory, its
    // /sys/class/block entry and its node. Returns its name.
    std::string partition(const std::string& namespaceName, unsigned index);
    // A file system of the block device mounted on `mountPoint`.
    void mount(const std::string& name, const std::string& mountPoint);
    // A swap area on the block device, named by its node.
    void swap(const std::string& name);
    // A volume (e.g. "dm-0") built on the block device.
    void hold(const std::string& name, const std::string& holder);
    // The node refuses exclusive opens (EBUSY), and nothing else tells why.
    void claim(const std::string& name);
    // Subsystem /sys/class/nvme-subsystem/nvme-subsys<instance> of these
    // controllers ("nvme0", ...), with entries for the namespaces the system
    // reaches through it.
    void subsystem(unsigned instance, const std::vector<std::string>& controllers,
                   const std::vector<std::string>& namespaces = {});

    // The namespace id sysfs shows for a namespace node
    // (/sys/class/block/<name>/nsid).
    void namespaceId(const std::string& name, unsigned nsid);
    // Loop device loop<index>, attached to `backingFile` (its sysfs
    // loop/backing_file), with its node and number. Returns its name.
    std::string loop(unsigned index, const std::string& backingFile);
    // Namespace <nsid> of the NVMe-oF target's subsystem `nqn`
    // (/sys/kernel/config/nvmet/subsystems/<nqn>/namespaces/<nsid>), its
    // device_path and whether it is enabled.
    void targetNamespace(const std::string& nqn, unsigned nsid, const std::string& devicePath, bool enabled);
    // Process `pid` named `name` (/proc/<pid>/comm) with a descriptor open on
    // each of these block devices (/proc/<pid>/fd/<n> links to their nodes),
    // beside one on a terminal.
    void process(int pid, const std::string& name, const std::vector<std::string>& blockDevices);
    // Mounts of a disk of another maker, on mount points `lineLength` bytes
    // long, before every other mount, until they fill `bytes` of the table.
    void fillMountTable(size_t bytes, size_t lineLength);
    // Reads of the table ("/proc/self/mountinfo" or "/proc/swaps") fail
    // (EISDIR) until the tables change again.
    void breakTable(const std::string& path);

private:
    void writeTables();

    Rig& rig;
    std::map<std::string, std::string> numbers;
    std::vector<std::string> mountLines;
    std::string filler;
    std::vector<std::string> swapLines;
};

}  // namespace sim
}  // namespace morv
