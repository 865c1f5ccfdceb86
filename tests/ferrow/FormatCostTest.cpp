// What the checks of a format cost on a drive with many namespaces: a
// controller and its sibling of one NVM subsystem (native multipath off) each
// reach every namespace, and the drive formats them all at once (FNA bit 0).
// The checks look at every node of every namespace; what they open must grow
// in step with the number of namespaces, not with its square.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "sim/Rig.h"
#include "sim/SimBlockUse.h"
#include "support/FakeCommands.h"

namespace format_cost_test {

// The files and directories the format opened, from the listing to the end.
size_t opensOfAFormatOver(unsigned namespaces) {
    morv::test::FakeCommands programs;
    programs.add("lsb_release", "Distributor ID:\tLinux\n");
    programs.add("uname", "6.1.0\n");
    morv::sim::Rig rig;
    morv::sim::SimBlockUse use{rig};
    std::vector<morv::sim::SimNvmeNamespace> spaces(namespaces);
    for (unsigned i = 0; i < namespaces; ++i) {
        spaces[i].nsid = i + 1;
    }
    morv::sim::SimNvmeController& drive = rig.addNvmeDrive(0, spaces);
    morv::sim::SimNvmeController& sibling = rig.addNvmeDrive(1, spaces);
    for (morv::sim::SimNvmeController* each : {&drive, &sibling}) {
        each->identity().modelNumber = "VAXEL VMU0256NMC3A1";
        each->identity().serialNumber = "VXN0000000000000000C";
        each->identity().firmwareRevision = "QXVX0300";
        each->identity().formatNvmAttributes = 0x1;
    }
    sibling.identity().controllerId = 2;
    use.subsystem(0, {"nvme0", "nvme1"});
    for (unsigned i = 1; i <= namespaces; ++i) {
        use.namespaceId("nvme0n" + std::to_string(i), i);
        use.namespaceId("nvme1n" + std::to_string(i), i);
    }

    const ferrow_test::ConsoleRun run = ferrow_test::runFerrowWith({"-drive_index", "0", "-format", "0"}, "y\n");

    EXPECT_EQ(0, run.exitStatus) << run.out << run.err;
    EXPECT_EQ(1u, drive.formats().size());
    return rig.platform().opens().size();
}

TEST(FormatCost, TheChecksOpenInStepWithTheNamespacesTheFormatErases) {
    setenv("TERM", "dumb", 1);
    const size_t small = opensOfAFormatOver(16);
    const size_t large = opensOfAFormatOver(64);
    // Four times the namespaces; every namespace's sibling found by reading
    // every other node's id again would open about sixteen times as much.
    EXPECT_LE(large, 5 * small) << small << " opens for 16 namespaces, " << large << " for 64";
}

}  // namespace format_cost_test
