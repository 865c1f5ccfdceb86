/*
 * Writes the sysfs entries of simulated NVMe subsystems and controllers into a fixture tree,
 * passing identity strings through one text rule.
 */
#include "sim/SimKernelSubsystem.h"

#include <cstring>

namespace morv {
namespace sim {

std::string kernelAttributeText(const std::string& field) {
    // c_str() ends at the first NUL, so "AB  " followed by NUL and "C" becomes "AB" and a line
    // feed.
    std::string text = field.substr(0, std::strlen(field.c_str()));
    const std::string::size_type end = text.find_last_not_of(' ');
    // A field of spaces alone gives npos and leaves just the line feed.
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text + "\n";
}

void writeKernelSubsystem(FixtureTree& tree, unsigned instance, const std::string& nqn,
                          const std::vector<std::string>& controllers) {
    const std::string directory = "/sys/class/nvme-subsystem/nvme-subsys" + std::to_string(instance);
    tree.file(directory + "/subsysnqn", nqn + "\n");
    for (const std::string& controller : controllers) {
        tree.symlink(directory + "/" + controller, "../../nvme/" + controller);
    }
}

void writeControllerAttributes(FixtureTree& tree, const std::string& controller, SimNvmeController& model) {
    const std::string directory = "/sys/class/nvme/" + controller;
    tree.file(directory + "/serial", kernelAttributeText(model.identity().serialNumber));
    tree.file(directory + "/model", kernelAttributeText(model.identity().modelNumber));
}

}  // namespace sim
}  // namespace morv
