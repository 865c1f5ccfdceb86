// A process-wide list of allowed directories with guarded file operations: a
// file is touched only when its canonical path lies directly in an allowed
// directory (or is one). A fresh validator allows nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "morv/core/Payload.h"

namespace boost {
namespace filesystem {
class path;
}
}  // namespace boost

namespace morv {
namespace core {
namespace secure_file {

class PathValidator {
public:
    ~PathValidator();

    static PathValidator& getInstance();
    static void destroyInstance();

    // Appends the canonical form of an existing path; false when it does not
    // resolve.
    bool addAllowedDirectory(const std::string& path);
    void clear();

    // Backslashes become slashes; then the path is replaced by its canonical
    // form when it exists (true), else left with the slashes converted (false).
    bool normalise(std::string& path) const;
    // Whether the path (a directory) or the directory holding it is listed.
    bool isAllowed(const std::string& path) const;
    bool validate(const std::string& path) const;

    // Guarded forms: the check, then the operation through a descriptor of the
    // checked directory, so a swap of the path in between cannot redirect it.
    // A guarded write never creates a file.
    Payload readFile(const std::string& path) const;
    std::string readTextFile(const std::string& path) const;
    bool writeTextFile(const std::string& path, const std::string& text, bool append) const;
    bool writeFile(const std::string& path, const Payload& payload, bool append) const;
    bool fileExists(const std::string& path) const;
    bool getFileSize(const std::string& path, uint64_t& size) const;

private:
    PathValidator();

    // The listed directory holding (or being) the path, as an open descriptor
    // whose device and inode are the listed one's, and the name to open in it.
    // Returns -1 when the path is not allowed.
    int openAllowedDirectory(const std::string& path, std::string& name) const;

    std::vector<std::unique_ptr<boost::filesystem::path>> allowedDirectories;

    static std::unique_ptr<PathValidator> m_instance;
};

}  // namespace secure_file
}  // namespace core
}  // namespace morv
