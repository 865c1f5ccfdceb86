// The block devices (and generic character nodes) that reach the blocks of
// the namespaces a format erases, by name and device number.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace morv {
namespace features {
namespace format {
namespace detail {

// The block devices that reach a namespace's blocks, by block name, with
// their device numbers.
class BlockSet {
public:
    // The block device and its partitions (the entries of its sysfs
    // directory named after it that have a "partition" file).
    void addWithPartitions(const std::string& name);

    // A namespace node with its partitions and its generic character node
    // ("ng0n1" beside "nvme0n1", the kernel's I/O pass-through node for the
    // same namespace; none on kernels without them).
    void addNamespace(const std::string& name);

    bool contains(const std::string& name) const;

    // The generic node with this character device number. Empty for none.
    std::string genericNumbered(const std::string& number) const;

    // The block or generic node that has this name, the last component of
    // its path ("nvme0n1"). Empty for none.
    std::string nodeNamed(const std::string& name) const;

    // The member whose node `path` is, by name. Empty for none.
    std::string memberNamed(const std::string& path) const;

    // The member that `path` names: its node, or a block device node (under
    // any name) with a member's device number. Empty for none.
    std::string memberAt(const std::string& path) const;

    // The member with this block device number. Empty for none.
    std::string memberNumbered(const std::string& number) const;

    // Every member in the order found.
    const std::vector<std::string>& members() const;
    // The whole device a member is a partition of; empty for a whole device.
    std::string wholeOf(const std::string& name) const;

private:
    void add(const std::string& name, const std::string& of);

    std::vector<std::string> names;
    std::map<std::string, std::string> whole;
    std::map<std::string, std::string> byNumber;
    std::set<std::string> genericNames;
    std::map<std::string, std::string> genericByNumber;
};

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
