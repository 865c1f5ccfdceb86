/*
 * Reads, writes and probes files through POSIX descriptors. The functions in file_access work
 * relative to a directory descriptor and accept extra open flags; most of the path functions at
 * the end call them with AT_FDCWD and no extra flags, so relative paths start at the current
 * directory. Failures are reported as an empty result or false, and a reader therefore cannot tell
 * an empty file from one that did not open. Calls interrupted by a signal are repeated.
 */
#include "morv/core/FileAccess.h"

#include "morv/core/FileDescriptor.h"

#include <boost/filesystem/operations.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace morv {
namespace core {

namespace {

int openForReading(int directory, const std::string& name, int extraFlags) {
    int fd;
    do {
        // O_CLOEXEC keeps the descriptor from leaking into programs started through exec.
        fd = ::openat(directory, name.c_str(), O_RDONLY | O_CLOEXEC | extraFlags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Reads exactly `size` bytes from the start; false on an error or a short read.
bool readAll(int fd, uint8_t* data, uint64_t size) {
    uint64_t done = 0;
    while (done < size) {
        // pread takes its own offset, so it does not matter that readFileAt() has moved the file
        // position to the end.
        ssize_t count = ::pread(fd, data + done, size - done, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the file ended before size bytes, for instance because it shrank after being
        // measured.
        if (count <= 0) {
            return false;
        }
        done += static_cast<uint64_t>(count);
    }
    return true;
}

bool writeAll(int fd, const uint8_t* data, uint64_t size) {
    uint64_t done = 0;
    while (done < size) {
        // write may accept only part of the data, so the loop goes on from the first byte not yet
        // taken.
        ssize_t count = ::write(fd, data + done, size - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        done += static_cast<uint64_t>(count);
    }
    return true;
}

}  // namespace

namespace file_access {

Payload readFileAt(int directory, const std::string& name, int extraFlags) {
    FileDescriptor file(openForReading(directory, name, extraFlags));
    if (!file.isOpen()) {
        return Payload();
    }
    off_t end = ::lseek(file.get(), 0, SEEK_END);
    // Payload sizes are 32-bit: 4294967295 bytes pass, one more is refused.
    if (end < 0 || static_cast<uint64_t>(end) > std::numeric_limits<uint32_t>::max()) {
        return Payload();
    }
    uint32_t size = static_cast<uint32_t>(end);
    Payload content(size);
    if (content.getSize() != size || !readAll(file.get(), content.getData(), size)) {
        return Payload();
    }
    return content;
}

std::string readTextFileAt(int directory, const std::string& name, int extraFlags) {
    FileDescriptor file(openForReading(directory, name, extraFlags));
    std::string text;
    if (!file.isOpen()) {
        return text;
    }
    // Reads until the end without asking for the size, so it also works for files such as those in
    // /proc that report a size of 0.
    char buffer[65536];
    for (;;) {
        ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // An error ends the loop just as the end of the file does, and the text read so far is
        // returned.
        if (count <= 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
    return text;
}

// Existing here means that it can be opened for reading: a file without read permission gives
// false, a readable directory true.
bool fileExistsAt(int directory, const std::string& name, int extraFlags) {
    FileDescriptor file(openForReading(directory, name, extraFlags));
    return file.isOpen();
}

bool getFileSizeAt(int directory, const std::string& name, int extraFlags, uint64_t& size) {
    FileDescriptor file(openForReading(directory, name, extraFlags));
    if (!file.isOpen()) {
        return false;
    }
    // Seeking to the end also measures block devices, for which stat reports a size of 0. The
    // output parameter is left alone on failure.
    off_t end = ::lseek(file.get(), 0, SEEK_END);
    if (end < 0) {
        return false;
    }
    size = static_cast<uint64_t>(end);
    return true;
}

bool writeFileAt(int directory, const std::string& name, int extraFlags, bool create, const void* bytes,
                 uint64_t size, bool append) {
    // Without append the file is emptied by the open itself, so a write that fails later does not
    // bring the old content back.
    int flags = O_WRONLY | O_CLOEXEC | extraFlags | (append ? O_APPEND : O_TRUNC) | (create ? O_CREAT : 0);
    int fd;
    do {
        // The process's umask takes permissions away from 0666 when the file is created.
        fd = ::openat(directory, name.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    FileDescriptor file(fd);
    if (!file.isOpen() || bytes == nullptr) {
        return false;
    }
    return writeAll(file.get(), static_cast<const uint8_t*>(bytes), size);
}

}  // namespace file_access

Payload readFile(const std::string& path) {
    return file_access::readFileAt(AT_FDCWD, path, 0);
}

std::string readTextFile(const std::string& path) {
    return file_access::readTextFileAt(AT_FDCWD, path, 0);
}

bool fileExists(const std::string& path) {
    return file_access::fileExistsAt(AT_FDCWD, path, 0);
}

bool isDirectory(const std::string& path) {
    boost::system::error_code error;
    // The error_code overload does not throw; a path that cannot be examined gives false.
    return boost::filesystem::is_directory(path, error);
}

bool isSymlinkToFile(const std::string& path) {
    boost::system::error_code error;
    // status() follows the link and describes its target, so a dangling link or one to a directory
    // is turned down here. symlink_status() below looks at the link itself.
    boost::filesystem::file_status target = boost::filesystem::status(path, error);
    if (error || !boost::filesystem::exists(target) || boost::filesystem::is_directory(target)) {
        return false;
    }
    // error is tested last so that it reflects the symlink_status() call.
    return boost::filesystem::is_symlink(boost::filesystem::symlink_status(path, error)) && !error;
}

bool getFileSize(const std::string& path, uint64_t& size) {
    return file_access::getFileSizeAt(AT_FDCWD, path, 0, size);
}

bool writeTextFile(const std::string& path, const std::string& text, bool append) {
    return file_access::writeFileAt(AT_FDCWD, path, 0, true, text.data(), text.size(), append);
}

bool writeFile(const std::string& path, const Payload& payload, bool append) {
    return file_access::writeFileAt(AT_FDCWD, path, 0, true, payload.getData(), payload.getSize(), append);
}

}  // namespace core
}  // namespace morv
