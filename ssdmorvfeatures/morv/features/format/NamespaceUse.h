// What the kernel knows about an NVMe namespace's block node before it is
// formatted: whether the system uses it, which namespaces share its
// subsystem, and an exclusive hold that keeps it unused while the format
// runs. Every look goes through the installed platform.
#pragma once

#include <string>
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

    void keep(int descriptor);
    void release();
    bool empty() const;

private:
    std::vector<int> descriptors;
};

class NamespaceUse {
public:
    // A kernel block node: "/dev/<name>", the name without a further slash.
    // A namespace reached through the user-space driver's socket is none.
    static bool isKernelNode(const std::string& path);

    // Whether the system uses the namespace at `node` (a kernel node) or one
    // of its partitions: a mount of its device number in
    // /proc/self/mountinfo, a swap area in /proc/swaps, a holder (an LVM, md
    // or dm volume) in sysfs, or an exclusive open that fails with EBUSY.
    // When it is not in use, its exclusive descriptor goes to `hold`.
    static bool inUse(const std::string& node, NamespaceHold& hold);

    // The namespace nodes of every controller of the NVM subsystem that holds
    // the controller `controller` ("nvme0"), as /sys/class/nvme-subsystem and
    // each controller's directory show them, sorted; the controller's own
    // namespaces when no subsystem lists it.
    static std::vector<std::string> subsystemNamespaces(const std::string& controller);
};

}  // namespace format
}  // namespace features
}  // namespace morv
