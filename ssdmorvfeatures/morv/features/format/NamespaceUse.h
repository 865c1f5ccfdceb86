// What the kernel knows about an NVMe namespace's block node before it is
// formatted: whether the system uses it, which namespaces share its
// subsystem, and an exclusive hold that keeps it unused while the format
// runs. Every look goes through the installed platform.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace morv {
namespace features {
namespace format {

// Exclusive descriptors on namespace nodes: while they are open nothing can
// mount, swap on or assemble a volume from those namespaces or their
// partitions. Closed on release or destruction.
class NamespaceHold {
public:
    NamespaceHold();
    ~NamespaceHold();

    NamespaceHold(const NamespaceHold&) = delete;
    NamespaceHold& operator=(const NamespaceHold&) = delete;

    // The descriptor holds the block device `name` ("nvme0n1").
    void keep(int descriptor, const std::string& name);
    void release();
    bool empty() const;
    // Whether a kept descriptor holds the block device `name`.
    bool holds(const std::string& name) const;

    // Writes what the page cache holds of each held node to the drive
    // (fsync) and drops it (BLKFLSBUF), in the order kept, so that nothing
    // written before a format reaches the drive after it. False at the
    // first node that fails, `failure` then getting a line that names it and
    // the error; the nodes after it are left as they are.
    bool flush(std::string& failure);
    // Drops the page cache of every held node again (BLKFLSBUF), so that no
    // reader sees blocks from before a format. False when one fails,
    // `failure` then getting a line that names the first.
    bool dropCaches(std::string& failure);

private:
    // The descriptors with the block device each holds, in the order kept.
    std::vector<std::pair<int, std::string>> descriptors;
    std::set<std::string> names;
};

class NamespaceUse {
public:
    // A kernel block node: "/dev/<name>", the name without a further slash.
    // A namespace reached through the user-space driver's socket is none.
    static bool isKernelNode(const std::string& path);

    // Whether the system uses the blocks of the namespace at `node` (a kernel
    // node). The block devices that reach them are the node and its
    // partitions; every other node of the same namespace id under the
    // controllers of its NVM subsystem (native multipath off) and their
    // partitions; and every loop device backed by one of these (as the loop
    // device answers LOOP_GET_STATUS64, or its backing_file path), with its
    // partitions, again for loops over those loops. Any of them is in use
    // when it is mounted (/proc/self/mountinfo, by device number), is a swap
    // area (/proc/swaps), has a holder (an LVM, md or dm volume), backs a
    // loop device (attached is enough), is an enabled namespace of the
    // kernel's NVMe-oF target (configfs) or what an enabled backstore of
    // its SCSI target serves, is held by another program (open
    // in /proc/PID/fd or a thread's own /proc/PID/task/TID/fd, mapped as
    // /proc/PID/map_files shows, or registered with one of its io_uring
    // instances; the namespace's generic node "ngXnY" counts as the node),
    // or cannot be opened exclusively (EBUSY: claimed; any other failure:
    // unknown). An enabled passthru export of the NVMe-oF target on a
    // controller of the namespace's NVM subsystem is a use too. A table that
    // cannot be read whole, a loop whose backing can be told neither way, a
    // target export whose path does not resolve here, a loaded target whose
    // configuration cannot be read, a program whose files (or io_uring's
    // registered files) cannot be read, or a /proc that hides programs from
    // this process, counts as a use, since nothing can be told. Any path
    // gets an answer.
    //
    // `use` gets one line naming the first use found ("/dev/nvme1n1 is
    // mounted on /data"). When nothing uses them, exclusive descriptors on
    // every node of the namespace go to `hold`; nodes it already holds are
    // not opened again.
    static bool inUse(const std::string& node, NamespaceHold& hold, std::string& use);
    static bool inUse(const std::string& node, NamespaceHold& hold);
    // The same for every namespace at these nodes at once (those a format
    // reaches): one look at the programs for all of them. Nodes that are not
    // kernel nodes are passed over.
    static bool inUse(const std::vector<std::string>& nodes, NamespaceHold& hold, std::string& use);

    // The node of a namespace and, for a kernel node, every other node of
    // the same namespace (native multipath off), as inUse finds them.
    static std::vector<std::string> namespaceNodes(const std::string& node);
    // The same for each of these nodes in turn, each node once, with one
    // look at sysfs for all of them.
    static std::vector<std::string> namespaceNodes(const std::vector<std::string>& nodes);

    // The namespace nodes of every controller of the NVM subsystem that holds
    // the controller `controller` ("nvme0"), as /sys/class/nvme-subsystem and
    // each controller's directory show them, sorted; the controller's own
    // namespaces when no subsystem lists it.
    static std::vector<std::string> subsystemNamespaces(const std::string& controller);

    // The namespace sockets the user-space driver serves for the controller
    // of the namespace socket `socket` ("<directory>/nvme0n1"): the sockets
    // "nvme0n<id>" beside it, sorted; `socket` alone when none is found.
    static std::vector<std::string> driverNamespaces(const std::string& socket);
};

}  // namespace format
}  // namespace features
}  // namespace morv
