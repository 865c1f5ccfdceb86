// The block devices (and generic character nodes) that reach the blocks of
// the namespaces a format erases, by name and device number.
#pragma once

#include <sys/stat.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "morv/core/platform/Platform.h"
#include "morv/features/format/KernelNames.h"

namespace morv {
namespace features {
namespace format {
namespace detail {

extern const std::string genericClass;

// The block devices that reach a namespace's blocks, by block name, with
// their device numbers.
class BlockSet {
public:
    // The block device and its partitions (the entries of its sysfs
    // directory named after it that have a "partition" file).
    void addWithPartitions(const std::string& name) {
        platform::Platform& system = platform::current();
        add(name, std::string());
        std::vector<std::string> entries;
        if (system.listDirectory(blockClass + name, entries)) {
            for (const std::string& entry : entries) {
                struct stat st {};
                if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
                    system.stat(blockClass + name + "/" + entry + "/partition", st) == 0) {
                    add(entry, name);
                }
            }
        }
    }

    // A namespace node with its partitions and its generic character node
    // ("ng0n1" beside "nvme0n1", the kernel's I/O pass-through node for the
    // same namespace; none on kernels without them).
    void addNamespace(const std::string& name) {
        addWithPartitions(name);
        if (namespaceNodeName(name) != name) {
            return;
        }
        const std::string generic = "ng" + name.substr(4);
        if (genericNames.count(generic) != 0) {
            return;
        }
        std::string number;
        if (platform::current().readSmallFile(genericClass + generic + "/dev", number)) {
            genericNames.insert(generic);
            genericByNumber.emplace(trimmed(number), generic);
        }
    }

    bool contains(const std::string& name) const { return whole.count(name) != 0; }

    // The generic node with this character device number. Empty for none.
    std::string genericNumbered(const std::string& number) const {
        const auto found = genericByNumber.find(number);
        return found == genericByNumber.end() ? std::string() : found->second;
    }

    // The block or generic node that has this name, the last component of
    // its path ("nvme0n1"). Empty for none.
    std::string nodeNamed(const std::string& name) const {
        return whole.count(name) != 0 || genericNames.count(name) != 0 ? name : std::string();
    }

    // The member whose node `path` is, by name. Empty for none.
    std::string memberNamed(const std::string& path) const {
        for (const std::string& name : names) {
            if (path == devices + name) {
                return name;
            }
        }
        return std::string();
    }

    // The member that `path` names: its node, or a block device node (under
    // any name) with a member's device number. Empty for none.
    std::string memberAt(const std::string& path) const {
        const std::string named = memberNamed(path);
        if (!named.empty()) {
            return named;
        }
        struct stat st {};
        if (platform::current().stat(path, st) == 0 && S_ISBLK(st.st_mode)) {
            return memberNumbered(numberText(st.st_rdev));
        }
        return std::string();
    }

    std::string memberNumbered(const std::string& number) const {
        const auto found = byNumber.find(number);
        return found == byNumber.end() ? std::string() : found->second;
    }

    // The NVMe layout the members were found in, read once for the set.
    NvmeTopology& topology() const { return layout; }

    // Every member in the order found.
    const std::vector<std::string>& members() const { return names; }
    // The whole device a member is a partition of; empty for a whole device.
    std::string wholeOf(const std::string& name) const {
        const auto found = whole.find(name);
        return found == whole.end() ? std::string() : found->second;
    }

private:
    void add(const std::string& name, const std::string& of) {
        if (!whole.emplace(name, of).second) {
            return;
        }
        names.push_back(name);
        const std::string number = deviceNumber(name);
        if (!number.empty()) {
            byNumber.emplace(number, name);
        }
    }

    std::vector<std::string> names;
    std::map<std::string, std::string> whole;
    std::map<std::string, std::string> byNumber;
    std::set<std::string> genericNames;
    std::map<std::string, std::string> genericByNumber;
    mutable NvmeTopology layout;
};

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
