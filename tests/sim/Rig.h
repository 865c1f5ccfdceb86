// A simulated machine for one test: a fixture tree, a SimulatedPlatform on it,
// installed as the current platform for the rig's lifetime. The tree starts
// with the kernel's mount table (/proc/self/mountinfo: the root file system
// on another maker's disk) and an empty swap table (/proc/swaps). Later kits add
// drives (addNvmeDrive, addSataDrive, addScsiDisk) that build their nodes and
// sysfs entries in the tree and attach their models.
#pragma once

#include "morv/core/platform/Platform.h"
#include "sim/FakeDriverServer.h"
#include "sim/FixtureTree.h"
#include "sim/SimSatDrive.h"
#include "sim/SimScsiDisk.h"
#include "sim/SimNvmeController.h"
#include "sim/SimulatedPlatform.h"

#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace morv {
namespace sim {

// How a SCSI generic node appears in sysfs.
struct SgNode {
    // The disk's block device; "sd" + the number's letter (sg0 -> sda)
    // when empty.
    std::string disk;
    // Partition names ("sda1", ...), each with its "partition" file.
    std::vector<std::string> partitions;
    // The device sits under a USB controller.
    bool usb = false;
    std::string type = "0\n";
    std::string model = "SIM DISK        \n";
    std::string revision = "R001\n";
};

class Rig {
public:
    Rig();
    ~Rig();

    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    FixtureTree& tree();
    SimulatedPlatform& platform();

    // A SCSI disk or a SATA drive (behind a SAT layer) at /dev/sg<number>,
    // attached, with its sysfs entries: /sys/class/scsi_generic/sg<number>
    // linked into the SCSI device's directory (type, model, rev,
    // block/<disk>/<partition>/partition) and /sys/class/block links.
    SimScsiDisk& addScsiDisk(unsigned number, const SgNode& layout = SgNode());
    SimSatDrive& addSataDrive(unsigned number, const SgNode& layout = SgNode());
    // The mount table at /proc/self/mounts, one line per mount
    // ("<source> <mount point> <type> <options> 0 0").
    void setMounts(const std::vector<std::string>& lines);
    // An NVMe controller /dev/nvme<number> with a node /dev/nvme<number>n<nsid>
    // per namespace (one namespace, nsid 1, unless given), attached, and its
    // sysfs shape: /sys/class/nvme/nvme<number> linked into
    // /sys/devices/pci0000:00/0000:00:1b.0/0000:<bus>:00.0/nvme/ (bus =
    // number + 2, in hex) holding a directory per namespace, and
    // /sys/class/block/nvme<number>n<nsid>; beside them the generic nodes
    // /dev/ng<number>n<nsid> and /dev/nvme-fabrics, as current kernels make.
    SimNvmeController& addNvmeDrive(unsigned number = 0);
    SimNvmeController& addNvmeDrive(unsigned number, const std::vector<SimNvmeNamespace>& namespaces);
    // One namespace (nsid 1) reached through two controllers of one
    // subsystem, as Linux native multipath shows it: controller nodes
    // /dev/nvme<first> and /dev/nvme<second> whose sysfs directories list
    // nvme<first>c<first>n1 and nvme<first>c<second>n1, and the one shared
    // node /dev/nvme<first>n1, through which each call reaches the next
    // controller in turn (as the kernel's round-robin path policy may).
    // Returns the two controllers, first and second.
    std::pair<SimNvmeController*, SimNvmeController*> addSharedNamespace(unsigned first, unsigned second);
    // A controller without nodes (for the user-space driver server).
    SimNvmeController& addNvmeController(const std::vector<SimNvmeNamespace>& namespaces = {SimNvmeNamespace{}});
    // The user-space driver server in /var/tmp/qrel/dev (one per rig). Socket
    // polls wait for its answers, not for a time-out, unless it keeps a
    // request unanswered (see SimulatedPlatform::awaitAnswersWhile).
    FakeDriverServer& addDriverServer();

private:
    FixtureTree fixture;
    SimulatedPlatform simulated;
    platform::ScopedPlatform installed;
    std::vector<std::shared_ptr<SimDevice>> sgDevices;
    std::vector<std::shared_ptr<SimNvmeController>> nvmeControllers;
    // Declared after the controllers it answers from, so it stops first.
    std::unique_ptr<FakeDriverServer> driverServer;

    void writeSgNode(unsigned number, const SgNode& layout);
    // The controller node /dev/nvme<number> and its sysfs directory; returns
    // the directory (below /sys).
    std::string writeNvmeController(unsigned number, SimNvmeController& controller);
};

}  // namespace sim
}  // namespace morv
