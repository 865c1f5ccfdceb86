/*
 * Opens and closes a device node, looks for partitions on the disk behind it and sends ioctls
 * through its descriptor. A stored descriptor of 0 means that none is held, which is why the
 * checks here ask for a value above 0. System calls go through platform::current(), so an
 * installed platform sees them all. Failures to open or close are returned as a status of category
 * 1. The partition check reads sysfs by the node's name and needs no open connection.
 */
#include "morv/connections/linux/connection_path.h"

#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/platform/Platform.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <vector>

namespace morv {
namespace connections {
namespace path {

namespace {

// O_RDWR plus the synchronous-write bit 0x1000 (called O_SYNC in the log
// texts; O_DSYNC in current headers). O_CLOEXEC keeps the descriptor out of
// every program the tool starts.
const int syncReadWrite = 0x1002 | O_CLOEXEC;

// Accepts "sg" followed by decimal digits alone: "sg0" and "sg12" pass, "sg" and "sg1a" do not.
bool isScsiGenericName(const std::string& name) {
    if (name.size() < 3 || name.compare(0, 2, "sg") != 0) {
        return false;
    }
    for (size_t i = 2; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

// Device nodes use the platform's ioctl; the protected constructor lets a subclass supply another
// function.
Connection::Connection(const std::string& path) : Connection(path, &morv_platform_ioctl) {}

Connection::Connection(const std::string& path, IoctlFunction ioctlFunction)
    : fileDescriptor(0), path(path), ioctlFunction(ioctlFunction) {}

Connection::~Connection() {
    // A descriptor that is no longer valid in the process fails isOpen and is not closed here.
    if (Connection::isOpen()) {
        Connection::close();
    }
}

core::Status Connection::open() {
    if (isOpen()) {
        return core::Status();
    }
    MORV_LOG(debug) << "Calling ::open(" << path << ") with O_RDWR | O_SYNC";
    core::Status result = openNode(syncReadWrite);
    if (result.getCategory() != 0) {
        MORV_LOG(error) << "::open error: " << result.getCode();
    }
    return result;
}

core::Status Connection::openNode(int flags) {
    core::Status result;
    fileDescriptor = platform::current().open(path, flags);
    if (fileDescriptor >= 0) {
        return result;
    }
    // Saved at once, because building the message below may change errno.
    int error = errno;
    result.setCategory(1);
    result.setCode(error);
    result.setMessage("Failed to open connection: (" + core::errorText(error) + ")");
    // Replaces the negative result with 0, the value that stands for no descriptor.
    fileDescriptor = 0;
    return result;
}

core::Status Connection::close() {
    core::Status result;
    if (fileDescriptor <= 0) {
        return result;
    }
    int closed = platform::current().close(fileDescriptor);
    if (closed < 0) {
        result.setCategory(1);
        result.setCode(closed);
        result.setMessage("Failed to close connection.");
        MORV_LOG(error) << "::close error: " << result.getCode();
    }
    // Forgotten even when close failed: the number may already be released and reused, so a second
    // close could hit another file.
    fileDescriptor = 0;
    return result;
}

bool Connection::isOpen() {
    // The flags query catches a descriptor that was closed elsewhere while its number is still
    // stored here.
    return fileDescriptor > 0 && platform::current().getDescriptorFlags(fileDescriptor) >= 0;
}

core::Status Connection::checkForPartitions() {
    const core::Status none = core::status::deviceHasNoPartitions();
    const std::string devices = "/dev/";
    if (path.size() < 3 || path.compare(0, devices.size(), devices) != 0) {
        return none;
    }
    // Only nodes directly in /dev/: a name is never a way into another tree.
    const std::string name = path.substr(devices.size());
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        return none;
    }
    platform::Platform& system = platform::current();
    if (isScsiGenericName(name)) {
        // A generic node is a character device without partitions of its own, so its disk is
        // looked up first: for /dev/sg2 with disk sda, the directory searched is
        // /sys/class/scsi_generic/sg2/device/block/sda.
        const std::string blockDirectory = "/sys/class/scsi_generic/" + name + "/device/block";
        std::vector<std::string> disks;
        if (system.listDirectory(blockDirectory, disks)) {
            for (const std::string& disk : disks) {
                // One match settles the question, hence the limit of 1.
                if (!partitionEntries(blockDirectory + "/" + disk, disk, 1).empty()) {
                    return core::status::deviceHasPartitions();
                }
            }
        }
        // Also the answer when the directory cannot be listed, so "no partitions" can mean that no
        // disk was found.
        return none;
    }
    const std::string diskDirectory = "/sys/class/block/" + name;
    struct stat st {};
    if (system.stat(diskDirectory, st) == 0 && !partitionEntries(diskDirectory, name, 1).empty()) {
        return core::status::deviceHasPartitions();
    }
    return none;
}

std::vector<std::string> partitionEntries(const std::string& diskDirectory, const std::string& disk, size_t most) {
    platform::Platform& system = platform::current();
    std::vector<std::string> partitions;
    std::vector<std::string> entries;
    if (!system.listDirectory(diskDirectory, entries)) {
        return partitions;
    }
    for (const std::string& entry : entries) {
        // Tested before an entry is examined, so a limit of 0 gives an empty list.
        if (partitions.size() >= most) {
            break;
        }
        struct stat st {};
        // For disk nvme0n1 the entry nvme0n1p1 qualifies if it holds a "partition" file. The name
        // tests come first and spare a stat on unrelated entries such as "queue".
        if (entry.size() > disk.size() && entry.compare(0, disk.size(), disk) == 0 &&
            system.stat(diskDirectory + "/" + entry + "/partition", st) == 0) {
            partitions.push_back(entry);
        }
    }
    return partitions;
}

std::unique_ptr<core::Connection> Connection::clone() const {
    // Built by the public constructor, so the clone starts without a descriptor and with the
    // platform's ioctl.
    auto copy = std::make_unique<Connection>(path);
    copy->copyFrom(*this);
    return copy;
}

IoctlFunction Connection::getIoctlFunction() {
    return ioctlFunction;
}

int Connection::descriptorOf(const core::Connection* connection) {
    // The cast yields null both for a null pointer and for another kind of connection, and either
    // way the result is -1.
    const auto* node = dynamic_cast<const Connection*>(connection);
    return node == nullptr || node->fileDescriptor <= 0 ? -1 : node->fileDescriptor;
}

int Connection::systemIoctl(const core::Connection* connection, unsigned long request, void* argument,
                            int& errorNumber) {
    const int descriptor = descriptorOf(connection);
    if (descriptor < 0) {
        errorNumber = EBADF;
        return -1;
    }
    // Cleared so that an error left by an earlier call is not taken for this one's.
    errno = 0;
    const int returned = platform::current().ioctl(descriptor, request, argument);
    // Never 0, even after a successful call, so callers must judge success by the returned value.
    errorNumber = errno != 0 ? errno : EIO;
    return returned;
}

// Deliberately empty here; a subclass may override it.
void Connection::setRequestTimeout(uint32_t) {}

void Connection::copyFrom(const Connection& other) {
    // The descriptor stays with its owner; sharing it would let two objects close the same number.
    path = other.path;
    core::Connection::copyFrom(other);
}

int Connection::getFileDescriptor() const {
    return fileDescriptor;
}

std::string Connection::getPath() const {
    return path;
}

}  // namespace path
}  // namespace connections
}  // namespace morv
