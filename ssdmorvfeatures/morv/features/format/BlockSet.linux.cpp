/*
 * Collects the nodes that reach a namespace's blocks and answers lookups by name, path or device
 * number. Block nodes go through add, which fills the name list, the partition-to-whole map and
 * the number index together; generic character nodes are kept in containers of their own, so
 * members and contains do not show them. The lookups see only what was added before them.
 */
#include "morv/features/format/BlockSet.h"

#include <sys/stat.h>

#include "morv/connections/linux/connection_path.h"
#include "morv/core/platform/Platform.h"
#include "morv/device_finders/linux/device_finder_nvme/NvmeSysfs.h"
#include "morv/features/format/KernelNames.h"

namespace morv {
namespace features {
namespace format {
namespace detail {

namespace {

const std::string genericClass = "/sys/class/nvme-generic/";

}  // namespace

void BlockSet::addWithPartitions(const std::string& name) {
    add(name, std::string());
    for (const std::string& partition : connections::path::partitionEntries(blockClass + name, name)) {
        add(partition, name);
    }
}

void BlockSet::addNamespace(const std::string& name) {
    addWithPartitions(name);
    // A partition or a multipath path entry such as "nvme0c1n1" does not map to itself and gets no
    // generic node.
    if (namespaceNodeName(name) != name) {
        return;
    }
    // Drops "nvme" and keeps the rest: "nvme0n1" gives "ng0n1".
    const std::string generic = "ng" + name.substr(4);
    if (genericNames.count(generic) != 0) {
        return;
    }
    std::string number;
    if (device_finders::nvme::readKernelAttribute(genericClass + generic + "/dev", number)) {
        genericNames.insert(generic);
        genericByNumber.emplace(number, generic);
    }
}

bool BlockSet::contains(const std::string& name) const { return whole.count(name) != 0; }

std::string BlockSet::genericNumbered(const std::string& number) const {
    const auto found = genericByNumber.find(number);
    return found == genericByNumber.end() ? std::string() : found->second;
}

std::string BlockSet::nodeNamed(const std::string& name) const {
    return whole.count(name) != 0 || genericNames.count(name) != 0 ? name : std::string();
}

std::string BlockSet::memberNamed(const std::string& path) const {
    for (const std::string& name : names) {
        if (path == devices + name) {
            return name;
        }
    }
    return std::string();
}

std::string BlockSet::memberAt(const std::string& path) const {
    const std::string named = memberNamed(path);
    if (!named.empty()) {
        return named;
    }
    // stat follows links, so a symbolic link to a member's node is found by its number. A
    // character device is not matched here.
    struct stat st {};
    if (platform::current().stat(path, st) == 0 && S_ISBLK(st.st_mode)) {
        return memberNumbered(numberText(st.st_rdev));
    }
    return std::string();
}

std::string BlockSet::memberNumbered(const std::string& number) const {
    const auto found = byNumber.find(number);
    return found == byNumber.end() ? std::string() : found->second;
}

const std::vector<std::string>& BlockSet::members() const { return names; }

std::string BlockSet::wholeOf(const std::string& name) const {
    const auto found = whole.find(name);
    return found == whole.end() ? std::string() : found->second;
}

// The first entry for a name stands: adding it again changes neither its whole device nor its
// place in the order. A member whose number cannot be read is still found by name.
void BlockSet::add(const std::string& name, const std::string& of) {
    if (!whole.emplace(name, of).second) {
        return;
    }
    names.push_back(name);
    const std::string number = deviceNumber(name);
    if (!number.empty()) {
        byNumber.emplace(number, name);
    }
}

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
