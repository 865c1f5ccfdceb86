/*
 * Creates a uniquely named directory under /tmp and deletes the whole tree on destruction.
 */
#include "support/TemporaryDirectory.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace morv {
namespace test {

TemporaryDirectory::TemporaryDirectory() {
    // A writable array, since mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/morv-test-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    root = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::string TemporaryDirectory::operator/(const std::string& relative) const {
    return root + "/" + relative;
}

}  // namespace test
}  // namespace morv
