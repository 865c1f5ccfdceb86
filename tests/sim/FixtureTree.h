// A throw-away file-system tree that stands in for "/": tests build the /dev
// and /sys entries a scan expects below its root, and a SimulatedPlatform on
// the same root makes product code see them at their usual paths. Removed
// with everything in it when the tree is destroyed.
#pragma once

#include <string>

namespace morv {
namespace sim {

class FixtureTree {
public:
    FixtureTree();
    ~FixtureTree();

    FixtureTree(const FixtureTree&) = delete;
    FixtureTree& operator=(const FixtureTree&) = delete;

    // The real directory that stands for "/".
    const std::string& root() const;
    // The real path of an absolute path inside the tree.
    std::string real(const std::string& path) const;

    // Each creates missing parent directories. Paths are absolute inside the
    // tree ("/sys/class/block/sda").
    FixtureTree& dir(const std::string& path);
    FixtureTree& file(const std::string& path, const std::string& content = "");
    // A symbolic link holding `target` as given (relative targets, as sysfs
    // uses, resolve inside the tree; absolute ones are stored with the root
    // in front so that they do too).
    FixtureTree& symlink(const std::string& path, const std::string& target);
    // A device node stand-in: an empty regular file that can be opened
    // read-write; a SimDevice attached at its path answers its ioctls.
    FixtureTree& node(const std::string& path);

private:
    void makeParents(const std::string& path) const;

    std::string rootPath;
};

}  // namespace sim
}  // namespace morv
