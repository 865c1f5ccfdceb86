// The connection to one Linux device node (SCSI generic, NVMe controller or
// namespace, block, Open-Channel): its path, one descriptor opened for
// synchronous read-write access, and the ioctl function that command paths
// call with that descriptor. Every call reaches the system through the
// installed platform.
#pragma once

#include "morv/core/Connection.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace morv {
namespace connections {
namespace path {

// A function with the signature of the system's ioctl. Callers always pass
// exactly one argument after the request (0 when the request takes none).
using IoctlFunction = int (*)(int, unsigned long, ...);

// The partitions of the disk `disk` whose sysfs directory is `diskDirectory`:
// the entries there named after the disk plus more characters that hold a
// "partition" file, in the order listed, at most the first `most` found.
std::vector<std::string> partitionEntries(const std::string& diskDirectory, const std::string& disk,
                                          size_t most = SIZE_MAX);

class Connection : public core::Connection {
public:
    explicit Connection(const std::string& path);
    ~Connection() override;

    // Opens the node unless it is open already (then nothing is logged).
    core::Status open() override;
    // Closes the descriptor when one is held; a failed close still forgets it.
    core::Status close() override;
    // The descriptor is above 0 and still valid in the process.
    bool isOpen() override;
    // Whether the disk behind the node carries partitions, read from sysfs:
    // for /dev/sgN the disks under /sys/class/scsi_generic/sgN/device/block/,
    // for another /dev/X the disk X when /sys/class/block/X exists. A disk has
    // partitions when its directory holds an entry named after the disk plus
    // more characters that has a "partition" file. Anything else, paths
    // outside /dev/ included, has none.
    core::Status checkForPartitions() override;
    // Same class and path, never open.
    std::unique_ptr<core::Connection> clone() const override;
    using core::Connection::copyFrom;

    virtual IoctlFunction getIoctlFunction();
    // How long the next requests through the ioctl function may take, for a
    // connection whose requests carry no time-out of their own to the other
    // end. A kernel node has its own time-outs and ignores it.
    virtual void setRequestTimeout(uint32_t milliseconds);
    // Copies the path only: neither the descriptor nor the ioctl function.
    virtual void copyFrom(const Connection& other);

    // The stored descriptor, 0 when none is held; not checked.
    int getFileDescriptor() const;
    // The descriptor to send on through `connection`: -1 when it is no
    // device-node connection or holds no descriptor (0 would be standard
    // input and is never handed out).
    static int descriptorOf(const core::Connection* connection);
    // The system's ioctl on the descriptor of `connection`. Without one
    // nothing is called: -1, with errorNumber EBADF as the system would
    // answer. errorNumber is errno after the call, or EIO when the call left
    // none; it means something only when the call failed.
    static int systemIoctl(const core::Connection* connection, unsigned long request, void* argument,
                           int& errorNumber);
    std::string getPath() const;

protected:
    Connection(const std::string& path, IoctlFunction ioctlFunction);

    // Opens the node with `flags` and stores the descriptor; on failure the
    // status carries errno and the descriptor is 0. Logs nothing.
    core::Status openNode(int flags);

    int fileDescriptor;
    std::string path;
    IoctlFunction ioctlFunction;
};

}  // namespace path
}  // namespace connections
}  // namespace morv
