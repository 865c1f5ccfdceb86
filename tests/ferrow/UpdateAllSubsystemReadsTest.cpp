// Update-all tells kernel controllers apart by their NVM subsystem entries in
// sysfs: a run reads those entries the same number of times whatever number
// of drives it covers, not once more for every drive.
#include <fcntl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ferrow/ConsoleRun.h"
#include "sim/Rig.h"
#include "sim/SimKernelSubsystem.h"
#include "support/FakeCommands.h"

namespace update_all_subsystem_reads_test {

using ferrow_test::ConsoleRun;
using ferrow_test::runFerrowWith;

const std::string subsystemClass = "/sys/class/nvme-subsystem";
const std::string current = "--> The selected Vaxel SSD contains current firmware as of this tool release.";

struct Listings {
    // Of /sys/class/nvme-subsystem itself and of its first entry.
    size_t classDirectory = 0;
    size_t firstEntry = 0;
};

size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// Update-all over `drives` Vaxel NVMe drives with current firmware, each
// controller in a subsystem of its own; the directory listings it made.
Listings updateAllOver(unsigned drives) {
    setenv("TERM", "dumb", 1);
    morv::test::FakeCommands programs;
    programs.add("lsb_release", "Distributor ID:\tLinux\n");
    programs.add("uname", "6.1.0\n");
    morv::sim::Rig rig;
    for (unsigned n = 0; n < drives; ++n) {
        const std::string name = "nvme" + std::to_string(n);
        morv::sim::SimNvmeController& controller = rig.addNvmeDrive(n);
        controller.identity().modelNumber = "VAXEL VFR0960ASD3A1";
        controller.identity().serialNumber = "VXC000000000000000" + std::to_string(10 + n);
        controller.identity().firmwareRevision = "QXVX0300";
        morv::sim::writeKernelSubsystem(rig.tree(), n, "nqn.2026-01.test.vaxel:drive" + std::to_string(n), {name});
        morv::sim::writeControllerAttributes(rig.tree(), name, controller);
    }

    const ConsoleRun run = runFerrowWith({});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(occurrences(run.out, current), drives) << run.out;

    Listings listings;
    for (const auto& open : rig.platform().opens()) {
        if ((open.flags & O_DIRECTORY) != 0) {
            listings.classDirectory += open.path == subsystemClass;
            listings.firstEntry += open.path == subsystemClass + "/nvme-subsys0";
        }
    }
    return listings;
}

TEST(UpdateAllSubsystemReads, TheEntriesAreReadAsOftenForSixDrivesAsForTwo) {
    const Listings two = updateAllOver(2);
    const Listings six = updateAllOver(6);
    EXPECT_GT(two.classDirectory, 0u);
    EXPECT_EQ(six.classDirectory, two.classDirectory);
    EXPECT_EQ(six.firstEntry, two.firstEntry);
}

}  // namespace update_all_subsystem_reads_test
