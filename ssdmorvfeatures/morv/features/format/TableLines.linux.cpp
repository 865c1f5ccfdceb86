/*
 * Reads a kernel table in pieces of tableChunk bytes and hands it out line by line, and splits
 * mount table lines into fields. Bytes gathered by next wait in pending, with start marking the
 * first one not yet handed out. The first failure stays in error and ends every later call, so a
 * caller must check whole or failure after the loop to tell it from a normal end.
 */
#include "morv/features/format/TableLines.h"

#include <fcntl.h>

#include <cerrno>
#include <sstream>

#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/platform/Platform.h"

namespace morv {
namespace features {
namespace format {
namespace detail {

TableLines::TableLines(const std::string& path)
    : path(path), fd(platform::current().open(path, O_RDONLY | O_CLOEXEC)), error(fd < 0 ? errno : 0) {}

TableLines::~TableLines() {
    if (fd >= 0) {
        platform::current().close(fd);
    }
}

bool TableLines::next(std::string& line) {
    if (fd < 0 || error != 0) {
        return false;
    }
    for (;;) {
        const size_t end = pending.find('\n', start);
        // Without a line break the whole unread rest is measured, so pending cannot grow without
        // bound: 1048576 bytes pass, one more fails.
        if ((end == std::string::npos ? pending.size() : end) - start > tableLineLimit) {
            MORV_LOG(warning) << path << " has a line longer than " << tableLineLimit << " bytes";
            error = EOVERFLOW;
            return false;
        }
        if (end != std::string::npos) {
            line.assign(pending, start, end - start);
            start = end + 1;
            return true;
        }
        // Lines already handed out are dropped once per read, not once per line, which would shift
        // the rest each time.
        pending.erase(0, start);
        start = 0;
        if (ended) {
            if (pending.empty()) {
                return false;
            }
            // A last line without a line break still counts; the next call finds pending empty and
            // returns false.
            line.swap(pending);
            pending.clear();
            return true;
        }
        chunk.resize(tableChunk);
        const ssize_t got = platform::current().read(fd, &chunk[0], chunk.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            MORV_LOG(warning) << "Cannot read " << path << ": " << core::errorText(error);
            return false;
        }
        if (got == 0) {
            ended = true;
        } else {
            pending.append(chunk, 0, static_cast<size_t>(got));
        }
    }
}

std::string unreadableTable(const std::string& path) {
    return path + " cannot be read whole, so whether the drive is in use is unknown";
}

bool readMountLine(const std::string& line, MountLine& mount) {
    const size_t separator = line.find(" - ");
    std::istringstream fields(line.substr(0, separator));
    std::string parent, root;
    if (!(fields >> mount.id >> parent >> mount.number >> root >> mount.mountPoint >> mount.options)) {
        return false;
    }
    // Callers reuse one MountLine, and a failed extraction leaves its string as it was, so old
    // values must go first.
    mount.type.clear();
    mount.source.clear();
    mount.superOptions.clear();
    if (separator != std::string::npos) {
        std::istringstream tail(line.substr(separator + 3));
        tail >> mount.type >> mount.source >> mount.superOptions;
    }
    return true;
}

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
