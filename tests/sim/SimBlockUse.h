// How the simulated machine's kernel uses its NVMe namespaces: block device
// numbers, partitions, mounts (/proc/self/mountinfo), swap areas
// (/proc/swaps), holders in sysfs, block nodes that refuse an exclusive open,
// the NVM subsystems (/sys/class/nvme-subsystem) that group controllers, loop
// devices, the NVMe-oF target's namespaces and the SCSI target's backstores
// (configfs) and other processes' open descriptors (/proc/PID/fd). Works on
// the nodes and sysfs entries a Rig has made.
#pragma once

#include <linux/io_uring.h>

#include <cstdint>
#include <map>
#include <memory>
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
    // A file system of several devices (btrfs) mounted on `mountPoint`:
    // mountinfo shows a device number of its own that no block device has
    // (0:<n>), and `source` (a node's path as mount was given it, escaped as
    // the kernel writes it) as its source.
    void multiDeviceMount(const std::string& source, const std::string& mountPoint);
    // A swap area on the block device, named by its node.
    void swap(const std::string& name);
    // A volume (e.g. "dm-0") built on the block device.
    void hold(const std::string& name, const std::string& holder);
    // The node refuses exclusive opens (EBUSY), and nothing else tells why.
    void claim(const std::string& name);
    // Exclusive opens of the node fail with `error`.
    void refuseExclusiveOpens(const std::string& name, int error);
    // Subsystem /sys/class/nvme-subsystem/nvme-subsys<instance> of these
    // controllers ("nvme0", ...), with entries for the namespaces the system
    // reaches through it.
    void subsystem(unsigned instance, const std::vector<std::string>& controllers,
                   const std::vector<std::string>& namespaces = {});

    // The namespace id sysfs shows for a namespace node
    // (/sys/class/block/<name>/nsid), printed as a signed int as the kernel
    // does (80000000h and more show negative).
    void namespaceId(const std::string& name, unsigned nsid);
    // Loop device loop<index>, attached to `backingFile` (its sysfs
    // loop/backing_file), with its node and number; a backing node straight
    // under /dev gets its number too. Asked LOOP_GET_STATUS64, its node
    // answers the device number `backingFile` then stats with as a block
    // device (0 for anything else). Returns its name.
    std::string loop(unsigned index, const std::string& backingFile);
    // Loop device loop<index> whose backing path no longer resolves here:
    // sysfs shows `shownPath` ("/root/n0 (deleted)"), and its node answers
    // the number of the block device `backingDevice` (0 when empty: a
    // regular file). Returns its name.
    std::string loopOverUnlinked(unsigned index, const std::string& shownPath, const std::string& backingDevice);
    // LOOP_GET_STATUS64 on the loop's node fails with `error` from now on.
    void failLoopStatus(const std::string& name, int error);
    // The character device number of a controller ("nvme0"): 240:<n> in
    // the order asked, written to /sys/class/nvme/<controller>/dev; its node
    // and `alias` (another path to it, when given) stat so from then on.
    void controllerNumber(const std::string& controller, const std::string& alias = std::string());
    // The kernel module `name` ("nvmet", "target_core_mod") is loaded
    // (/sys/module/<name>).
    void loadModule(const std::string& name);
    // The kernel's NVMe-oF target: its module loaded and its configuration
    // in configfs (/sys/kernel/config/nvmet: subsystems, ports, hosts). With
    // `error`, listing its subsystems fails with it.
    void nvmeTarget(int error = 0);
    // The kernel's SCSI target: its module loaded and its configuration in
    // configfs (/sys/kernel/config/target, its backstores under core beside
    // the ALUA groups).
    void scsiTarget();
    // Backstore <hba>/<name> of the SCSI target
    // (/sys/kernel/config/target/core/<hba>/<name>, beside the HBA's own
    // attributes): its info text, its udev_path (empty: not set) and whether
    // it is enabled.
    void scsiBackstore(const std::string& hba, const std::string& name, const std::string& info,
                       const std::string& udevPath, bool enabled);
    // The passthru export of the NVMe-oF target's subsystem `nqn`
    // (/sys/kernel/config/nvmet/subsystems/<nqn>/passthru): the controller
    // node it exports (device_path) and whether it is enabled.
    void targetPassthru(const std::string& nqn, const std::string& devicePath, bool enabled);
    // Namespace <nsid> of the NVMe-oF target's subsystem `nqn`
    // (/sys/kernel/config/nvmet/subsystems/<nqn>/namespaces/<nsid>), its
    // device_path and whether it is enabled.
    void targetNamespace(const std::string& nqn, unsigned nsid, const std::string& devicePath, bool enabled);
    // The generic character node of a namespace node ("nvme0n1" gives
    // "ng0n1"): /sys/class/nvme-generic/<ng>/dev with 242:<n> in the order
    // asked, and its node /dev/<ng>, which stats so. Returns its name.
    std::string genericNode(const std::string& namespaceName);
    // Process `pid` named `name` (/proc/<pid>/comm) with a descriptor open on
    // each of these devices (/proc/<pid>/fd/<n> links to their nodes; a name
    // "ng..." is a generic node, any other a block device), beside one on a
    // terminal.
    void process(int pid, const std::string& name, const std::vector<std::string>& blockDevices);
    // Thread `tid` of process `pid` (named `name`) with a descriptor table
    // of its own (it unshared it) that holds these devices
    // (/proc/<pid>/task/<tid>/fd); the process's own table holds none.
    void threadWithOwnTable(int pid, int tid, const std::string& name, const std::vector<std::string>& devices);
    // Process `pid` with a shared mapping of the device whose descriptor it
    // has closed (/proc/<pid>/map_files/<range> links to its node), beside a
    // mapping of a library.
    void mapping(int pid, const std::string& name, const std::string& device);
    // Process `pid` with an io_uring whose registered files are these
    // devices, by their names, and whose descriptors it has closed: the
    // ring's /proc/<pid>/fdinfo lists them under "UserFiles". With
    // `listed` below their count, the ring lists only that many, as the
    // kernel does when the ring is busy.
    //
    // Kernels print each registered file in one of two forms: its name alone
    // with "<none>" for an empty slot (before 6.14 or so), or its full path
    // with empty slots left out (`byPath`), so that the ring lists fewer
    // files than it counts; the full path has blanks, line breaks and
    // backslashes escaped as \ooo. A device given as a path ("/srv/disk",
    // "/dev/nvme0n1 (deleted)") is listed so in either form.
    //
    // The ring is mapped into the process (/proc/<pid>/maps), with the
    // inode 1044 that its fdinfo's "ino:" shows. Asked again for the same
    // process, only the ring's table is written anew.
    void ioUring(int pid, const std::string& name, const std::vector<std::string>& devices,
                 size_t listed = static_cast<size_t>(-1), bool byPath = false);
    // The process's ring (made by ioUring) has taken `count` more
    // submissions and completions: its fdinfo counters move on.
    void submit(int pid, unsigned count);
    // Reads of the ring's fdinfo find no description of the ring (only
    // pos, flags, mnt_id and ino), as a kernel prints a busy ring, until
    // `reads` reads have been made (none: always).
    void busyRing(int pid, size_t reads = static_cast<size_t>(-1));
    // Another ring of the process, mapped at these offsets with `inode`
    // (1044, the inode of the ring ioUring makes: the inode a kernel that
    // gives every ring one inode gives them all), and with `descriptor` > 0
    // a descriptor of it that registered no file.
    void anotherRing(int pid, unsigned inode, int descriptor, const std::vector<uint64_t>& offsets = {0});
    // Mappings of a ring with `inode` in the process, one at each of these
    // offsets: the ring's submission ring at 0, its completion ring
    // (IORING_OFF_CQ_RING), its submission entries (IORING_OFF_SQES),
    // provided-buffer rings and regions beyond. Printed as the kernel prints
    // them, each at an address of its own.
    void mapRing(int pid, unsigned inode, const std::vector<uint64_t>& offsets);
    // A mapping of the file `path` (a name of any text) in /proc/<pid>/maps.
    void mapFile(int pid, const std::string& path);
    // The process's root (/proc/<pid>/root) is `directory`, as a program in
    // a container of its own sees the machine.
    void rootOf(int pid, const std::string& directory);
    //
    // Process `pid` whose io_uring's own descriptor was closed, or
    // registered with the ring and closed (the kernel shows both alike): no
    // descriptor of its refers to the ring, only its mappings
    // (/proc/<pid>/maps, with inode 1044) at these offsets show it.
    void ringWithoutDescriptor(int pid, const std::string& name,
                               const std::vector<uint64_t>& offsets = {0, IORING_OFF_SQES});
    // Process `pid` with a descriptor (fd 4) whose file cannot be stat'ed
    // (EACCES, as root meets a user's own FUSE mount), on mount 91 of its
    // mount table, mounted with these per-mount options.
    void unstatableDescriptor(int pid, const std::string& name, const std::string& mountOptions);
    // /proc is mounted with these file system options ("rw,hidepid=2,gid=27");
    // this process's status tells these effective capabilities (hex, as the
    // kernel prints them), file system group and groups.
    void procMount(const std::string& options);
    // The Gid line tells real group 0, then `gid` as effective, saved (or
    // `savedGid` when given) and file system group.
    void selfStatus(const std::string& effectiveCapabilities, unsigned gid, const std::string& groups,
                    int savedGid = -1);
    // Process `pid` whose name (/proc/<pid>/comm) cannot be read, and whose
    // descriptors cannot either (EACCES), as hidepid=1 shows another user's
    // programs.
    void noAccessProcess(int pid);
    // Process `pid` whose /proc/<pid>/<entry> ("fd", "task", "map_files")
    // cannot be read: every access fails with `error`.
    void unreadableProcess(int pid, const std::string& name, const std::string& entry, int error);
    // Like process, but the program closes those descriptors (its /proc entry
    // goes) while the tool sleeps for the `sleeps`th time, as udev does once
    // it has probed a node.
    void briefProcess(int pid, const std::string& name, const std::vector<std::string>& blockDevices,
                      unsigned sleeps);
    // Mounts of a disk of another maker, on mount points `lineLength` bytes
    // long, before every other mount, until they fill `bytes` of the table.
    void fillMountTable(size_t bytes, size_t lineLength);
    // Reads of the table ("/proc/self/mountinfo" or "/proc/swaps") fail
    // (EISDIR) until the tables change again.
    void breakTable(const std::string& path);

private:
    class LoopNode;

    void writeTables();
    // The node of a device for a process's link: a generic node for "ng...",
    // else a block device.
    std::string deviceNode(const std::string& name);
    std::string addLoop(unsigned index, const std::string& shownPath, std::shared_ptr<LoopNode> node);

    // What ioUring was asked for each process, to write its ring again.
    struct RingTable {
        std::vector<std::string> devices;
        size_t listed = 0;
        bool byPath = false;
        unsigned submitted = 0;
    };
    void writeRing(int pid);
    void writeMaps(int pid);

    Rig& rig;
    std::map<int, RingTable> rings;
    std::map<int, std::vector<std::string>> mapLines;
    // How many ring mappings mapRing has made, for the next one's address.
    unsigned ringMappings = 0;
    std::map<std::string, std::string> numbers;
    std::vector<std::string> mountLines;
    std::string procLine;
    std::string filler;
    std::vector<std::string> swapLines;
    std::map<std::string, std::shared_ptr<LoopNode>> loops;
    unsigned controllerNumbers = 0;
    std::map<std::string, std::string> genericNumbers;
};

}  // namespace sim
}  // namespace morv
