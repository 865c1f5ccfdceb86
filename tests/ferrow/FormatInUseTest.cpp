// The format flow on a machine whose kernel uses some of its namespaces.
// Drive N is controller nvme0 with namespaces 1 and 2; controller nvme1 of
// the same NVM subsystem reaches namespace 3 (and, in the layout with a
// sibling node, namespace 1 too, as /dev/nvme1n1: native multipath off). The
// flow formats N's first namespace, /dev/nvme0n1 (drive index 0).
#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <linux/io_uring.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "sim/Rig.h"
#include "sim/SimBlockUse.h"
#include "support/FakeCommands.h"

namespace format_in_use_test {

using ferrow_test::ConsoleRun;
using ferrow_test::noteLine;
using ferrow_test::runFerrowWith;

const std::string inUse = "Selected drive is in use (mounted, swap, or part of a volume); it was not formatted.";
const std::string partitioned = "Selected Drive contains a partition. Remove all partitions to proceed.";
const std::string completed = "Completed successfully.";
// Kept apart from the question because the confirmation prints the namespace line, and for a wider
// format the list of namespaces, between the two.
const std::string warning = "WARNING! You have selected to format the drive!\n";
const std::string question = "Proceed with the format? (Y|N): ";

// FNA bits: a format reaches every namespace; a secure erase does.
constexpr uint8_t formatsAll = 0x1;
constexpr uint8_t erasesAll = 0x2;

// Where a program maps an io_uring besides its submission ring (offset 0):
// the completion ring, the submission entries, the provided-buffer ring of
// buffer group 0 and a region of the ring.
constexpr uint64_t cqRing = IORING_OFF_CQ_RING;
constexpr uint64_t sqEntries = IORING_OFF_SQES;
constexpr uint64_t bufferRing = 0x80000000;
constexpr uint64_t region = 0x20000000;

// One simulated computer per test case: faked programs, the rig with its drives, and the ways a
// kernel or another program can use them. A test first calls kernelDrives or socketDrive, which
// set n, then adds uses through `use`, and only then runs the tool. The pointers refer to
// controllers that the rig hands out by reference, so they are not for use beyond this object.
struct Machine {
    Machine() {
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
    }

    // N, its sibling controller and their subsystem, all idle. With
    // `siblingNode` the sibling controller reaches N's first namespace too.
    void kernelDrives(bool siblingNode = false) {
        // The first namespace keeps its default id, which the confirmation tests show to be 1. The
        // nodes follow from controller number and id: nvme0n1 and nvme0n2 on N, nvme1n3 on the
        // sibling and, with siblingNode, nvme1n1 as a second way to namespace 1.
        morv::sim::SimNvmeNamespace first, second, third;
        second.nsid = 2;
        third.nsid = 3;
        n = &rig.addNvmeDrive(0, {first, second});
        sibling = siblingNode ? &rig.addNvmeDrive(1, {first, third}) : &rig.addNvmeDrive(1, {third});
        // Both controllers report one model and serial number, as controllers of a single
        // subsystem do. The controller id set below and the subsystem entry are what tell them
        // apart and tie them together.
        for (morv::sim::SimNvmeController* each : {n, sibling}) {
            each->identity().modelNumber = "VAXEL VMU0256NMC3A1";
            each->identity().serialNumber = "VXN0000000000000000C";
            each->identity().firmwareRevision = "QXVX0300";
        }
        sibling->identity().controllerId = 2;
        use.subsystem(0, {"nvme0", "nvme1"});
    }

    // N reached only through the user-space driver's socket; with
    // `twoNamespaces` the driver serves its namespace 2 too.
    void socketDrive(bool twoNamespaces = false) {
        // No kernel drive is added here, so sibling stays null and formatsSent counts N alone.
        morv::sim::FakeDriverServer& server = rig.addDriverServer();
        morv::sim::SimNvmeNamespace first, second;
        second.nsid = 2;
        n = twoNamespaces ? &rig.addNvmeController({first, second}) : &rig.addNvmeController();
        server.addController("nvme0", *n);
        n->identity().modelNumber = "VAXEL VMU0256NMC3A1";
        n->identity().serialNumber = "VXN0000000000000000C";
    }

    // Counts both controllers, so a format sent by mistake through the sibling would show up in
    // the totals as well.
    size_t formatsSent() const { return n->formats().size() + (sibling ? sibling->formats().size() : 0); }

    std::vector<std::string> exclusiveOpens() {
        std::vector<std::string> paths;
        // Goes through the recorded history: failed opens and descriptors closed since are
        // included. An empty result therefore means that an exclusive open was not even tried,
        // which is more than heldExclusively can tell.
        for (const auto& open : rig.platform().opens()) {
            if ((open.flags & O_EXCL) != 0) {
                paths.push_back(open.path);
            }
        }
        return paths;
    }

    morv::test::FakeCommands programs;
    morv::sim::Rig rig;
    // Works on rig, so it has to be declared after it.
    morv::sim::SimBlockUse use{rig};
    morv::sim::SimNvmeController* n = nullptr;
    morv::sim::SimNvmeController* sibling = nullptr;
};

// The result line, the exit status and how many Format NVM commands went out.
void expectOutcome(const ConsoleRun& run, const std::string& result, size_t formats, const Machine& machine) {
    const std::string last = "\nResult: " + result + "\n";
    // Without this check, output shorter than the expected ending would make the unsigned
    // subtraction below wrap round. A failed ASSERT leaves only this helper; the calling test goes
    // on with its own expectations.
    ASSERT_GE(run.out.size(), last.size()) << run.out;
    EXPECT_EQ(last, run.out.substr(run.out.size() - last.size())) << run.out;
    // The comparison groups as (completed or canceled) ? 0 : 1, so a declined question counts as
    // success and each refusal as failure.
    EXPECT_EQ(result == completed || result == "Canceled." ? 0 : 1, run.exitStatus);
    // The count covers the machine's whole life and not the last run alone. A test that declines
    // and then accepts on the same machine expects 0 and then 1.
    EXPECT_EQ(formats, machine.formatsSent());
}

// The namespace nodes that descriptors opened exclusively still refer to.
std::vector<std::string> heldExclusively(Machine& machine) {
    // Starts from the recorded exclusive opens and asks the system which of them still stand. This
    // works because the tool runs inside the test's own process, so its descriptors appear under
    // /proc/self/fd.
    std::vector<std::string> held;
    for (const auto& open : machine.rig.platform().opens()) {
        char target[4096];
        const std::string link = "/proc/self/fd/" + std::to_string(open.result);
        // A descriptor number may have been closed and handed out again. If the open of
        // /dev/nvme0n1 gave 7 and 7 now refers to some other file, the link's target no longer
        // equals the node's real path and the entry is dropped. A failed open has a negative
        // result and skips readlink. As readlink adds no terminating null, the string is built
        // from the length it returned.
        const ssize_t length = open.result >= 0 ? readlink(link.c_str(), target, sizeof target) : -1;
        if ((open.flags & O_EXCL) != 0 && length > 0 &&
            std::string(target, static_cast<size_t>(length)) == machine.rig.tree().real(open.path) &&
            std::find(held.begin(), held.end(), open.path) == held.end()) {
            held.push_back(open.path);
        }
    }
    // Sorting makes the result independent of the order of opens, so tests list their expected
    // nodes by name. The order in which nodes are taken is tested separately, through the cache
    // calls.
    std::sort(held.begin(), held.end());
    return held;
}

// The kernel gives every io_uring one inode, as older kernels do.
void oneInodeForEveryRing(Machine& machine) {
    machine.rig.platform().presentRingInodes(morv::sim::SimulatedPlatform::RingInodes::shared);
}

// A hundred io_urings in program 4277, each with a descriptor and mapped at
// every offset; ring 1 has registered the other namespace.
void hundredRings(Machine& machine, bool oneInode) {
    if (oneInode) {
        oneInodeForEveryRing(machine);
    }
    // Ring 1 comes from this call, and its completion ring mapping is added by the next one. The
    // loop then adds rings 2 to 100 for i = 1 to 99.
    machine.use.ioUring(4277, "ringd", {"nvme1n3"});
    machine.use.mapRing(4277, 1044, {cqRing});
    for (unsigned i = 1; i < 100; ++i) {
        // For i = 1 the ring gets descriptor 6, for i = 99 descriptor 104. Inodes run from 1045 to
        // 1143, or stay at 1044 when shared. Each offset ends up with a hundred mappings against a
        // hundred descriptors, so no ring is left without one under either numbering.
        machine.use.anotherRing(4277, oneInode ? 1044 : 1044 + i, static_cast<int>(5 + i), {0, cqRing, sqEntries});
    }
}

class FormatInUse : public ::testing::Test {
protected:
    void SetUp() override { setenv("TERM", "dumb", 1); }
};

// A file backstore's info text, as the kernel's SCSI target shows it.
std::string fileBackstoreInfo(const std::string& path) {
    // The path goes in unescaped with two blanks and the size label right behind it. That makes a
    // path holding blanks or the label itself ambiguous to a reader that stops at the first such
    // mark, which rows further down rely on.
    return "Status: ACTIVATED  Max Queue Depth: 128  SectorSize: 512  HwMaxSectors: 16384\n"
           "        TCM FILEIO ID: 0        File: " +
           path + "  Size: 1073741824  Mode: O_DSYNC Async: 1\n";
}

TEST_F(FormatInUse, EachWayTheSystemUsesANamespaceRefusesTheFormat) {
    using Setup = std::function<void(Machine&)>;
    // One row is one use of the machine and the outcome it must lead to. The setup runs on a fresh
    // machine that has the sibling node, after the FNA value has been set, and secureErase becomes
    // the first parameter after "-format".
    struct Row {
        const char* name;
        uint8_t fna;
        Setup setup;
        std::string secureErase;
        std::string result;
        // The line on standard error; none for a refusal without one, the
        // confirmation for a format.
        std::string note;
    };
    const Setup idle = [](Machine&) {};
    const Setup otherMounted = [](Machine& m) { m.use.mount("nvme1n3", "/other"); };
    const std::string other = "/dev/nvme1n3 is mounted on /other";
    const std::string busy = "/dev/nvme0n1 is held open exclusively by another program";
    const std::string backing = "/dev/nvme0n1 is the backing device of loop device /dev/loop0";
    const std::string nqn = "nqn.2026-01.example.sim:export";
    const std::string exported = " is exported by the NVMe-oF target in subsystem " + nqn;
    const std::string unknown = " cannot be read whole, so whether the drive is in use is unknown";
    const std::string unknownUse = ", so whether the drive is in use is unknown";
    // Shared ending of the notes about a path that was found but cannot be resolved to a device.
    // The tool treats such a doubt as a use and refuses the format, as it does with a use it can
    // prove.
    const std::string untold = ", which cannot be told from here" + unknownUse;
    const std::string unmounted = unknownUse + "; mount configfs on /sys/kernel/config here to let the format see "
                                               "what it exports";
    const std::string backstore = " is a backstore of the kernel's SCSI target ";
    const std::string subsystems = "/sys/kernel/config/nvmet/subsystems/";
    const std::string nvmeTargetEntry = "the kernel's NVMe-oF target is loaded, but its configuration (" + subsystems;
    const std::string scsiTargetEntry =
        "the kernel's SCSI target is loaded, but its configuration (/sys/kernel/config/target/core/";
    const std::string busyRing =
        "program ringd (pid 4275) keeps an io_uring busy whose registered files cannot be read" + unknownUse;
    const std::string ringUnread =
        "program ringd (pid 4274) uses an io_uring whose registered files cannot be read" + unknownUse;
    // The tool runs in this process, so the test's own pid is the one it must leave out when it
    // looks for programs holding the drive.
    const int self = static_cast<int>(getpid());
    // The largest size_t, passed as the number of registered files that a ring lists: no limit. A
    // 0 in the same place makes a ring that counts its files but lists none of them.
    const size_t ringAll = static_cast<size_t>(-1);
    const bool byPath = true;
    // Effective capabilities as the kernel prints them: every one, and every
    // one but CAP_SYS_PTRACE (bit 19).
    const std::string everyCapability = "000001ffffffffff";
    // Bit 19 is 0x80000, the top bit of the fifth hex digit from the right, so clearing it turns
    // that digit from f into 7.
    const std::string withoutPtrace = "000001fffff7ffff";
    // Rows with a refusing use have neighbours that differ in one detail and must be formatted:
    // another namespace, a disabled export, a plain file. A check that refuses too much fails here
    // just as one that refuses too little does.
    const Row rows[] = {
        {"nothing in use", 0, idle, "1", completed, ""},
        {"mounted namespace", 0, [](Machine& m) { m.use.mount("nvme0n1", "/data"); }, "1", inUse,
         "/dev/nvme0n1 is mounted on /data"},
        {"mount point with a space and a control byte", 0,
         [](Machine& m) { m.use.mount("nvme0n1", "/my\\040data\033[2J"); }, "1", inUse,
         "/dev/nvme0n1 is mounted on /my data\\033[2J"},
        // A file system of several devices shows a device number no block
        // device has; its source names one of them. The kernel refuses an
        // exclusive open of each.
        {"btrfs on the namespace", 0,
         [](Machine& m) {
             // Mount and claim are both set, so the exclusive open would fail as well. The
             // expected note still names the mount point: a cause found in the mount table is
             // reported in preference to the bare fact that the node is busy.
             m.use.multiDeviceMount("/dev/nvme0n1", "/pool");
             m.use.claim("nvme0n1");
         },
         "1", inUse, "/dev/nvme0n1 is mounted on /pool"},
        {"btrfs on the sibling node through another name", 0,
         [](Machine& m) {
             m.use.number("nvme1n1");
             // The link's name holds a blank, which the mount table writes as \040. The tool has
             // to decode the source before it follows the link, and the note then names the node
             // reached, nvme1n1, instead of the link.
             m.rig.tree().symlink("/dev/disk/by-id/nvme-VAXEL pool", "../../nvme1n1");
             m.use.multiDeviceMount("/dev/disk/by-id/nvme-VAXEL\\040pool", "/pool");
             m.use.claim("nvme1n1");
         },
         "1", inUse, "/dev/nvme1n1 is mounted on /pool"},
        {"mounted partition", 0, [](Machine& m) { m.use.mount(m.use.partition("nvme0n1", 1), "/data"); }, "1",
         partitioned, ""},
        {"swap", 0, [](Machine& m) { m.use.swap("nvme0n1"); }, "1", inUse, "/dev/nvme0n1 is a swap area"},
        {"holder", 0, [](Machine& m) { m.use.hold("nvme0n1", "dm-0"); }, "1", inUse, "/dev/nvme0n1 is held by dm-0"},
        {"exclusive open busy only", 0, [](Machine& m) { m.use.claim("nvme0n1"); }, "1", inUse, busy},
        // The same namespace through the other controller of the subsystem.
        {"sibling node mounted", 0, [](Machine& m) { m.use.mount("nvme1n1", "/data"); }, "1", inUse,
         "/dev/nvme1n1 is mounted on /data"},
        {"sibling node swap", 0, [](Machine& m) { m.use.swap("nvme1n1"); }, "1", inUse,
         "/dev/nvme1n1 is a swap area"},
        {"sibling node held", 0, [](Machine& m) { m.use.hold("nvme1n1", "md127"); }, "1", inUse,
         "/dev/nvme1n1 is held by md127"},
        {"sibling node busy", 0, [](Machine& m) { m.use.claim("nvme1n1"); }, "1", inUse,
         "/dev/nvme1n1 is held open exclusively by another program"},
        // The exclusive open alone sees a mount in another mount namespace;
        // a node it cannot open leaves that unknown.
        {"sibling node missing from /dev", 0,
         [](Machine& m) { std::remove(m.rig.tree().real("/dev/nvme1n1").c_str()); }, "1", inUse,
         "/dev/nvme1n1 cannot be opened exclusively (No such file or directory), so whether it is in use is "
         "unknown"},
        {"sibling node gone (ENXIO)", 0, [](Machine& m) { m.use.refuseExclusiveOpens("nvme1n1", ENXIO); }, "1",
         inUse,
         "/dev/nvme1n1 cannot be opened exclusively (No such device or address), so whether it is in use is "
         "unknown"},
        // A partition table written through the other controller's node
        // shows under that node only.
        {"partition on the sibling node", 0, [](Machine& m) { m.use.partition("nvme1n1", 1); }, "1", partitioned,
         ""},
        {"partition on another namespace's node", 0, [](Machine& m) { m.use.partition("nvme1n3", 1); }, "1",
         completed, ""},
        // Loop devices over the namespace.
        {"loop over the namespace mounted", 0,
         [](Machine& m) { m.use.mount(m.use.loop(0, "/dev/nvme0n1"), "/mnt/image"); }, "1", inUse,
         "/dev/loop0 is mounted on /mnt/image"},
        {"loop over the namespace swap", 0, [](Machine& m) { m.use.swap(m.use.loop(0, "/dev/nvme0n1")); }, "1",
         inUse, "/dev/loop0 is a swap area"},
        {"loop only attached", 0, [](Machine& m) { m.use.loop(0, "/dev/nvme0n1"); }, "1", inUse, backing},
        {"loop over the namespace under another name", 0,
         [](Machine& m) {
             // Setting the device number on the node lets the link be recognised as the same
             // device; comparing path strings alone would find no match.
             m.use.number("nvme0n1");
             m.rig.tree().symlink("/dev/disk/by-id/nvme-VAXEL_VMU0256NMC3A1", "../../nvme0n1");
             m.use.loop(0, "/dev/disk/by-id/nvme-VAXEL_VMU0256NMC3A1");
         },
         "1", inUse, backing},
        {"loop over a loop over the namespace mounted", 0,
         [](Machine& m) {
             // The inner call runs first and returns the name of loop0, which then backs loop1.
             // Only loop1 is mounted, so the tool must follow the chain nvme0n1, loop0, loop1 to
             // find the mount.
             m.use.loop(1, "/dev/" + m.use.loop(0, "/dev/nvme0n1"));
             m.use.mount("loop1", "/deep");
         },
         "1", inUse, "/dev/loop1 is mounted on /deep"},
        {"loop over the sibling node", 0, [](Machine& m) { m.use.loop(0, "/dev/nvme1n1"); }, "1", inUse,
         "/dev/nvme1n1 is the backing device of loop device /dev/loop0"},
        // What backs a loop is asked of the loop device too: the path sysfs
        // shows may no longer resolve.
        {"loop mounted over a deleted backing node", 0,
         [](Machine& m) { m.use.mount(m.use.loopOverUnlinked(0, "/root/n0 (deleted)", "nvme0n1"), "/mnt"); }, "1",
         inUse, "/dev/loop0 is mounted on /mnt"},
        {"loop over a node only the loop device identifies", 0,
         [](Machine& m) { m.use.loopOverUnlinked(0, "/var/lib/containers/c1/dev/vdb", "nvme1n1"); }, "1", inUse,
         "/dev/nvme1n1 is the backing device of loop device /dev/loop0"},
        {"loop whose backing cannot be told", 0,
         [](Machine& m) {
             // Both sources fail here: the path in sysfs does not resolve, and the loop device
             // that could be asked instead is removed on the next line. In the earlier row with
             // the same backing the device was there and its mount was found.
             m.use.loopOverUnlinked(0, "/root/n0 (deleted)", "nvme0n1");
             std::remove(m.rig.tree().real("/dev/loop0").c_str());
         },
         "1", inUse, "/dev/loop0's backing device cannot be told, so whether the drive is in use is unknown"},
        {"loop over a deleted image file", 0,
         [](Machine& m) { m.use.mount(m.use.loopOverUnlinked(0, "/var/images/disk.img (deleted)", ""), "/img"); },
         "1", completed, ""},
        {"loop over another namespace", 0, [](Machine& m) { m.use.mount(m.use.loop(0, "/dev/nvme1n3"), "/x"); },
         "1", completed, ""},
        {"loop over an image file", 0, [](Machine& m) { m.use.loop(0, "/var/images/disk.img"); }, "1", completed,
         ""},
        // The kernel's NVMe-oF target.
        {"exported by the target", 0, [&](Machine& m) { m.use.targetNamespace(nqn, 1, "/dev/nvme0n1", true); }, "1",
         inUse, "/dev/nvme0n1" + exported},
        {"sibling node exported by the target", 0,
         [&](Machine& m) { m.use.targetNamespace(nqn, 7, "/dev/nvme1n1", true); }, "1", inUse,
         "/dev/nvme1n1" + exported},
        {"drive's controller exported by a passthru", 0, [&](Machine& m) { m.use.targetPassthru(nqn, "/dev/nvme0", true); },
         "1", inUse, "/dev/nvme0" + exported},
        {"other controller of the subsystem exported by a passthru", 0,
         [&](Machine& m) { m.use.targetPassthru(nqn, "/dev/nvme1", true); }, "1", inUse, "/dev/nvme1" + exported},
        {"other controller exported by a passthru under another name", 0,
         [&](Machine& m) {
             // The export names a node whose name says nothing about nvme1. Only the device number
             // shared with nvme1 connects them, and the note gives the controller's usual name.
             m.use.controllerNumber("nvme0");
             m.use.controllerNumber("nvme1", "/dev/nvme-fabrics-ctrl");
             m.use.targetPassthru(nqn, "/dev/nvme-fabrics-ctrl", true);
         },
         "1", inUse, "/dev/nvme1" + exported},
        {"passthru disabled", 0, [&](Machine& m) { m.use.targetPassthru(nqn, "/dev/nvme0", false); }, "1",
         completed, ""},
        {"passthru of another controller", 0,
         [&](Machine& m) {
             m.use.controllerNumber("nvme0");
             m.use.controllerNumber("nvme1");
             // A controller outside the subsystem, reached through yet another name. With numbers
             // set for nvme0 and nvme1 as well, the path can be shown to lead to neither, so the
             // format goes ahead.
             m.use.controllerNumber("nvme7", "/dev/char/240:2");
             m.use.targetPassthru(nqn, "/dev/char/240:2", true);
         },
         "1", completed, ""},
        {"target namespace disabled", 0, [&](Machine& m) { m.use.targetNamespace(nqn, 1, "/dev/nvme0n1", false); },
         "1", completed, ""},
        // The target resolved a path against the working directory and the
        // mount namespace of whoever enabled the export.
        {"export with a relative path", 0, [&](Machine& m) { m.use.targetNamespace(nqn, 1, "nvme0n1", true); }, "1",
         inUse, "the NVMe-oF target in subsystem " + nqn + " exports nvme0n1" + untold},
        {"export through a node removed since", 0,
         [&](Machine& m) { m.use.targetNamespace(nqn, 2, "/dev/disk/by-id/nvme-gone", true); }, "1", inUse,
         "the NVMe-oF target in subsystem " + nqn + " exports /dev/disk/by-id/nvme-gone" + untold},
        {"export of a character device", 0,
         [&](Machine& m) {
             // The path does resolve here, and to the drive's own controller, but a namespace is
             // exported from a block device or a file. A character device cannot be what the
             // target opened, so the path counts as untold.
             m.use.controllerNumber("nvme0");
             m.use.targetNamespace(nqn, 1, "/dev/nvme0", true);
         },
         "1", inUse, "the NVMe-oF target in subsystem " + nqn + " exports /dev/nvme0" + untold},
        {"export with a relative path disabled", 0, [&](Machine& m) { m.use.targetNamespace(nqn, 1, "nvme0n1", false); },
         "1", completed, ""},
        {"export of an image file", 0,
         [&](Machine& m) {
             // The file exists here and is a regular one, which settles that this export is no
             // namespace of the drive. The same path given to a passthru below settles nothing,
             // since a passthru exports a controller.
             m.rig.tree().file("/var/images/disk.img", "");
             m.use.targetNamespace(nqn, 1, "/var/images/disk.img", true);
         },
         "1", completed, ""},
        {"export of another namespace", 0, [&](Machine& m) { m.use.targetNamespace(nqn, 1, "/dev/nvme1n3", true); },
         "1", completed, ""},
        {"export of another namespace beside a relative one", 0,
         [&](Machine& m) {
             // The doubtful export is set up as namespace 1, ahead of the certain one. The note
             // must name the certain use, so a doubt found first may not end the search.
             m.use.targetNamespace(nqn, 1, "nvme1n3", true);
             m.use.targetNamespace(nqn, 2, "/dev/nvme0n1", true);
         },
         "1", inUse, "/dev/nvme0n1" + exported},
        // A passthru's path, too, was resolved where the export was set up.
        {"passthru with a relative path", 0, [&](Machine& m) { m.use.targetPassthru(nqn, "nvme0", true); }, "1",
         inUse, "the NVMe-oF target in subsystem " + nqn + " exports nvme0" + untold},
        {"passthru through a node missing here", 0, [&](Machine& m) { m.use.targetPassthru(nqn, "/dev/nvme7", true); },
         "1", inUse, "the NVMe-oF target in subsystem " + nqn + " exports /dev/nvme7" + untold},
        {"passthru of a regular file", 0,
         [&](Machine& m) {
             // An ordinary file cannot be the controller that the passthru opened, so this path
             // must have meant something else where the export was set up.
             m.rig.tree().file("/var/images/disk.img", "");
             m.use.targetPassthru(nqn, "/var/images/disk.img", true);
         },
         "1", inUse, "the NVMe-oF target in subsystem " + nqn + " exports /var/images/disk.img" + untold},
        {"passthru with a relative path disabled", 0, [&](Machine& m) { m.use.targetPassthru(nqn, "nvme0", false); },
         "1", completed, ""},
        // A target whose module is loaded but whose configuration cannot be
        // read here may export the drive.
        {"NVMe-oF target loaded without configfs", 0, [](Machine& m) { m.use.loadModule("nvmet"); }, "1", inUse,
         "the kernel's NVMe-oF target is loaded, but its configuration (/sys/kernel/config/nvmet) cannot be read "
         "(No such file or directory)" + unmounted},
        {"NVMe-oF target configuration unreadable", 0, [](Machine& m) { m.use.nvmeTarget(EACCES); }, "1", inUse,
         "the kernel's NVMe-oF target is loaded, but its configuration (/sys/kernel/config/nvmet) cannot be read "
         "(Permission denied)" + unmounted},
        {"SCSI target loaded without configfs", 0, [](Machine& m) { m.use.loadModule("target_core_mod"); }, "1",
         inUse,
         "the kernel's SCSI target is loaded, but its configuration (/sys/kernel/config/target) cannot be read "
         "(No such file or directory)" + unmounted},
        {"both targets loaded, nothing exported", 0,
         [](Machine& m) {
             // Both targets have a readable but empty configuration. A loaded target is no reason
             // to refuse by itself; only one whose exports cannot be seen is.
             m.use.nvmeTarget();
             m.use.scsiTarget();
         },
         "1", completed, ""},
        // The kernel's SCSI target keeps a file backstore's node open
        // without claiming it.
        {"file backstore of the namespace", 0,
         [&](Machine& m) { m.use.scsiBackstore("fileio_0", "d0", fileBackstoreInfo("/dev/nvme0n1"), "", true); },
         "1", inUse, "/dev/nvme0n1" + backstore + "(fileio_0/d0)"},
        {"block backstore of the sibling node under another name", 0,
         [&](Machine& m) {
             // The info text names the device through its link, between "UDEV PATH: " and "
             // readonly:". The node needs a number so that the link can be matched with the
             // sibling node, and the note gives that node and not the link.
             m.use.number("nvme1n1");
             const std::string alias = "/dev/disk/by-id/nvme-VAXEL_VMU0256NMC3A1_2";
             m.rig.tree().symlink(alias, "../../nvme1n1");
             m.use.scsiBackstore("iblock_0", "x",
                                 "Status: ACTIVATED  Max Queue Depth: 128  SectorSize: 512  HwMaxSectors: 255\n"
                                 "        iBlock device: nvme1n1  UDEV PATH: " +
                                     alias + "  readonly: 0\n        Major: 259 Minor: 1  CLAIMED: IBLOCK\n",
                                 "", true);
         },
         "1", inUse, "/dev/nvme1n1" + backstore + "(iblock_0/x)"},
        {"backstore named by its udev_path alone", 0,
         [&](Machine& m) {
             // This info text carries no path at all, which leaves the separate udev_path
             // attribute as the sole source.
             m.use.scsiBackstore("fileio_1", "d1", "Status: ACTIVATED  Max Queue Depth: 128\n", "/dev/nvme0n1", true);
         },
         "1", inUse, "/dev/nvme0n1" + backstore + "(fileio_1/d1)"},
        {"backstore with a relative path", 0,
         [&](Machine& m) { m.use.scsiBackstore("fileio_0", "d0", fileBackstoreInfo("nvme0n1"), "", true); }, "1",
         inUse, "the kernel's SCSI target backstore fileio_0/d0 uses nvme0n1" + untold},
        {"backstore through a node removed since", 0,
         [&](Machine& m) {
             // Info and udev_path name the same missing node. The doubt is expected once, as a
             // single line on standard error.
             m.use.scsiBackstore("fileio_0", "d0", fileBackstoreInfo("/dev/disk/by-id/nvme-gone"),
                                 "/dev/disk/by-id/nvme-gone", true);
         },
         "1", inUse, "the kernel's SCSI target backstore fileio_0/d0 uses /dev/disk/by-id/nvme-gone" + untold},
        {"backstore of the namespace beside an export that cannot be told", 0,
         [&](Machine& m) {
             // As with two exports, but across the two targets: the NVMe-oF target leaves a doubt
             // and the SCSI target gives a certain use. The certain one is reported although it
             // belongs to the other target.
             m.use.targetNamespace(nqn, 1, "nvme1n3", true);
             m.use.scsiBackstore("fileio_0", "d0", fileBackstoreInfo("/dev/nvme0n1"), "/dev/nvme0n1", true);
         },
         "1", inUse, "/dev/nvme0n1" + backstore + "(fileio_0/d0)"},
        {"backstore disabled", 0,
         [&](Machine& m) { m.use.scsiBackstore("fileio_0", "d0", fileBackstoreInfo("/dev/nvme0n1"), "", false); },
         "1", completed, ""},
        {"backstore of another namespace", 0,
         [&](Machine& m) { m.use.scsiBackstore("fileio_0", "d0", fileBackstoreInfo("/dev/nvme1n3"), "", true); },
         "1", completed, ""},
        {"backstore of another drive", 0,
         [&](Machine& m) {
             // The node is created and numbered so that the path resolves here. Left unresolved,
             // it would be untold and refused, and the row would not show that a backstore of
             // another drive is accepted.
             m.rig.tree().node("/dev/sdb");
             m.use.number("sdb");
             m.use.scsiBackstore("iblock_0", "sdb",
                                 "Status: ACTIVATED  Max Queue Depth: 128  SectorSize: 512  HwMaxSectors: 255\n"
                                 "        iBlock device: sdb  UDEV PATH: /dev/sdb  readonly: 0\n",
                                 "/dev/sdb", true);
         },
         "1", completed, ""},
        {"backstore of an image file", 0,
         [&](Machine& m) {
             m.rig.tree().file("/var/images/disk.img", "");
             m.use.scsiBackstore("fileio_0", "d0", fileBackstoreInfo("/var/images/disk.img"), "", true);
         },
         "1", completed, ""},
        // A path is everything the kernel prints of it, blanks too; the
        // shorter path names another file.
        {"file backstore whose path holds a double blank", 0,
         [&](Machine& m) {
             m.use.number("nvme0n1");
             // A decoy: a reader that ends the path at the first double blank gets /srv/lun, an
             // existing regular file, and would let the format through. The whole path, "/srv/lun
             // 0", leads to the namespace.
             m.rig.tree().file("/srv/lun", "");
             m.rig.tree().symlink("/srv/lun  0", "/dev/nvme0n1");
             m.use.scsiBackstore("fileio_0", "d0", fileBackstoreInfo("/srv/lun  0"), "", true);
         },
         "1", inUse, "/dev/nvme0n1" + backstore + "(fileio_0/d0)"},
        {"file backstore whose path holds the size label", 0,
         [&](Machine& m) {
             m.use.number("nvme1n1");
             m.rig.tree().file("/srv/lun", "");
             // The info line then reads "File: /srv/lun  Size: 1  Size: 1073741824". The path ends
             // at the last size label, not the first; cutting at the first gives the decoy file
             // created above.
             m.rig.tree().symlink("/srv/lun  Size: 1", "/dev/nvme1n1");
             m.use.scsiBackstore("fileio_0", "d0", fileBackstoreInfo("/srv/lun  Size: 1"), "", true);
         },
         "1", inUse, "/dev/nvme1n1" + backstore + "(fileio_0/d0)"},
        {"block backstore whose path holds a double blank", 0,
         [&](Machine& m) {
             m.use.number("nvme0n1");
             m.rig.tree().file("/srv/blk", "");
             // The same trap for a block backstore, where the path runs up to "  readonly:" and
             // again has a shorter existing file as its decoy.
             m.rig.tree().symlink("/srv/blk  0", "/dev/nvme0n1");
             m.use.scsiBackstore("iblock_0", "x",
                                 "Status: ACTIVATED  Max Queue Depth: 128  SectorSize: 512  HwMaxSectors: 255\n"
                                 "        iBlock device: nvme0n1  UDEV PATH: /srv/blk  0  readonly: 0\n"
                                 "        Major: 259 Minor: 0  CLAIMED: IBLOCK\n",
                                 "", true);
         },
         "1", inUse, "/dev/nvme0n1" + backstore + "(iblock_0/x)"},
        {"backstore whose udev_path ends in a blank", 0,
         [&](Machine& m) {
             m.use.number("nvme0n1");
             m.rig.tree().file("/srv/blk", "");
             // Here the blank is the last character of the attribute. Trimming the value would
             // lead to the decoy /srv/blk, so at most the line end may be taken off.
             m.rig.tree().symlink("/srv/blk ", "/dev/nvme0n1");
             m.use.scsiBackstore("fileio_1", "d1", "Status: ACTIVATED  Max Queue Depth: 128\n", "/srv/blk ", true);
         },
         "1", inUse, "/dev/nvme0n1" + backstore + "(fileio_1/d1)"},
        {"export whose path ends in a blank", 0,
         [&](Machine& m) {
             m.use.number("nvme0n1");
             m.rig.tree().file("/srv/ns", "");
             // The target's device_path is subject to the same rule as udev_path: a trimmed value
             // would name the plain file and hide the export.
             m.rig.tree().symlink("/srv/ns ", "/dev/nvme0n1");
             m.use.targetNamespace(nqn, 1, "/srv/ns ", true);
         },
         "1", inUse, "/dev/nvme0n1" + exported},
        {"passthru whose path ends in a blank", 0,
         [&](Machine& m) {
             m.use.controllerNumber("nvme0");
             // Two controllers differ in name by one trailing blank: with it the path is nvme1 of
             // the drive's subsystem, without it the unrelated nvme7. A trimmed path would
             // therefore pass as harmless.
             m.use.controllerNumber("nvme1", "/srv/ctrl ");
             m.use.controllerNumber("nvme7", "/srv/ctrl");
             m.use.targetPassthru(nqn, "/srv/ctrl ", true);
         },
         "1", inUse, "/dev/nvme1" + exported},
        // An entry of a target's configuration that cannot be read may
        // export the drive.
        {"target subsystem's namespaces unreadable", 0,
         [&](Machine& m) {
             // The export itself is of another namespace and would be accepted, as an earlier row
             // shows. The refusal can come only from the directory that is made unreadable next;
             // most of the following rows are built in the same way.
             m.use.targetNamespace(nqn, 1, "/dev/nvme1n3", true);
             m.rig.platform().refuseAccess(subsystems + nqn + "/namespaces", EACCES);
         },
         "1", inUse, nvmeTargetEntry + nqn + "/namespaces) cannot be read (Permission denied)" + unknownUse},
        {"target namespace's enable unreadable", 0,
         [&](Machine& m) {
             m.use.targetNamespace(nqn, 1, "/dev/nvme1n3", true);
             m.rig.platform().refuseAccess(subsystems + nqn + "/namespaces/1/enable", EIO);
         },
         "1", inUse, nvmeTargetEntry + nqn + "/namespaces/1/enable) cannot be read (Input/output error)" + unknownUse},
        {"enabled target namespace's device_path unreadable", 0,
         [&](Machine& m) {
             // The namespace is enabled, so its path matters and failing to read it leaves a
             // doubt. The next row has the same failure on a disabled one.
             m.use.targetNamespace(nqn, 1, "/dev/nvme1n3", true);
             m.rig.platform().refuseAccess(subsystems + nqn + "/namespaces/1/device_path", EIO);
         },
         "1", inUse,
         nvmeTargetEntry + nqn + "/namespaces/1/device_path) cannot be read (Input/output error)" + unknownUse},
        {"disabled target namespace's device_path unreadable", 0,
         [&](Machine& m) {
             // The path names the drive's own namespace and cannot be read, yet the format goes
             // ahead: with enable at 0 nothing is exported, whatever the path says.
             m.use.targetNamespace(nqn, 1, "/dev/nvme0n1", false);
             m.rig.platform().refuseAccess(subsystems + nqn + "/namespaces/1/device_path", EIO);
         },
         "1", completed, ""},
        {"passthru's enable unreadable", 0,
         [&](Machine& m) {
             // The passthru is disabled, but the file that says so cannot be read. An unreadable
             // enable has to count as a possible yes.
             m.use.targetPassthru(nqn, "/dev/nvme7", false);
             m.rig.platform().refuseAccess(subsystems + nqn + "/passthru/enable", EACCES);
         },
         "1", inUse, nvmeTargetEntry + nqn + "/passthru/enable) cannot be read (Permission denied)" + unknownUse},
        {"enabled passthru's device_path unreadable", 0,
         [&](Machine& m) {
             m.use.targetPassthru(nqn, "/dev/nvme7", true);
             m.rig.platform().refuseAccess(subsystems + nqn + "/passthru/device_path", EACCES);
         },
         "1", inUse, nvmeTargetEntry + nqn + "/passthru/device_path) cannot be read (Permission denied)" + unknownUse},
        {"SCSI target HBA directory unreadable", 0,
         [&](Machine& m) {
             // The error is on the directory of the HBA, so its backstores cannot even be listed.
             // The note names that directory, the place where reading stopped.
             m.use.scsiBackstore("fileio_0", "d0", fileBackstoreInfo("/dev/nvme1n3"), "", true);
             m.rig.platform().refuseAccess("/sys/kernel/config/target/core/fileio_0", EACCES);
         },
         "1", inUse, scsiTargetEntry + "fileio_0) cannot be read (Permission denied)" + unknownUse},
        {"backstore's enable unreadable", 0,
         [&](Machine& m) {
             m.use.scsiBackstore("fileio_0", "d0", fileBackstoreInfo("/dev/nvme1n3"), "", true);
             m.rig.platform().refuseAccess("/sys/kernel/config/target/core/fileio_0/d0/enable", EIO);
         },
         "1", inUse, scsiTargetEntry + "fileio_0/d0/enable) cannot be read (Input/output error)" + unknownUse},
        {"enabled backstore's info unreadable", 0,
         [&](Machine& m) {
             m.use.scsiBackstore("fileio_0", "d0", fileBackstoreInfo("/dev/nvme1n3"), "", true);
             m.rig.platform().refuseAccess("/sys/kernel/config/target/core/fileio_0/d0/info", EIO);
         },
         "1", inUse, scsiTargetEntry + "fileio_0/d0/info) cannot be read (Input/output error)" + unknownUse},
        {"enabled backstore's udev_path unreadable", 0,
         [&](Machine& m) {
             // The info can be read and points to another namespace, yet the refusal stands: both
             // sources of an enabled backstore have to be read before it is ruled out.
             m.use.scsiBackstore("fileio_0", "d0", fileBackstoreInfo("/dev/nvme1n3"), "/dev/nvme1n3", true);
             m.rig.platform().refuseAccess("/sys/kernel/config/target/core/fileio_0/d0/udev_path", EIO);
         },
         "1", inUse, scsiTargetEntry + "fileio_0/d0/udev_path) cannot be read (Input/output error)" + unknownUse},
        // Other programs.
        {"program holds the namespace open", 0, [](Machine& m) { m.use.process(4242, "fio", {"nvme0n1"}); }, "1",
         inUse, "/dev/nvme0n1 is held open by fio (pid 4242)"},
        {"program holds the sibling node open", 0,
         [](Machine& m) { m.use.process(77, "dd", {"nvme0n2", "nvme1n1"}); }, "1", inUse,
         "/dev/nvme1n1 is held open by dd (pid 77)"},
        {"udev probes the sibling for a moment", 0,
         [](Machine& m) { m.use.briefProcess(313, "(udev-worker)", {"nvme1n1"}, 1); }, "1", completed, ""},
        {"a program holds the sibling at every look", 0,
         [](Machine& m) { m.use.briefProcess(4243, "fio", {"nvme1n1"}, 3); }, "1", inUse,
         "/dev/nvme1n1 is held open by fio (pid 4243)"},
        {"only this tool holds it open", 0, [&](Machine& m) { m.use.process(self, "ferrow", {"nvme0n1"}); }, "1",
         completed, ""},
        {"program holds another namespace open", 0, [](Machine& m) { m.use.process(4242, "fio", {"nvme1n3"}); },
         "1", completed, ""},
        // The namespace's generic node reaches the same blocks.
        {"program holds the generic node", 0, [](Machine& m) { m.use.process(4244, "fio", {"ng0n1"}); }, "1", inUse,
         "/dev/ng0n1 is held open by fio (pid 4244)"},
        {"program holds the sibling's generic node", 0, [](Machine& m) { m.use.process(88, "spdk", {"ng1n1"}); },
         "1", inUse, "/dev/ng1n1 is held open by spdk (pid 88)"},
        {"program holds another namespace's generic node", 0,
         [](Machine& m) {
             // N's own generic node is set up too, so it is there to be confused with ng1n3, the
             // one the program has open.
             m.use.genericNode("nvme0n1");
             m.use.process(4244, "fio", {"ng1n3"});
         },
         "1", completed, ""},
        {"mapping whose descriptor was closed", 0, [](Machine& m) { m.use.mapping(4250, "mmapper", "nvme0n1"); },
         "1", inUse, "/dev/nvme0n1 is mapped into the memory of mmapper (pid 4250)"},
        {"mapping of the sibling's generic node", 0, [](Machine& m) { m.use.mapping(4250, "mmapper", "ng1n1"); },
         "1", inUse, "/dev/ng1n1 is mapped into the memory of mmapper (pid 4250)"},
        {"mapping of another namespace", 0, [](Machine& m) { m.use.mapping(4250, "mmapper", "nvme1n3"); }, "1",
         completed, ""},
        {"thread with a table of its own", 0,
         [](Machine& m) { m.use.threadWithOwnTable(4260, 4263, "worker", {"nvme1n1"}); }, "1", inUse,
         "/dev/nvme1n1 is held open by worker (pid 4260)"},
        {"thread tables that cannot be compared are each looked at", 0,
         [](Machine& m) {
             // The thread's own table holds the node, while the note gives the process, 4260, and
             // not the thread, 4263. Since tables cannot be compared here, the tool may not assume
             // that a thread shares its process's table and skip it.
             m.use.threadWithOwnTable(4260, 4263, "worker", {"ng0n1"});
             m.rig.platform().failFileTableComparisons(EPERM);
         },
         "1", inUse, "/dev/ng0n1 is held open by worker (pid 4260)"},
        {"thread holding another namespace", 0,
         [](Machine& m) { m.use.threadWithOwnTable(4260, 4263, "worker", {"nvme1n3"}); }, "1", completed, ""},
        {"io_uring registered file", 0, [](Machine& m) { m.use.ioUring(4270, "ringd", {"nvme0n1"}); }, "1", inUse,
         "/dev/nvme0n1 is registered with an io_uring of ringd (pid 4270)"},
        {"io_uring registered generic node of the sibling", 0,
         [](Machine& m) { m.use.ioUring(4270, "ringd", {"nvme1n3", "ng1n1"}); }, "1", inUse,
         "/dev/ng1n1 is registered with an io_uring of ringd (pid 4270)"},
        {"io_uring registered another namespace", 0, [](Machine& m) { m.use.ioUring(4270, "ringd", {"nvme1n3"}); },
         "1", completed, ""},
        // A ring lists none of the files it counts while the kernel cannot
        // take its lock.
        {"io_uring that lists none of the files it counts at every look", 0,
         [](Machine& m) { m.use.ioUring(4271, "ringd", {"nvme1n3"}, 0); }, "1", inUse,
         "the open files of program ringd (pid 4271) cannot be read (Device or resource busy)" + unknownUse},
        {"io_uring that lists none of its files at the first look only", 0,
         [](Machine& m) {
             m.use.ioUring(4271, "ringd", {"nvme1n3"}, 0);
             // The first look finds a ring that counts a file without listing it. The tool then
             // sleeps before it looks again, and in that pause the ring becomes readable and shows
             // another namespace, so the doubt is gone. The row before keeps the ring unreadable
             // and is refused.
             m.rig.platform().whileSleeping([&m] { m.use.ioUring(4271, "ringd", {"nvme1n3"}); });
         },
         "1", completed, ""},
        // Kernels from 6.14 or so list registered files by full path and
        // leave empty slots out.
        {"io_uring registered file by full path", 0,
         [](Machine& m) { m.use.ioUring(4272, "ringd", {"nvme0n1"}, ringAll, byPath); }, "1", inUse,
         "/dev/nvme0n1 is registered with an io_uring of ringd (pid 4272)"},
        {"io_uring registered sibling's generic node by full path", 0,
         [](Machine& m) { m.use.ioUring(4272, "ringd", {"nvme1n3", "ng1n1"}, ringAll, byPath); }, "1", inUse,
         "/dev/ng1n1 is registered with an io_uring of ringd (pid 4272)"},
        {"io_uring registered the namespace through a node elsewhere", 0,
         [](Machine& m) {
             m.use.number("nvme0n1");
             // The kernel prints a path outside /dev. The tool has to resolve it and compare
             // devices; a search for names under /dev would miss this one.
             m.rig.tree().symlink("/srv/nodes/disk0", "/dev/nvme0n1");
             m.use.ioUring(4272, "ringd", {"/srv/nodes/disk0"}, ringAll, byPath);
         },
         "1", inUse, "/dev/nvme0n1 is registered with an io_uring of ringd (pid 4272)"},
        {"sparse io_uring table of other files", 0,
         [](Machine& m) { m.use.ioUring(4273, "ringd", {"nvme1n3", "/var/log/syslog"}, ringAll, byPath); }, "1",
         completed, ""},
        {"io_uring registered name with a line break before the namespace", 0,
         [](Machine& m) {
             // The line break in the name makes its second half look like the heading that follows
             // the file list. A reader that stops there would not get to nvme1n1, the next entry
             // and the one in use.
             m.rig.tree().file("/tmp/odd\nUserBufs:\t0", "");
             m.use.ioUring(4272, "ringd", {"/tmp/odd\nUserBufs:\t0", "nvme1n1"});
         },
         "1", inUse, "/dev/nvme1n1 is registered with an io_uring of ringd (pid 4272)"},
        // A ring whose own descriptor was registered with it and closed.
        {"io_uring without a descriptor", 0, [](Machine& m) { m.use.ringWithoutDescriptor(4274, "ringd"); }, "1",
         inUse, "program ringd (pid 4274) uses an io_uring whose registered files cannot be read" + unknownUse},
        // A ring the kernel does not describe while it is busy is read again
        // until it is; one that never is cannot be told.
        {"busy io_uring never described", 0,
         [](Machine& m) {
             m.use.ioUring(4275, "ringd", {"nvme1n3"}, ringAll, byPath);
             // The registered file is another namespace, but the ring does not get described, so
             // the tool cannot know that and refuses.
             m.use.busyRing(4275);
         },
         "1", inUse, busyRing},
        {"busy io_uring described between its submissions", 0,
         [](Machine& m) {
             m.use.ioUring(4275, "ringd", {"nvme0n1"}, ringAll, byPath);
             // With a second argument the ring does get described at some later look. What it then
             // lists decides: this drive's namespace refuses the format, and in the next row
             // another namespace lets it through.
             m.use.busyRing(4275, 7);
         },
         "1", inUse, "/dev/nvme0n1 is registered with an io_uring of ringd (pid 4275)"},
        {"busy io_uring of another namespace described between its submissions", 0,
         [](Machine& m) {
             m.use.ioUring(4275, "ringd", {"nvme1n3"}, ringAll, byPath);
             m.use.busyRing(4275, 7);
         },
         "1", completed, ""},
        // A count without a list: a busy ring where the kernel lists empty
        // slots; an empty table where it leaves them out, once the ring's
        // counters stand still from one look to the next.
        {"busy io_uring counting one file where empty slots are listed", 0,
         [](Machine& m) { m.use.ioUring(4276, "ringd", {}, 0); }, "1", inUse,
         "the open files of program ringd (pid 4276) cannot be read (Device or resource busy)" + unknownUse},
        {"idle io_uring with an empty sparse table", 0,
         [](Machine& m) {
             // On such a kernel an empty list beside a count can be the honest description of a
             // table with empty slots. The preceding row has the same count on a kernel that would
             // list those slots, so there the missing list means the ring was busy.
             m.rig.platform().presentRings(morv::sim::SimulatedPlatform::RingForm::leavesEmptySlotsOut);
             m.use.ioUring(4276, "ringd", {}, ringAll, byPath);
         },
         "1", completed, ""},
        {"idle io_urings with empty sparse tables in three programs", 0,
         [](Machine& m) {
             m.rig.platform().presentRings(morv::sim::SimulatedPlatform::RingForm::leavesEmptySlotsOut);
             // The doubt has to be cleared for three programs in the same check, so settling the
             // first ring may not end the look at the others.
             for (const int pid : {4276, 4277, 4278}) {
                 m.use.ioUring(pid, "ringd", {}, ringAll, byPath);
             }
         },
         "1", completed, ""},
        {"io_uring with an empty sparse table whose counters move", 0,
         [](Machine& m) {
             m.rig.platform().presentRings(morv::sim::SimulatedPlatform::RingForm::leavesEmptySlotsOut);
             m.use.ioUring(4276, "ringd", {}, ringAll, byPath);
             // Each sleep of the tool is used to submit more work, so the counters differ between
             // two looks. A moving ring may be busy instead of empty, and the row above with still
             // counters no longer applies.
             m.rig.platform().whileSleeping([&m] { m.use.submit(4276, 3); });
         },
         "1", inUse, "program ringd (pid 4276) keeps an io_uring busy whose registered files cannot be read" +
                         unknownUse},
        {"idle io_uring counting files without a list on a kernel without io_uring for this tool", 0,
         [](Machine& m) {
             // The tool learns how the kernel prints empty slots from a ring of its own. Where it
             // cannot set one up, a count without a list keeps both meanings and the format is
             // refused.
             m.rig.platform().presentRings(morv::sim::SimulatedPlatform::RingForm::none);
             m.use.ioUring(4276, "ringd", {}, ringAll, byPath);
         },
         "1", inUse,
         "the open files of program ringd (pid 4276) cannot be read (Device or resource busy)" + unknownUse},
        // Every ring mapped needs a descriptor of it.
        {"second io_uring only mapped, by its own inode", 0,
         [](Machine& m) {
             m.use.ioUring(4277, "ringd", {"nvme1n3"});
             // Descriptor 0 stands for a ring without one. Inode 1045 differs from the 1044 of the
             // first ring, so the mapping cannot belong to the ring whose files were read.
             m.use.anotherRing(4277, 1045, 0);
         },
         "1", inUse, "program ringd (pid 4277) uses an io_uring whose registered files cannot be read" + unknownUse},
        {"second io_uring only mapped, counted on a shared inode", 0,
         [](Machine& m) {
             oneInodeForEveryRing(m);
             m.use.ioUring(4277, "ringd", {"nvme1n3"});
             // With one inode for both rings the inode no longer gives the second one away. What
             // does is the count: more mappings than the single descriptor accounts for.
             m.use.anotherRing(4277, 1044, 0);
         },
         "1", inUse, "program ringd (pid 4277) uses an io_uring whose registered files cannot be read" + unknownUse},
        // Any mapping left keeps a ring and what it registered, at whichever
        // offset: mapping the completion ring gives the whole ring where the
        // kernel maps both rings as one.
        {"io_uring mapped only at its completion ring and entries, descriptor closed, each ring its own inode", 0,
         [](Machine& m) { m.use.ringWithoutDescriptor(4274, "ringd", {cqRing, sqEntries}); }, "1", inUse,
         ringUnread},
        {"io_uring mapped only at its completion ring and entries, descriptor registered with it and closed, one "
         "inode for every ring",
         0,
         [](Machine& m) {
             oneInodeForEveryRing(m);
             m.use.ringWithoutDescriptor(4274, "ringd", {cqRing, sqEntries});
         },
         "1", inUse, ringUnread},
        {"io_uring mapped only at its entries, each ring its own inode", 0,
         [](Machine& m) { m.use.ringWithoutDescriptor(4274, "ringd", {sqEntries}); }, "1", inUse, ringUnread},
        {"io_uring mapped only at its entries, one inode for every ring", 0,
         [](Machine& m) {
             oneInodeForEveryRing(m);
             m.use.ringWithoutDescriptor(4274, "ringd", {sqEntries});
         },
         "1", inUse, ringUnread},
        {"second io_uring only mapped at its completion ring and entries, by its own inode", 0,
         [](Machine& m) {
             m.use.ioUring(4277, "ringd", {"nvme1n3"});
             // No descriptor belongs to inode 1045, so these mappings are all that is left of a
             // second ring, although offset 0 is not among them.
             m.use.mapRing(4277, 1045, {cqRing, sqEntries});
         },
         "1", inUse, "program ringd (pid 4277) uses an io_uring whose registered files cannot be read" + unknownUse},
        {"second io_uring only mapped at its completion ring and entries, counted on a shared inode", 0,
         [](Machine& m) {
             oneInodeForEveryRing(m);
             m.use.ioUring(4277, "ringd", {"nvme1n3"});
             // The first ring has its entries mapped already, so the entries offset now occurs
             // twice against one descriptor. The count is made per offset: the completion ring
             // occurs once and would give nothing away alone.
             m.use.mapRing(4277, 1044, {cqRing, sqEntries});
         },
         "1", inUse, "program ringd (pid 4277) uses an io_uring whose registered files cannot be read" + unknownUse},
        // Where each ring has an inode of its own, mappings of one inode are
        // of one ring, however often it is mapped; where the tool cannot
        // tell, they are counted.
        {"io_uring mapped twice at offset 0 with its descriptor, each ring its own inode", 0,
         [](Machine& m) {
             m.use.ioUring(4277, "ringd", {"nvme1n3"});
             // Offset 0 is now mapped twice on inode 1044. As this kernel gives each ring an inode
             // of its own, both mappings are of the one ring whose descriptor was read.
             m.use.mapRing(4277, 1044, {0});
         },
         "1", completed, ""},
        {"io_uring mapped twice at offset 0 with its descriptor, on a kernel without io_uring for this tool", 0,
         [](Machine& m) {
             // The same two mappings, but the tool cannot set up rings to learn how inodes are
             // given out. It falls back to counting, finds two mappings for one descriptor and
             // refuses.
             m.rig.platform().presentRings(morv::sim::SimulatedPlatform::RingForm::none);
             m.use.ioUring(4277, "ringd", {"nvme1n3"});
             m.use.mapRing(4277, 1044, {0});
         },
         "1", inUse, "program ringd (pid 4277) uses an io_uring whose registered files cannot be read" + unknownUse},
        {"io_uring mapped at every offset with its descriptor, each ring its own inode", 0,
         [](Machine& m) {
             m.use.ioUring(4277, "ringd", {"nvme1n3"});
             m.use.mapRing(4277, 1044, {cqRing, bufferRing, region});
         },
         "1", completed, ""},
        {"io_uring of unrelated files mapped at every offset with its descriptor, one inode for every ring", 0,
         [](Machine& m) {
             oneInodeForEveryRing(m);
             m.use.ioUring(4277, "ringd", {"nvme1n3", "/var/log/syslog"}, ringAll, byPath);
             // Four or more mappings and a single descriptor, yet each offset occurs once. That is
             // what one ring looks like, so even a shared inode leaves no doubt; adding up the
             // mappings of all offsets would refuse here.
             m.use.mapRing(4277, 1044, {cqRing, bufferRing, region});
         },
         "1", completed, ""},
        {"idle io_urings mapped at every offset in three programs, one inode for every ring", 0,
         [](Machine& m) {
             oneInodeForEveryRing(m);
             m.rig.platform().presentRings(morv::sim::SimulatedPlatform::RingForm::leavesEmptySlotsOut);
             for (const int pid : {4276, 4277, 4278}) {
                 m.use.ioUring(pid, "ringd", {}, ringAll, byPath);
                 // Inode 1044 appears in all three programs. Mappings and descriptors have to be
                 // counted within each program, where they match one to one.
                 m.use.mapRing(pid, 1044, {cqRing, bufferRing});
             }
         },
         "1", completed, ""},
        {"a hundred io_urings in one program, each ring its own inode", 0,
         [](Machine& m) { hundredRings(m, false); }, "1", completed, ""},
        {"a hundred io_urings in one program, one inode for every ring", 0,
         [](Machine& m) { hundredRings(m, true); }, "1", completed, ""},
        {"two io_urings with descriptors, each with its own inode", 0,
         [](Machine& m) {
             m.use.ioUring(4277, "ringd", {"nvme1n3"});
             m.use.anotherRing(4277, 1045, 6);
         },
         "1", completed, ""},
        {"two io_urings with descriptors on a shared inode", 0,
         [](Machine& m) {
             m.use.ioUring(4277, "ringd", {"nvme1n3"});
             // Two rings on inode 1044 with two descriptors: the counts agree, and the format goes
             // ahead. With descriptor 0 in the last place the same call was refused above.
             m.use.anotherRing(4277, 1044, 6);
         },
         "1", completed, ""},
        {"mapped file whose name ends like a ring", 0,
         [](Machine& m) {
             m.use.process(4278, "viewer", {});
             // In the memory map this file's line ends in the same text as a ring's. Taking it for
             // a ring would leave a mapping without a descriptor and refuse the format for
             // nothing, so the whole name has to be compared.
             m.rig.tree().file("/tmp/x anon_inode:[io_uring]", "");
             m.use.mapFile(4278, "/tmp/x anon_inode:[io_uring]");
         },
         "1", completed, ""},
        // Registered files by full path, as the kernel prints them.
        {"io_uring registered the namespace through a path with a blank", 0,
         [](Machine& m) {
             m.use.number("nvme0n1");
             // The path must be read up to its end and not to its first blank, which would give
             // /run/a.
             m.rig.tree().symlink("/run/a b", "/dev/nvme0n1");
             m.use.ioUring(4279, "ringd", {"/run/a b"}, ringAll, byPath);
         },
         "1", inUse, "/dev/nvme0n1 is registered with an io_uring of ringd (pid 4279)"},
        {"io_uring registered the namespace's node, deleted and made again", 0,
         [](Machine& m) { m.use.ioUring(4279, "ringd", {"/dev/nvme0n1 (deleted)"}, ringAll, byPath); }, "1", inUse,
         "/dev/nvme0n1 is registered with an io_uring of ringd (pid 4279)"},
        {"io_uring registered a deleted node under /dev", 0,
         [](Machine& m) { m.use.ioUring(4279, "ringd", {"/dev/disk0 (deleted)"}, ringAll, byPath); }, "1", inUse,
         "a file is registered with an io_uring of ringd (pid 4279) as /dev/disk0 (deleted)" + untold},
        // Another node has the name now: what was registered is not it.
        {"io_uring registered a deleted node under /dev whose name another node has under its root", 0,
         [](Machine& m) {
             m.use.rootOf(4279, "/var/lib/ctr");
             // Under the program's root its /dev/disk0 is this node, a device of another drive. It
             // must not be taken as the answer: the "(deleted)" mark says the registered node was
             // an earlier holder of the name.
             m.rig.tree().node("/var/lib/ctr/dev/disk0");
             m.rig.platform().presentAsBlockDevice("/var/lib/ctr/dev/disk0", makedev(8, 16));
             m.use.ioUring(4279, "ringd", {"/dev/disk0 (deleted)"}, ringAll, byPath);
         },
         "1", inUse, "a file is registered with an io_uring of ringd (pid 4279) as /dev/disk0 (deleted)" + untold},
        {"io_uring registered a node under /dev that does not resolve here", 0,
         [](Machine& m) { m.use.ioUring(4279, "ringd", {"/dev/vault/disk0"}, ringAll, byPath); }, "1", inUse,
         "a file is registered with an io_uring of ringd (pid 4279) as /dev/vault/disk0" + untold},
        {"io_uring registered a node of its own root", 0,
         [](Machine& m) {
             m.use.number("nvme0n1");
             m.use.rootOf(4279, "/var/lib/ctr");
             // The program calls the file /srv/x, but its root is /var/lib/ctr, so the name has to
             // be looked up as /var/lib/ctr/srv/x. Looked up from the tool's own root it would
             // lead nowhere.
             m.rig.tree().symlink("/var/lib/ctr/srv/x", "/dev/nvme0n1");
             m.use.ioUring(4279, "ringd", {"/srv/x"}, ringAll, byPath);
         },
         "1", inUse, "/dev/nvme0n1 is registered with an io_uring of ringd (pid 4279)"},
        {"io_uring registered pseudo files and deleted files elsewhere", 0,
         [](Machine& m) {
             // None of these names a node under /dev, and none resolves to the drive. Deleted or
             // unresolved names count as a doubt under /dev, as the rows above show, but not
             // elsewhere; otherwise ordinary scratch files would block a format.
             m.use.ioUring(4279, "ringd",
                           {"socket:[4711]", "pipe:[4712]", "anon_inode:[eventfd]", "/memfd:buf (deleted)",
                            "/var/tmp/scratch (deleted)", "/run/a b (deleted)", "/srv/gone"},
                           ringAll, byPath);
         },
         "1", completed, ""},
        // A program whose files cannot be looked at may hold the drive.
        {"program's descriptors unreadable", 0,
         [](Machine& m) { m.use.unreadableProcess(4280, "agent", "fd", EACCES); }, "1", inUse,
         "the open files of program agent (pid 4280) cannot be read (Permission denied)" + unknownUse},
        {"program's threads unreadable", 0, [](Machine& m) { m.use.unreadableProcess(4281, "agent", "task", EACCES); },
         "1", inUse, "the open files of program agent (pid 4281) cannot be read (Permission denied)" + unknownUse},
        {"program's mappings unreadable", 0,
         [](Machine& m) { m.use.unreadableProcess(4282, "agent", "map_files", EPERM); }, "1", inUse,
         "the open files of program agent (pid 4282) cannot be read (Operation not permitted)" + unknownUse},
        {"program's memory map unreadable", 0,
         [](Machine& m) { m.use.unreadableProcess(4288, "agent", "maps", EACCES); }, "1", inUse,
         "the memory map of program agent (pid 4288) cannot be read (Permission denied)" + unknownUse},
        {"io_uring's fdinfo unreadable", 0,
         [](Machine& m) {
             m.use.ioUring(4288, "ringd", {"nvme1n3"});
             // Descriptor 5 is the ring itself, and its fdinfo is the place where registered files
             // are listed. The file in it is another namespace, so the refusal is for the failed
             // read alone.
             m.rig.platform().refuseAccess("/proc/4288/fdinfo/5", EACCES);
         },
         "1", inUse,
         "the registered files of an io_uring of program ringd (pid 4288) cannot be read (Permission denied)" +
             unknownUse},
        {"mount table of a program with a descriptor that cannot be stat'ed unreadable", 0,
         [](Machine& m) {
             // On a nodev mount this descriptor would be harmless, as the next row shows. The tool
             // learns about nodev from the program's mount table, which is made unreadable below,
             // so the excuse cannot be confirmed.
             m.use.unstatableDescriptor(4288, "agent", "rw,nosuid,nodev,relatime");
             m.rig.platform().refuseAccess("/proc/4288/mountinfo", EACCES);
         },
         "1", inUse, "the mount table of program agent (pid 4288) cannot be read (Permission denied)" + unknownUse},
        // Root may not stat a file on a user's own FUSE mount; such a mount
        // is nodev, so no device node can be open there.
        {"descriptor that cannot be stat'ed on a nodev mount", 0,
         [](Machine& m) { m.use.unstatableDescriptor(4285, "sshfs", "rw,nosuid,nodev,relatime"); }, "1",
         completed, ""},
        {"descriptor that cannot be stat'ed on a mount with devices", 0,
         [](Machine& m) { m.use.unstatableDescriptor(4286, "agent", "rw,nosuid,relatime"); }, "1", inUse,
         "the open files of program agent (pid 4286) cannot be read (Permission denied)" + unknownUse},
        // A /proc that hides programs from this tool.
        {"/proc hides other users' programs", 0,
         [&](Machine& m) {
             m.use.procMount("rw,hidepid=invisible,gid=1001");
             // The tool has neither the capability nor the group: the mount exempts 1001, and the
             // tool is in group 0 only. Programs it cannot see may hold the drive, so an empty
             // search proves nothing.
             m.use.selfStatus(withoutPtrace, 0, "0");
         },
         "1", inUse,
         "/proc is mounted hidepid=invisible, which hides the programs of other users from this tool" + unknownUse},
        {"/proc hides programs (hidepid=2)", 0,
         [&](Machine& m) {
             m.use.procMount("rw,hidepid=2");
             m.use.selfStatus(withoutPtrace, 1001, "1001");
         },
         "1", inUse, "/proc is mounted hidepid=2, which hides the programs of other users from this tool" + unknownUse},
        // Without "gid=" the mount's group is 0.
        {"/proc hides programs but not from group 0", 0,
         [&](Machine& m) {
             m.use.procMount("rw,hidepid=2");
             // The mount has no "gid=", so the exempt group is 0, which is also the tool's own. It
             // sees all programs and may trust an empty search.
             m.use.selfStatus(withoutPtrace, 0, "0 1001");
         },
         "1", completed, ""},
        {"/proc hides programs but not from a member of group 0", 0,
         [&](Machine& m) {
             m.use.procMount("rw,hidepid=invisible");
             m.use.selfStatus(withoutPtrace, 1001, "1001 0");
         },
         "1", completed, ""},
        {"/proc hides programs from a tool whose saved group alone is 0", 0,
         [&](Machine& m) {
             m.use.procMount("rw,hidepid=invisible");
             // The last argument sets the saved group. That one is not used for access checks, so
             // a 0 there opens nothing.
             m.use.selfStatus(withoutPtrace, 1001, "1001", 0);
         },
         "1", inUse,
         "/proc is mounted hidepid=invisible, which hides the programs of other users from this tool" + unknownUse},
        {"/proc hides programs from all but those that may trace them", 0,
         [&](Machine& m) {
             m.use.procMount("rw,hidepid=ptraceable,gid=1001");
             // The tool is in the mount's group 1001, which helps with "invisible" two rows down
             // but not with "ptraceable", where only the right to trace counts.
             m.use.selfStatus(withoutPtrace, 1001, "0 1001");
         },
         "1", inUse,
         "/proc is mounted hidepid=ptraceable, which hides the programs of other users from this tool" + unknownUse},
        {"/proc hides programs but not from the mount's group", 0,
         [&](Machine& m) {
             m.use.procMount("rw,hidepid=invisible,gid=1001");
             m.use.selfStatus(withoutPtrace, 0, "0 1001");
         },
         "1", completed, ""},
        {"/proc hides programs but not from a holder of CAP_SYS_PTRACE", 0,
         [&](Machine& m) {
             m.use.procMount("rw,hidepid=invisible");
             // The capability alone lifts the restriction; the group plays no part here.
             m.use.selfStatus(everyCapability, 0, "0");
         },
         "1", completed, ""},
        {"/proc hides programs and this tool's status cannot be read", 0,
         [&](Machine& m) { m.use.procMount("rw,hidepid=invisible"); }, "1", inUse,
         "/proc is mounted hidepid=invisible, which hides the programs of other users from this tool" + unknownUse},
        {"/proc shows programs but not their files (hidepid=1)", 0,
         [&](Machine& m) {
             m.use.procMount("rw,hidepid=noaccess");
             m.use.selfStatus(withoutPtrace, 0, "0");
             // With "noaccess" the program's number is still listed, so the refusal can name the
             // pid. Its name cannot be read either and the note says so.
             m.use.noAccessProcess(4287);
         },
         "1", inUse, "the open files of program (name unknown) (pid 4287) cannot be read (Permission denied)" + unknownUse},
        {"program ended while looked at (ENOENT)", 0,
         [](Machine& m) { m.use.unreadableProcess(4283, "short", "fd", ENOENT); }, "1", completed, ""},
        {"program ended while looked at (ESRCH)", 0,
         [](Machine& m) { m.use.unreadableProcess(4284, "short", "map_files", ESRCH); }, "1", completed, ""},
        // The kernel's tables.
        {"mount at the end of a table longer than 16 MiB", 0,
         [](Machine& m) {
             // 17u << 20 is 17825792 bytes of other lines about 4000 characters long. The mount is
             // added afterwards so that it comes last; a reader that stops at 16 MiB would miss
             // it. The row on a line too long uses one line of 1048676 characters, which is
             // refused as unreadable.
             m.use.fillMountTable(17u << 20, 4000);
             m.use.mount("nvme0n1", "/late");
         },
         "1", inUse, "/dev/nvme0n1 is mounted on /late"},
        {"mount table unreadable", 0, [](Machine& m) { m.use.breakTable("/proc/self/mountinfo"); }, "1", inUse,
         "/proc/self/mountinfo" + unknown},
        {"mount table line too long", 0, [](Machine& m) { m.use.fillMountTable(1, (1u << 20) + 100); }, "1", inUse,
         "/proc/self/mountinfo" + unknown},
        {"swap table unreadable", 0, [](Machine& m) { m.use.breakTable("/proc/swaps"); }, "1", inUse,
         "/proc/swaps" + unknown},
        {"no swap table (a kernel without swap)", 0,
         [](Machine& m) { std::remove(m.rig.tree().real("/proc/swaps").c_str()); }, "1", completed, ""},
        // What a format of every namespace reaches.
        {"other namespace mounted, not reached", 0, otherMounted, "1", completed, ""},
        {"other namespace mounted, FNA bit 0", formatsAll, otherMounted, "0", inUse, other},
        {"other namespace busy, FNA bit 0", formatsAll, [](Machine& m) { m.use.claim("nvme0n2"); }, "0", inUse,
         "/dev/nvme0n2 is held open exclusively by another program"},
        {"other namespace behind a loop, FNA bit 0", formatsAll,
         [](Machine& m) { m.use.loop(3, "/dev/nvme1n3"); }, "0", inUse,
         "/dev/nvme1n3 is the backing device of loop device /dev/loop3"},
        {"other namespace held by a program, FNA bit 0", formatsAll,
         [](Machine& m) { m.use.mapping(4250, "mmapper", "ng1n3"); }, "0", inUse,
         "/dev/ng1n3 is mapped into the memory of mmapper (pid 4250)"},
        {"other namespace partitioned, FNA bit 0", formatsAll, [](Machine& m) { m.use.partition("nvme0n2", 1); },
         "0", partitioned, ""},
        {"other namespaces idle, FNA bit 0", formatsAll, idle, "0", completed, ""},
        {"other namespace mounted, FNA bit 1, SES 0", erasesAll, otherMounted, "0", completed, ""},
        {"other namespace mounted, FNA bit 1, SES 1", erasesAll, otherMounted, "1", inUse, other},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Built anew in each pass, so the mounts, claims and recorded opens of one row cannot
        // reach the next.
        Machine machine;
        machine.kernelDrives(true);
        machine.n->identity().formatNvmAttributes = row.fna;
        row.setup(machine);

        const ConsoleRun run =
            runFerrowWith({"-drive_index", "0", "-format", row.secureErase, "0", "0", "0", "0"}, "y\n");

        expectOutcome(run, row.result, row.result == completed ? 1 : 0, machine);
        if (row.result == completed) {
            // Asked, and nothing else on standard error.
            EXPECT_EQ(0u, run.err.find(warning)) << run.err;
            // The question has to be the last thing on standard error. The length is limited so
            // that shorter output gives a failed comparison instead of a start position that has
            // wrapped round.
            EXPECT_EQ(question, run.err.substr(run.err.size() - std::min(run.err.size(), question.size())));
            EXPECT_EQ(std::string::npos, run.err.find(program_invocation_short_name)) << run.err;
        } else {
            // Refused before anything is asked.
            EXPECT_EQ(row.note.empty() ? std::string() : noteLine(row.note), run.err);
        }
        // Holds for refusals as well: nodes opened before the refusing one was met have to be
        // closed again.
        EXPECT_TRUE(heldExclusively(machine).empty());
    }
}

// The target resolved a relative path against the working directory of
// whoever enabled the export, not this tool's: a path that would resolve
// from the tool's own directory to a controller or a namespace tells
// nothing either.
TEST_F(FormatInUse, ARelativeExportPathIsUntoldWhereverTheToolRuns) {
    const std::string nqn = "nqn.2026-01.example.sim:export";
    const std::string untold =
        ", which cannot be told from here, so whether the drive is in use is unknown";
    struct Row {
        const char* name;
        std::function<void(Machine&)> setup;
        std::string note;
    };
    const std::vector<Row> rows = {
        {"passthru", [&](Machine& m) { m.use.targetPassthru(nqn, "nvme0", true); },
         "the NVMe-oF target in subsystem " + nqn + " exports nvme0" + untold},
        {"namespace", [&](Machine& m) { m.use.targetNamespace(nqn, 1, "nvme0n1", true); },
         "the NVMe-oF target in subsystem " + nqn + " exports nvme0n1" + untold},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine;
        machine.kernelDrives(true);
        // With numbers set, the relative path "nvme0" would resolve from /dev to the drive's own
        // controller. That is the trap: the tool must not use an answer that depends on its own
        // directory.
        machine.use.controllerNumber("nvme0");
        machine.use.controllerNumber("nvme1");
        row.setup(machine);
        // The tool runs from the machine's /dev, where the path names the
        // drive's own node.
        char* const before = getcwd(nullptr, 0);
        ASSERT_NE(nullptr, before);
        // The working directory belongs to the whole process, so it is put back right after the
        // run and before the outcome is judged. Otherwise the following rows and tests would start
        // from a directory of this machine.
        ASSERT_EQ(0, chdir(machine.rig.tree().real("/dev").c_str()));
        const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1", "0", "0", "0", "0"}, "y\n");
        EXPECT_EQ(0, chdir(before));
        free(before);

        // The drive is refused either way, so the note is what tells the cases apart: it must
        // speak of doubt and not name /dev/nvme0 or /dev/nvme0n1 as exported.
        expectOutcome(run, inUse, 0, machine);
        EXPECT_EQ(noteLine(row.note), run.err);
    }
}

TEST_F(FormatInUse, ASocketDriveIsNotCheckedAgainstTheKernel) {
    Machine machine;
    machine.socketDrive();
    // Whatever the kernel holds has nothing to do with the socket's namespace.
    machine.use.mount("nvme0n1", "/data");
    // A kernel node with this claim would be refused. The socket's drive merely shares the name
    // nvme0n1, and the run must neither refuse nor try an exclusive open of the node.
    machine.use.claim("nvme0n1");

    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n");

    expectOutcome(run, completed, 1, machine);
    EXPECT_TRUE(machine.exclusiveOpens().empty());
}

TEST_F(FormatInUse, TheReachedNamespacesAreHeldExclusivelyUntilTheFormatHasCompleted) {
    Machine machine;
    machine.kernelDrives();
    // FNA bit 0 extends the format to all namespaces of the subsystem, so nvme1n3 behind the other
    // controller has to be held too.
    machine.n->identity().formatNvmAttributes = formatsAll;
    std::vector<std::string> heldDuringFormat;
    // Looks at the open descriptors from within the run, at the point where N handles opcode 0x80,
    // the Format NVM command. A look after the run would find them closed.
    machine.n->onceAfter(true, 0x80,
                         [&](morv::sim::SimNvmeController&) { heldDuringFormat = heldExclusively(machine); });

    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n");

    expectOutcome(run, completed, 1, machine);
    EXPECT_EQ((std::vector<std::string>{"/dev/nvme0n1", "/dev/nvme0n2", "/dev/nvme1n3"}), heldDuringFormat);
    EXPECT_TRUE(heldExclusively(machine).empty());
}

TEST_F(FormatInUse, EveryHeldNodeIsFlushedBeforeTheFormatAndItsCacheDroppedAfter) {
    Machine machine;
    machine.kernelDrives(true);
    machine.n->identity().formatNvmAttributes = formatsAll;
    std::vector<std::string> beforeFormat;
    std::vector<std::string> heldDuringFormat;
    machine.n->onceAfter(true, 0x80, [&](morv::sim::SimNvmeController&) {
        // Takes a copy of the calls made up to the format. The full record is compared again at
        // the end, which separates what came before the command from what came after.
        beforeFormat = machine.rig.platform().cacheCalls();
        heldDuringFormat = heldExclusively(machine);
    });

    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n");

    expectOutcome(run, completed, 1, machine);
    EXPECT_EQ((std::vector<std::string>{"/dev/nvme0n1", "/dev/nvme0n2", "/dev/nvme1n1", "/dev/nvme1n3"}),
              heldDuringFormat);
    // Written back and dropped once the answer is in, node by node in the
    // order held; dropped again once the format has completed.
    const std::vector<std::string> order{"/dev/nvme0n1", "/dev/nvme1n1", "/dev/nvme0n2", "/dev/nvme1n3"};
    std::vector<std::string> expected;
    for (const std::string& node : order) {
        // For each node the write-back comes ahead of the drop. Data still waiting in the cache
        // would otherwise be able to reach the drive after the format and overwrite its fresh
        // state.
        expected.push_back("fsync " + node);
        expected.push_back("BLKFLSBUF " + node);
    }
    EXPECT_EQ(expected, beforeFormat);
    for (const std::string& node : order) {
        // Appended to the same list, giving 8 calls before and 4 after, 12 in all. Blocks read
        // while the format ran may be old, hence the second drop; there is no fsync in it, as
        // nothing old may be written to the formatted drive.
        expected.push_back("BLKFLSBUF " + node);
    }
    EXPECT_EQ(expected, machine.rig.platform().cacheCalls());
    EXPECT_TRUE(heldExclusively(machine).empty());
}

TEST_F(FormatInUse, ANodeWhoseCacheCannotBeWrittenBackGetsNoFormat) {
    struct Row {
        const char* name;
        std::string node;
        std::string call;
        // Taken one per call of the named kind on that node, 0 meaning success. {0, EIO} lets the
        // BLKFLSBUF before the format pass and fails the one after it, while {EIO} or {EACCES}
        // fails the first.
        std::vector<int> errors;
        std::string result;
        std::string note;
        std::vector<std::string> calls;
    };
    const std::string notFlushed =
        "Data cached for the drive could not be written to it before the format; it was not formatted.";
    const std::string dropped = "'s cache cannot be dropped after the format (Input/output error); reads through it "
                                "may show blocks from before the format until no program has it open";
    // The call lists show where the run stops. A failure before the format ends it at once: one
    // call in the first row, four in the second. A failure after the format does not, and the last
    // row still drops the cache of nvme1n1.
    const Row rows[] = {
        {"write-back of the namespace fails", "/dev/nvme0n1", "fsync", {EIO}, notFlushed,
         "/dev/nvme0n1 cannot be flushed before the format (Input/output error)", {"fsync /dev/nvme0n1 EIO"}},
        {"the sibling node's cache cannot be dropped", "/dev/nvme1n1", "BLKFLSBUF", {EACCES}, notFlushed,
         "/dev/nvme1n1 cannot be flushed before the format (Permission denied)",
         {"fsync /dev/nvme0n1", "BLKFLSBUF /dev/nvme0n1", "fsync /dev/nvme1n1", "BLKFLSBUF /dev/nvme1n1 EACCES"}},
        // The format has been done: it stands, and the line says what may
        // still be seen.
        {"cache cannot be dropped after the format", "/dev/nvme0n1", "BLKFLSBUF", {0, EIO}, completed,
         "/dev/nvme0n1" + dropped,
         {"fsync /dev/nvme0n1", "BLKFLSBUF /dev/nvme0n1", "fsync /dev/nvme1n1", "BLKFLSBUF /dev/nvme1n1",
          "BLKFLSBUF /dev/nvme0n1 EIO", "BLKFLSBUF /dev/nvme1n1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine;
        machine.kernelDrives(true);
        machine.rig.platform().queueCacheErrors(row.node, row.call, row.errors);

        const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n");

        expectOutcome(run, row.result, row.result == completed ? 1 : 0, machine);
        // The note follows the question because flushing starts only when the answer is in. These
        // rows leave FNA unchanged, so the confirmation has no list of further namespaces.
        EXPECT_EQ(warning + "Namespace to format: /dev/nvme0n1 (namespace id 1)\n" + question + noteLine(row.note),
                  run.err);
        // The "Formatting..." line must come after the flush has succeeded; a drive that was not
        // formatted may not have been announced as being formatted.
        EXPECT_EQ(row.result == completed, run.out.find("Formatting...") != std::string::npos) << run.out;
        EXPECT_EQ(row.calls, machine.rig.platform().cacheCalls());
        EXPECT_TRUE(heldExclusively(machine).empty());
    }
}

TEST_F(FormatInUse, OneLookAtTheProgramsCoversEveryNamespaceTheFormatReaches) {
    Machine machine;
    machine.kernelDrives(true);
    machine.n->identity().formatNvmAttributes = formatsAll;
    // A program with an unrelated file open, so that the walk has someone to look at without
    // finding a reason to refuse.
    machine.use.process(4242, "fio", {"sda"});

    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n");

    expectOutcome(run, completed, 1, machine);
    // Once before the question and once after the answer, for the three
    // namespaces and the sibling node together.
    size_t walks = 0;
    size_t programLooks = 0;
    for (const auto& open : machine.rig.platform().opens()) {
        // Opens of /proc count the walks, opens of the program's fd directory the looks at it.
        // Four nodes are checked in two rounds; a walk for each node would give 8 instead of 2.
        walks += open.path == "/proc" ? 1 : 0;
        programLooks += open.path == "/proc/4242/fd" ? 1 : 0;
    }
    EXPECT_EQ(2u, walks);
    EXPECT_EQ(2u, programLooks);
}

TEST_F(FormatInUse, TheKernelsFormOfRingFilesIsLearntOncePerCheckAndOnlyWhenARingNeedsIt) {
    using RingForm = morv::sim::SimulatedPlatform::RingForm;
    struct Row {
        const char* name;
        RingForm form;
        std::vector<std::string> files;
        std::string result;
        // How many io_urings the tool itself sets up to learn the kernel's form. One per check
        // suffices for both programs: two checks make 2, a refusal at the first check makes 1, and
        // rings that list their files raise no question and need 0.
        unsigned ringsSetUp;
    };
    const Row rows[] = {
        // Before the question and after the answer, for both programs' rings.
        {"empty tables where empty slots are left out", RingForm::leavesEmptySlotsOut, {}, completed, 2},
        // Refused at the first check.
        {"empty tables where empty slots are listed", RingForm::listsEmptySlots, {}, inUse, 1},
        {"tables that list their files", RingForm::leavesEmptySlotsOut, {"nvme1n3"}, completed, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine;
        machine.kernelDrives(true);
        machine.rig.platform().presentRings(row.form);
        machine.use.ioUring(4276, "ringd", row.files, static_cast<size_t>(-1), true);
        machine.use.ioUring(4277, "ringd", row.files, static_cast<size_t>(-1), true);

        const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n");

        expectOutcome(run, row.result, row.result == completed ? 1 : 0, machine);
        EXPECT_EQ(row.ringsSetUp, machine.rig.platform().ringsSetUp());
    }
}

TEST_F(FormatInUse, HowTheKernelNumbersRingsIsLearntOncePerCheckAndOnlyWhenACountNeedsIt) {
    using RingInodes = morv::sim::SimulatedPlatform::RingInodes;
    struct Row {
        const char* name;
        RingInodes inodes;
        // Each program maps its ring at offset 0 once more.
        bool mappedTwice;
        std::string result;
        // Two rings are needed to see whether their inodes differ, so a check that has to know
        // costs 2 and a completed format 4. In the last row each offset is mapped once, the counts
        // match the descriptors and nothing has to be learnt.
        unsigned ringsSetUp;
    };
    const Row rows[] = {
        // Before the question and after the answer, for both programs' rings.
        {"rings mapped twice, each its own inode", RingInodes::eachItsOwn, true, completed, 4},
        // Refused at the first check.
        {"rings mapped twice, one inode for every ring", RingInodes::shared, true, inUse, 2},
        {"rings mapped once at each offset", RingInodes::shared, false, completed, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine;
        machine.kernelDrives(true);
        machine.rig.platform().presentRingInodes(row.inodes);
        for (const int pid : {4276, 4277}) {
            machine.use.ioUring(pid, "ringd", {"nvme1n3"});
            // The ring already has offset 0 mapped, so a further 0 gives two mappings against one
            // descriptor, which only the numbering of inodes can explain. Without it the
            // completion ring is just another offset of the same ring.
            machine.use.mapRing(pid, 1044, row.mappedTwice ? std::vector<uint64_t>{0, cqRing}
                                                           : std::vector<uint64_t>{cqRing});
        }

        const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n");

        expectOutcome(run, row.result, row.result == completed ? 1 : 0, machine);
        EXPECT_EQ(row.ringsSetUp, machine.rig.platform().ringsSetUp());
    }
}

TEST_F(FormatInUse, TheSiblingNodeIsHeldWithTheNamespaceUntilTheFormatHasCompleted) {
    Machine machine;
    machine.kernelDrives(true);
    std::vector<std::string> heldDuringFormat;
    machine.n->onceAfter(true, 0x80,
                         [&](morv::sim::SimNvmeController&) { heldDuringFormat = heldExclusively(machine); });

    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n");

    expectOutcome(run, completed, 1, machine);
    // The format reaches namespace 1 only, yet two nodes are held, as both lead to the same
    // blocks. Another program could otherwise claim the namespace through nvme1n1 while it is
    // being formatted.
    EXPECT_EQ((std::vector<std::string>{"/dev/nvme0n1", "/dev/nvme1n1"}), heldDuringFormat);
    EXPECT_TRUE(heldExclusively(machine).empty());
}

TEST_F(FormatInUse, TheSysfsNamespaceIdTellsWhichNodesAreSiblings) {
    // sysfs, not the node's own answer, says which namespace each node is:
    // nvme1n3 is the namespace of nvme0n1 here, nvme1n1 is not. The kernel
    // prints an id of 80000000h or more as a negative number.
    for (const uint32_t nsid : {1u, 0x80000001u}) {
        SCOPED_TRACE(nsid);
        Machine machine;
        machine.kernelDrives(true);
        machine.use.namespaceId("nvme0n1", nsid);
        machine.use.namespaceId("nvme1n1", 5);
        machine.use.namespaceId("nvme1n3", nsid);
        // Both nodes of the other controller are mounted, so the note shows which one was taken
        // for the sibling. Going by the names would report /elsewhere.
        machine.use.mount("nvme1n1", "/elsewhere");
        machine.use.mount("nvme1n3", "/data");

        const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n");

        expectOutcome(run, inUse, 0, machine);
        EXPECT_EQ(noteLine("/dev/nvme1n3 is mounted on /data"), run.err);
    }
}

TEST_F(FormatInUse, TheConfirmationNamesEverySocketOfTheDriverWhenTheFormatReachesThem) {
    struct Row {
        const char* name;
        uint8_t fna;
        std::string secureErase;
        std::string expected;
    };
    const std::string own = "Namespace to format: /var/tmp/qrel/dev/nvme0n1 (namespace id 1)\n";
    const std::string every = "This format erases every namespace of the drive:\n/var/tmp/qrel/dev/nvme0n1\n"
                              "/var/tmp/qrel/dev/nvme0n2\n";
    // Bit 0 widens the format whatever the erase setting, bit 1 only when a secure erase is asked
    // for. The four rows take each bit with the setting that brings out this difference.
    const Row rows[] = {
        {"FNA 0", 0, "1", warning + own + question},
        {"FNA bit 0", formatsAll, "0", warning + own + every + question},
        {"FNA bit 1 with a secure erase", erasesAll, "1", warning + own + every + question},
        {"FNA bit 1 without one", erasesAll, "0", warning + own + question},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine;
        machine.socketDrive(true);
        machine.n->identity().formatNvmAttributes = row.fna;
        // The kernel's use of its own nodes of those names changes nothing.
        machine.use.mount("nvme0n2", "/data");

        // Declined first and accepted second on the same machine, with the same confirmation both
        // times. The count of formats goes from 0 to 1, so the declined run is shown to have sent
        // nothing.
        const ConsoleRun declined = runFerrowWith({"-drive_index", "0", "-format", row.secureErase}, "n\n");
        EXPECT_EQ(row.expected, declined.err);
        expectOutcome(declined, "Canceled.", 0, machine);

        const ConsoleRun accepted = runFerrowWith({"-drive_index", "0", "-format", row.secureErase}, "y\n");
        EXPECT_EQ(row.expected, accepted.err);
        expectOutcome(accepted, completed, 1, machine);
        EXPECT_TRUE(machine.exclusiveOpens().empty());
    }
}

TEST_F(FormatInUse, TheConfirmationNamesWhatTheFormatErases) {
    struct Row {
        const char* name;
        uint8_t fna;
        std::string secureErase;
        std::string expected;
    };
    const std::string own = "Namespace to format: /dev/nvme0n1 (namespace id 1)\n";
    // One node per namespace across the whole subsystem: nvme1n3 belongs to the second controller
    // and is listed although the format is sent to nvme0.
    const std::string every = "This format erases every namespace of the drive:\n/dev/nvme0n1\n/dev/nvme0n2\n"
                              "/dev/nvme1n3\n";
    const Row rows[] = {
        {"one namespace", 0, "1", warning + own + question},
        {"FNA bit 0", formatsAll, "0", warning + own + every + question},
        {"FNA bit 1 with a secure erase", erasesAll, "2", warning + own + every + question},
        {"FNA bit 1 without one", erasesAll, "0", warning + own + question},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine;
        machine.kernelDrives();
        machine.n->identity().formatNvmAttributes = row.fna;

        const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", row.secureErase}, "n\n");

        EXPECT_EQ(row.expected, run.err);
        expectOutcome(run, "Canceled.", 0, machine);
    }
}

}  // namespace format_in_use_test
