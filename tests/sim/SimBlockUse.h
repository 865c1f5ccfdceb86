// How the simulated machine's kernel uses its NVMe namespaces: block device
// numbers, partitions, mounts (/proc/self/mountinfo), swap areas
// (/proc/swaps), holders in sysfs, block nodes that refuse an exclusive open,
// and the NVM subsystems (/sys/class/nvme-subsystem) that group controllers.
// Works on the nodes and sysfs entries a Rig has made.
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
    // on first use (259:0, 259:1, ... in that order).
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

private:
    void writeTables();

    Rig& rig;
    std::map<std::string, std::string> numbers;
    std::vector<std::string> mountLines;
    std::vector<std::string> swapLines;
};

}  // namespace sim
}  // namespace morv
