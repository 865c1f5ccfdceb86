// Owns an open file descriptor and closes it when it goes out of scope.
#pragma once

#include <unistd.h>

namespace morv {
namespace core {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd; }
    bool isOpen() const { return fd >= 0; }

private:
    int fd;
};

}  // namespace core
}  // namespace morv
