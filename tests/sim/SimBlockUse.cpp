#include "sim/SimBlockUse.h"

namespace morv {
namespace sim {

SimBlockUse::SimBlockUse(Rig& rig) : rig(rig) { writeTables(); }

std::string SimBlockUse::number(const std::string& name) {
    auto found = numbers.find(name);
    if (found != numbers.end()) {
        return found->second;
    }
    const std::string assigned = "259:" + std::to_string(numbers.size());
    numbers[name] = assigned;
    rig.tree().file("/sys/class/block/" + name + "/dev", assigned + "\n");
    return assigned;
}

std::string SimBlockUse::partition(const std::string& namespaceName, unsigned index) {
    const std::string name = namespaceName + "p" + std::to_string(index);
    const std::string directory = "/sys/class/block/" + namespaceName + "/" + name;
    rig.tree().file(directory + "/partition", std::to_string(index) + "\n");
    rig.tree().symlink("/sys/class/block/" + name, namespaceName + "/" + name);
    rig.tree().node("/dev/" + name);
    number(name);
    return name;
}

void SimBlockUse::mount(const std::string& name, const std::string& mountPoint) {
    mountLines.push_back(std::to_string(100 + mountLines.size()) + " 1 " + number(name) + " / " + mountPoint +
                         " rw,relatime shared:1 - ext4 /dev/" + name + " rw");
    writeTables();
}

void SimBlockUse::swap(const std::string& name) {
    number(name);
    swapLines.push_back("/dev/" + name + "                          partition\t8388604\t\t0\t\t-2");
    writeTables();
}

void SimBlockUse::hold(const std::string& name, const std::string& holder) {
    number(name);
    rig.tree().dir("/sys/class/block/" + name + "/holders/" + holder);
}

void SimBlockUse::claim(const std::string& name) { rig.platform().claimExclusively("/dev/" + name); }

void SimBlockUse::subsystem(unsigned instance, const std::vector<std::string>& controllers,
                            const std::vector<std::string>& namespaces) {
    const std::string directory = "/sys/class/nvme-subsystem/nvme-subsys" + std::to_string(instance);
    rig.tree().file(directory + "/subsysnqn", "nqn.2026-01.example.sim:subsystem" + std::to_string(instance) + "\n");
    for (const std::string& controller : controllers) {
        rig.tree().symlink(directory + "/" + controller, "../../nvme/" + controller);
    }
    for (const std::string& name : namespaces) {
        rig.tree().dir(directory + "/" + name);
    }
}

void SimBlockUse::writeTables() {
    // The root file system lives on a disk of another maker.
    std::string mounts = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n";
    for (const std::string& line : mountLines) {
        mounts += line + "\n";
    }
    rig.tree().file("/proc/self/mountinfo", mounts);
    std::string swaps = "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n";
    for (const std::string& line : swapLines) {
        swaps += line + "\n";
    }
    rig.tree().file("/proc/swaps", swaps);
}

}  // namespace sim
}  // namespace morv
