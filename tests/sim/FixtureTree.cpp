/*
 * Maps each absolute path a test names to a place below a private directory in /tmp. The builder
 * methods all go through real(), which rejects relative paths and puts the root in front, and they
 * create missing parents, so a test need not make directories first. The destructor deletes the
 * whole directory.
 */
#include "sim/FixtureTree.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace morv {
namespace sim {

namespace fs = std::filesystem;

FixtureTree::FixtureTree() {
    // mkdtemp replaces the X's in place, so this has to be a writable array.
    char pattern[] = "/tmp/morv-fixture-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        throw std::runtime_error("FixtureTree: mkdtemp failed");
    }
    rootPath = pattern;
}

FixtureTree::~FixtureTree() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(rootPath, ignored);
}

const std::string& FixtureTree::root() const {
    return rootPath;
}

std::string FixtureTree::real(const std::string& path) const {
    if (path.empty() || path[0] != '/') {
        throw std::invalid_argument("FixtureTree: path must be absolute: " + path);
    }
    return rootPath + path;
}

void FixtureTree::makeParents(const std::string& path) const {
    fs::create_directories(fs::path(real(path)).parent_path());
}

FixtureTree& FixtureTree::dir(const std::string& path) {
    fs::create_directories(real(path));
    return *this;
}

FixtureTree& FixtureTree::file(const std::string& path, const std::string& content) {
    makeParents(path);
    std::ofstream out(real(path), std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) {
        throw std::runtime_error("FixtureTree: cannot write " + path);
    }
    return *this;
}

FixtureTree& FixtureTree::symlink(const std::string& path, const std::string& target) {
    makeParents(path);
    std::string stored = !target.empty() && target[0] == '/' ? real(target) : target;
    // Throws if the path already exists, unlike file(), which overwrites.
    fs::create_symlink(stored, real(path));
    return *this;
}

FixtureTree& FixtureTree::node(const std::string& path) {
    return file(path);
}

}  // namespace sim
}  // namespace morv
