// What the kernel shows in sysfs of an NVM subsystem and its controllers:
// /sys/class/nvme-subsystem/nvme-subsys<instance> with its NQN and an entry
// per controller, and each controller's serial and model attributes in
// /sys/class/nvme/<controller>, as the kernel prints them from Identify
// Controller (up to the first NUL, trailing spaces dropped, a line feed
// added). Works on the controllers a Rig has made.
#pragma once

#include <string>
#include <vector>

#include "sim/FixtureTree.h"
#include "sim/SimNvmeController.h"

namespace morv {
namespace sim {

// The field as the kernel shows it, line feed included.
std::string kernelAttributeText(const std::string& field);

// The subsystem with these controllers ("nvme0", ...); its subsysnqn holds
// `nqn` and a line feed.
void writeKernelSubsystem(FixtureTree& tree, unsigned instance, const std::string& nqn,
                          const std::vector<std::string>& controllers);

// serial and model of /sys/class/nvme/<controller> from the controller's
// identity as it stands now.
void writeControllerAttributes(FixtureTree& tree, const std::string& controller, SimNvmeController& model);

}  // namespace sim
}  // namespace morv
