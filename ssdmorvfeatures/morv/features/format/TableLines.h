// A kernel table (/proc/self/mountinfo, /proc/swaps, an fdinfo) read line by
// line through the installed platform.
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>

namespace morv {
namespace features {
namespace format {
namespace detail {

// The kernel's tables are read a piece at a time; a line longer than this
// is no line of theirs, and the table counts as unreadable.
constexpr size_t tableLineLimit = 1u << 20;
constexpr size_t tableChunk = 65536;

// A kernel table read line by line, a piece at a time, so that memory stays
// bounded however long the table is.
class TableLines {
public:
    explicit TableLines(const std::string& path);
    ~TableLines();

    TableLines(const TableLines&) = delete;
    TableLines& operator=(const TableLines&) = delete;

    // The next line without its line break; false at the end of the table or
    // when it cannot be read further (see whole).
    bool next(std::string& line);

    // The table was opened and every line so far read in full.
    bool whole() const { return fd >= 0 && error == 0; }
    // It does not exist.
    bool missing() const { return fd < 0 && error == ENOENT; }
    // Why it could not be opened or read whole; 0 when it could.
    int failure() const { return error; }

private:
    std::string path;
    int fd;
    int error;
    std::string pending;
    size_t start = 0;
    std::string chunk;
    bool ended = false;
};

// "PATH cannot be read whole, so whether the drive is in use is unknown".
std::string unreadableTable(const std::string& path);

// One line of a mount table (/proc/PID/mountinfo), its fields as written
// (blanks and backslashes escaped as \ooo): the mount's id, the device
// number, the mount point and per-mount options, and after the " - "
// separator the file system type, source and its own options (empty when
// the line has no separator).
struct MountLine {
    std::string id;
    std::string number;
    std::string mountPoint;
    std::string options;
    std::string type;
    std::string source;
    std::string superOptions;
};

// False for a line without the six leading fields.
bool readMountLine(const std::string& line, MountLine& mount);

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
